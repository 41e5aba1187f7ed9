// The terminal's keys on curses.
#include "platform/curses_keyboard.hpp"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <cerrno>
#include <cstring>

#include "platform/pc_keys.hpp"
#include "text/cp437.hpp"

namespace quorl {

namespace {

constexpr int kWheelLines = 3;

}  // namespace

CursesKeySource::CursesKeySource(CursesConsole& console, bool scrolling)
    : console_(console), scrolling_(scrolling) {
  // Only the wheel, and only from a terminal that reports the mouse itself: on the Linux
  // console curses would load a mouse server's library instead.
  const char* reports = tigetstr("kmous");
  bool terminal_reports = reports != nullptr && reports != reinterpret_cast<const char*>(-1) &&
                          *reports && std::strncmp(termname(), "linux", 5) != 0;
  if (scrolling_ && terminal_reports) mousemask(BUTTON4_PRESSED | BUTTON5_PRESSED, nullptr);
}

bool CursesKeySource::Scrolled(int key) {
  if (!scrolling_) return false;
  switch (key) {
    case KEY_SPREVIOUS:
      console_.ScrollBack(console_.Rows() - 2);
      return true;
    case KEY_SNEXT:
      console_.ScrollBack(-(console_.Rows() - 2));
      return true;
    case KEY_MOUSE: {
      MEVENT event{};
      if (getmouse(&event) == OK) {
        if (event.bstate & BUTTON4_PRESSED) console_.ScrollBack(kWheelLines);
        if (event.bstate & BUTTON5_PRESSED) console_.ScrollBack(-kWheelLines);
      }
      return true;
    }
    default:
      return false;
  }
}

std::optional<KeyPress> CursesKeySource::NextKey(int timeout_ms) {
  // Keys typed after a change of size find the screen fitted to it.
  console_.FollowTerminalSize();
  console_.Flush();
  wtimeout(stdscr, timeout_ms);
  wint_t key = 0;
  errno = 0;
  int kind = wget_wch(stdscr, &key);
  wtimeout(stdscr, -1);
  if (kind == ERR) {
    // A wait that fails for anything but a signal means the terminal is gone.
    if (timeout_ms < 0 && errno != EINTR) throw InputEnded();
    return std::nullopt;
  }
  if (kind == KEY_CODE_YES && Scrolled(static_cast<int>(key))) return std::nullopt;
  // Any other key brings the live screen back, and does what it does there.
  if (key != KEY_RESIZE || kind != KEY_CODE_YES) console_.ScrollToLive();
  if (kind == KEY_CODE_YES) {
    switch (key) {
      case KEY_RESIZE:
        console_.Repaint();
        return std::nullopt;
      case KEY_ENTER:
        return KeyPress{kKeyReturn, false};
      case KEY_BACKSPACE:
        return KeyPress{kKeyBackspace, false};
    }
    // A key the PC has a scan code for here, found by the name curses gives it.
    const char* name = keyname(static_cast<int>(key));
    const PcKey* pc = name ? PcKeyByTerminalName(name) : nullptr;
    if (!pc) return std::nullopt;
    return KeyPress{pc->scan_code, true};
  }
  switch (key) {
    case L'\r':
    case L'\n':
      return KeyPress{kKeyReturn, false};
    case 8:
    case 127:
      return KeyPress{kKeyBackspace, false};
  }
  if (auto byte = Cp437FromCodePoint(static_cast<char32_t>(key))) return KeyPress{*byte, false};
  return std::nullopt;
}

}  // namespace quorl
