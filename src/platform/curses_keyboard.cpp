// The terminal's keys on curses.
#include "platform/curses_keyboard.hpp"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/pc_keys.hpp"
#include "text/cp437.hpp"

namespace quorl {

namespace {

// The terminal's input is gone for good: it hung up, failed, or reads as ready with nothing
// in it (its reading side closed without a hang-up). A wait with a timeout cannot tell that
// from a timeout by itself.
bool InputClosed() {
  struct pollfd input {
    STDIN_FILENO, POLLIN, 0
  };
  if (poll(&input, 1, 0) != 1) return false;
  if (input.revents & (POLLHUP | POLLERR | POLLNVAL)) return true;
  int waiting = 0;
  return (input.revents & POLLIN) && ioctl(STDIN_FILENO, FIONREAD, &waiting) == 0 && waiting == 0;
}

constexpr int kWheelLines = 3;
constexpr wint_t kCtrlL = 12;

}  // namespace

CursesKeySource::CursesKeySource(CursesConsole& console, bool extras)
    : console_(console), extras_(extras) {
  // Only the wheel, and only from a terminal that reports the mouse itself: on the Linux
  // console curses would load a mouse server's library instead.
  const char* reports = tigetstr("kmous");
  bool terminal_reports = reports != nullptr && reports != reinterpret_cast<const char*>(-1) &&
                          *reports && std::strncmp(termname(), "linux", 5) != 0;
  if (extras_ && terminal_reports) mousemask(BUTTON4_PRESSED | BUTTON5_PRESSED, nullptr);
}

bool CursesKeySource::Scrolled(int key) {
  if (!extras_) return false;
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
    if (errno != EINTR && InputClosed()) throw InputEnded();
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
    case kCtrlL:
      // A screen that something else wrote over is drawn again from the cells.
      if (!extras_) break;
      console_.Repaint();
      return std::nullopt;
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
