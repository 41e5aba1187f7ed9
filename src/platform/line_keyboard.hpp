// The line mode keyboard: each input line answers one prompt, its characters (UTF-8, taken in
// the PC character set) typed one by one and followed by Return.
#pragma once

#include <string>

#include "platform/byte_streams.hpp"
#include "platform/console.hpp"
#include "platform/keyboard.hpp"

namespace quorl {

class LineKeyboard : public Keyboard {
 public:
  // echo_lines: the platform's line input writes the line typed and a line end (when the
  // input is not a terminal, which would have echoed it).
  LineKeyboard(ByteSource& in, Console& console, bool echo_lines)
      : in_(in), console_(console), echo_lines_(echo_lines) {}

  bool KeyWaiting() override { return true; }
  uint8_t ReadKey() override;
  std::string ReadLine() override;
  void DiscardRestOfLine() override {
    keys_.clear();
    next_ = 0;
  }
  bool InputWaiting() override { return next_ < keys_.size() || in_.Waiting(); }

 private:
  std::string NextInputLine();

  ByteSource& in_;
  Console& console_;
  bool echo_lines_;
  // The current input line and its Return; the keys from next_ on are still to come.
  std::string keys_;
  std::size_t next_ = 0;
};

}  // namespace quorl
