// The full-screen keyboard: the terminal's keys read with curses, as the PC's keyboard gave
// them.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/curses_console.hpp"
#include "platform/keyboard.hpp"

namespace quorl {

class CursesKeyboard : public Keyboard {
 public:
  // scrolling: Shift+Page Up and Shift+Page Down (and the mouse wheel) scroll the text window
  // back; any other key returns to the live screen.
  CursesKeyboard(CursesConsole& console, bool scrolling);

  bool KeyWaiting() override;
  uint8_t ReadKey() override;
  // Echoes through the console at the cursor, in the current colours.
  std::string ReadLine() override;
  // The terminal holds no typed-ahead line to drop.
  void DiscardRestOfLine() override {}

 private:
  struct Press {
    uint8_t byte;
    bool extended;  // byte is the scan code of a key that arrives as 27 and then that code
  };

  // Takes one key from the terminal within timeout_ms (negative: waits for it) and queues
  // what it gives the game, if anything.
  void Fetch(int timeout_ms);
  Press NextPress();

  // A key that scrolls the screen: it is not passed on.
  bool Scrolled(int key);

  CursesConsole& console_;
  bool scrolling_;
  std::deque<Press> presses_;
  // KeyWaiting calls in a row that found nothing: the line editor polls in a loop.
  int idle_polls_ = 0;
};

}  // namespace quorl
