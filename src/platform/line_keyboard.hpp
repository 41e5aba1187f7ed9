// The line mode keyboard: each input line answers one prompt, its characters (UTF-8, taken in
// the PC character set) typed one by one and followed by Return.
#pragma once

#include <deque>
#include <istream>

#include "platform/console.hpp"
#include "platform/keyboard.hpp"

namespace quorl {

class LineKeyboard : public Keyboard {
 public:
  // echo_lines: the platform's line input writes the line typed and a line end (when the
  // input is not a terminal, which would have echoed it).
  LineKeyboard(std::istream& in, Console& console, bool echo_lines)
      : in_(in), console_(console), echo_lines_(echo_lines) {}

  bool KeyWaiting() override { return true; }
  uint8_t ReadKey() override;
  std::string ReadLine() override;
  void DiscardRestOfLine() override { keys_.clear(); }

 private:
  std::string NextInputLine();

  std::istream& in_;
  Console& console_;
  bool echo_lines_;
  std::deque<uint8_t> keys_;  // the rest of the current input line, ending with Return
};

}  // namespace quorl
