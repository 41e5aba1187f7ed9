// The full-screen keyboard: the terminal's keys read with curses, as the PC's keyboard gave
// them, and queued as the web page's are.
#pragma once

#include <optional>

#include "platform/curses_console.hpp"
#include "platform/queued_keyboard.hpp"

namespace quorl {

// The keys of the terminal, and the keys that scroll the console instead of reaching the game.
class CursesKeySource : public KeySource {
 public:
  // extras: Shift+Page Up and Shift+Page Down (and the mouse wheel) scroll the text window
  // back, any other key returning to the live screen; Ctrl-L draws the screen again.
  CursesKeySource(CursesConsole& console, bool extras);
  // Takes one key from the terminal within timeout_ms (negative: waits for it): nothing when
  // none came, or the key gives the game nothing (a scroll, a change of size).
  std::optional<KeyPress> NextKey(int timeout_ms) override;

 private:
  // A key that scrolls the screen: it is not passed on.
  bool Scrolled(int key);

  CursesConsole& console_;
  bool extras_;
};

// The source is a base ahead of the keyboard so that it is built before the keyboard reads it.
class CursesKeyboard : private CursesKeySource, public QueuedKeyboard {
 public:
  CursesKeyboard(CursesConsole& console, bool extras)
      : CursesKeySource(console, extras), QueuedKeyboard(console, *this) {}
};

}  // namespace quorl
