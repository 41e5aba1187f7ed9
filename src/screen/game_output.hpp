// The one output channel: a 128-character buffer flushed after every write statement to the
// screen and, while the transcript is on, to the printer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/console.hpp"
#include "platform/printer.hpp"

namespace quorl {

class GameOutput {
 public:
  static constexpr std::size_t kBufferSize = 128;
  static constexpr int kPort = 0;

  GameOutput(Console& console, Printer& printer) : console_(console), printer_(printer) {}

  // One write statement: the pieces in order, then a flush. A piece is a text, a character
  // or a number (written in plain decimal).
  template <class... Pieces>
  void Write(const Pieces&... pieces) {
    (Put(pieces), ...);
    Flush();
  }
  // One write statement that ends with a line end.
  template <class... Pieces>
  void WriteLine(const Pieces&... pieces) {
    (Put(pieces), ...);
    PutLineEnd();
    Flush();
  }
  // The program's blank line: a line holding a single blank, as a write statement of its own.
  void BlankLine() { WriteLine(" "); }
  // A write statement of the line editor's echo of typed keys.
  void Echo(std::string_view text);

  // True while the printer copy is on.
  bool ScriptOn = false;
  // The status byte of the printer when it last stopped in the middle of a buffer.
  std::optional<uint8_t> PrinterFailure;
  // A second screen that gets the same copy as the screen (the transcript file), or none.
  Console* transcript = nullptr;
  // The transcript that is always kept of the session, or none.
  Console* kept_transcript = nullptr;

 private:
  void Put(std::string_view text);
  void Put(const std::string& text) { Put(std::string_view(text)); }
  void Put(const char* text) { Put(std::string_view(text)); }
  void Put(char c) { Put(std::string_view(&c, 1)); }
  template <class Number>
  requires(std::is_integral_v<Number> && !std::is_same_v<Number, char> &&
           !std::is_same_v<Number, bool>) void Put(Number n) {
    Put(std::to_string(static_cast<long long>(n)));
  }
  void PutLineEnd() { Put(std::string_view("\r\n")); }
  void Flush();

  Console& console_;
  Printer& printer_;
  // The buffer's characters, buffer_[0] up to used_: a fixed array, filled without calls.
  std::array<char, kBufferSize> buffer_{};
  std::size_t used_ = 0;
  bool echo_ = false;
};

// The printer reports itself ready: the status is exactly "not busy and selected".
bool PrinterReady(Printer& printer);

// SCRIPT and UNSCRIPT.
void StartScript(GameOutput& out, Printer& printer);
void StopScript(GameOutput& out);

}  // namespace quorl
