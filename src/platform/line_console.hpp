// The line mode: everything written goes to a byte sink as UTF-8 lines, with no colour or
// cursor bytes, for scripts, tests and screen readers.
#pragma once

#include <string>

#include "platform/byte_streams.hpp"
#include "platform/console.hpp"

namespace quorl {

class LineConsole : public Console {
 public:
  // show_echo: write the echo of typed keys (when the input is not a terminal, which echoes
  // them itself). monochrome: report the monochrome video mode. echo_at_once: the echo goes
  // out as it comes, a backspace as a backspace (to a terminal whose keys come one by one).
  LineConsole(ByteSink& out, bool show_echo, bool monochrome = false, bool echo_at_once = false)
      : out_(out), show_echo_(show_echo), monochrome_(monochrome), echo_at_once_(echo_at_once) {}
  ~LineConsole() override;

  void SetWindow(int, int) override {}
  void ClearWindow() override {}
  void SetColours(int, int) override {}
  void Write(std::string_view text, bool echo) override;
  void ShowStatusLine(std::string_view cells) override;
  void SetCursorShape(CursorShape) override {}
  int VideoMode() override { return monochrome_ ? kMonochromeVideoMode : kColourVideoMode; }
  int CursorRow() override { return 1; }
  int CursorColumn() override { return static_cast<int>(line_.size()) % kScreenColumns + 1; }
  void SetCursor(int, int) override {}
  void Flush() override;

 private:
  void EndLine();
  // Writes a text of the PC character set to the sink as UTF-8, with a line end if asked.
  void Send(std::string_view text, bool line_end);

  ByteSink& out_;
  bool show_echo_;
  bool monochrome_;
  bool echo_at_once_;
  // The current line, in the PC character set, held until its end so that the echo of a
  // backspace can take back the character before it.
  std::string line_;
  bool pending_cr_ = false;
  std::string utf8_;  // kept between lines, so that its memory is taken once
};

}  // namespace quorl
