// The line mode's keyboard on a terminal: keys one by one, as they are pressed (the terminal
// neither collects the line nor echoes it), so that the line editor's own keys work there.
#pragma once

#include <optional>
#include <string>

#include "platform/console.hpp"
#include "platform/keyboard.hpp"

namespace quorl {

class TerminalKeyboard : public Keyboard {
 public:
  // Takes standard input out of the terminal's line mode until it is destroyed (or the
  // program is stopped by a signal). Only one may exist at a time.
  explicit TerminalKeyboard(Console& console);
  ~TerminalKeyboard() override;
  TerminalKeyboard(const TerminalKeyboard&) = delete;
  TerminalKeyboard& operator=(const TerminalKeyboard&) = delete;

  bool KeyWaiting() override { return true; }
  // The next key. The terminal's escape sequences never arrive as keys: Up and Down stand for
  // the line editor's Ctrl-P and Ctrl-N (the previous and next line typed), and every other
  // cursor or function key, and Escape itself, is dropped (a key typed right after Escape
  // stays a key).
  uint8_t ReadKey() override;
  // The platform's line input, echoed here: printable keys and Backspace, up to Return.
  std::string ReadLine() override;
  // Keys typed ahead stay for the next prompt.
  void DiscardRestOfLine() override {}

 private:
  // A byte of standard input; within_ms: nothing when none comes that soon.
  std::optional<uint8_t> ReadByte(int within_ms = -1);
  // What the bytes after an Escape stand for: the line editor's key, or nothing.
  std::optional<uint8_t> ReadEscapeSequence();

  Console& console_;
  std::optional<uint8_t> pending_;  // read after an Escape, and not part of a sequence
};

}  // namespace quorl
