// The line mode's keyboard on a terminal: keys one by one, as they are pressed (the terminal
// neither collects the line nor echoes it), so that the line editor's own keys work there.
#pragma once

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
  uint8_t ReadKey() override;
  // The platform's line input, echoed here: printable keys and Backspace, up to Return.
  std::string ReadLine() override;
  // Keys typed ahead stay for the next prompt.
  void DiscardRestOfLine() override {}

 private:
  Console& console_;
};

}  // namespace quorl
