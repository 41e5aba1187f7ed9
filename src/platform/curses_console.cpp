// The full-screen console on curses: the cell grid drawn in the terminal.
#include "platform/curses_console.hpp"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "platform/curses_terminal_guard.hpp"
#include "text/cp437.hpp"

namespace quorl {

namespace {

bool g_instance = false;

bool Fits(int columns, int rows) {
  return columns >= kScreenColumns && rows >= kLeastScreenRows;
}

std::string TooSmall(int columns, int rows) {
  return "the terminal has " + std::to_string(columns) + " columns and " + std::to_string(rows) +
         " rows, fewer than " + std::to_string(kScreenColumns) + " by " +
         std::to_string(kLeastScreenRows);
}

constexpr const char kTooSmallNotice[] = "make the window at least 80 by 24";

std::string TerminalType() {
  const char* term = std::getenv("TERM");
  return term ? term : "";
}

bool Utf8Locale() {
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

// Curses numbers its eight colours in another order than the PC palette.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

}  // namespace

CursesConsole::CursesConsole(bool monochrome, bool interrupt_ends)
    : CellConsole(monochrome, /*keep_new_text=*/false) {
  if (g_instance) throw std::logic_error("a second curses console");
  // Refuse a small terminal before taking it over, so that nothing flashes.
  struct winsize size {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0 &&
      !Fits(size.ws_col, size.ws_row))
    throw TerminalUnusable(TooSmall(size.ws_col, size.ws_row));

  // Wide characters need the locale; a process left in the C locale still most likely talks
  // to a UTF-8 terminal.
  if (const char* current = std::setlocale(LC_CTYPE, nullptr)) previous_locale_ = current;
  const char* chosen = std::setlocale(LC_CTYPE, "");
  if (chosen == nullptr || std::strcmp(chosen, "C") == 0 || std::strcmp(chosen, "POSIX") == 0)
    std::setlocale(LC_CTYPE, "C.UTF-8");
  bool utf8 = Utf8Locale();
  for (int b = 0; b < 256; ++b) {
    char32_t glyph = Cp437Glyph(static_cast<uint8_t>(b));
    auto wide = static_cast<wchar_t>(glyph);
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    bool shows = glyph < 0x7F || (wcrtomb(bytes, wide, &state) != static_cast<std::size_t>(-1) &&
                                  (!utf8 || wcwidth(wide) == 1));
    glyphs_[b] = shows ? wide : L'?';
  }

  // Before curses starts, so that it leaves these signals to us.
  GuardTerminal(interrupt_ends);
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    ReleaseTerminalGuard();
    std::setlocale(LC_CTYPE, previous_locale_.c_str());
    throw TerminalUnusable("the terminal type '" + TerminalType() + "' is not known");
  }
  screen_ = screen;
  set_term(screen);
  active_ = true;
  g_instance = true;
  if (!Fits(COLS, LINES)) {
    int columns = COLS, rows = LINES;
    Finish();
    throw TerminalUnusable(TooSmall(columns, rows));
  }
  const char* cup = tigetstr("cup");
  if (cup == nullptr || cup == reinterpret_cast<const char*>(-1)) {
    Finish();
    throw TerminalUnusable("the terminal type '" + TerminalType() + "' cannot place its cursor");
  }
  ArmTerminalGuard();
  const char* leave = tigetstr("rmcup");
  alternate_screen_ = leave != nullptr && leave != reinterpret_cast<const char*>(-1) && *leave;

  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  scrollok(stdscr, FALSE);
  idlok(stdscr, TRUE);
  // The default of a second makes a lone Escape feel broken.
  set_escdelay(50);
  colours_ = !monochrome && has_colors();
  if (colours_) {
    start_color();
    bright_colours_ = COLORS >= 16;
  }
  FitTerminal();
  DrawRows(0, Rows() - 1);
  Flush();
}

CursesConsole::~CursesConsole() {
  Finish();
}

void CursesConsole::Finish(bool keep_last_screen) {
  if (!active_) return;
  curs_set(1);
  endwin();
  DisarmTerminalGuard();
  delscreen(static_cast<SCREEN*>(screen_));
  screen_ = nullptr;
  active_ = false;
  g_instance = false;
  ReleaseTerminalGuard();
  if (keep_last_screen && alternate_screen_) {
    int first = 0, last = Rows() - 1;
    while (first <= last && RowIsBlank(first)) ++first;
    while (last >= first && RowIsBlank(last)) --last;
    std::string text;
    for (int r = first; r <= last; ++r) {
      std::string row;
      for (int c = 0; c < kScreenColumns; ++c)
        row += At(r, c).byte == 0 ? ' ' : static_cast<char>(At(r, c).byte);
      row.erase(row.find_last_not_of(' ') + 1);
      text += Cp437ToUtf8(row) + "\n";
    }
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
  }
  std::setlocale(LC_CTYPE, previous_locale_.c_str());
}

void CursesConsole::Repaint() {
  if (!active_) return;
  FitTerminal();
  // Everything is drawn afresh here.
  TakeChangedRows();
  werase(stdscr);
  if (too_small_) {
    DrawNotice();
  } else {
    DrawRows(0, Rows() - 1);
    if (ScrolledBack()) DrawView();
  }
  clearok(stdscr, TRUE);
  Flush();
}

void CursesConsole::FollowTerminalSize() {
  if (!active_) return;
  struct winsize size {};
  // A second change of size that came while curses took in the first has no signal of its
  // own, and curses may take in a change without telling.
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0 &&
      (size.ws_col != COLS || size.ws_row != LINES))
    resize_term(size.ws_row, size.ws_col);
  if (COLS != fitted_columns_ || LINES != fitted_lines_) Repaint();
}

void CursesConsole::FitTerminal() {
  fitted_columns_ = COLS;
  fitted_lines_ = LINES;
  too_small_ = !Fits(COLS, LINES);
  if (too_small_) return;
  ChangeRows(LINES >= kScreenRows ? kScreenRows : kLeastScreenRows);
  origin_row_ = (LINES - Rows()) / 2;
  origin_column_ = (COLS - kScreenColumns) / 2;
}

void CursesConsole::DrawNotice() {
  std::string_view notice(kTooSmallNotice);
  if (static_cast<int>(notice.size()) > COLS) notice = notice.substr(0, std::max(COLS, 0));
  mvwaddnstr(stdscr, std::max(LINES / 2, 0), (COLS - static_cast<int>(notice.size())) / 2,
             notice.data(), static_cast<int>(notice.size()));
}

void CursesConsole::SetCursorShape(CursorShape shape) {
  shape_changed_ = true;
  CellConsole::SetCursorShape(shape);
}

void CursesConsole::Show() {
  RowSpan changed = TakeChangedRows();
  if (!active_) return;
  DrawRows(changed.first, changed.last);
  // While the player scrolls back the cursor stays hidden; the live screen brings it back.
  if (shape_changed_ && !ScrolledBack()) {
    shape_changed_ = false;
    ApplyCursorShape();
  }
  if (!too_small_) wmove(stdscr, origin_row_ + ScreenRow(), origin_column_ + ScreenColumn());
  wrefresh(stdscr);
}

void CursesConsole::ApplyCursorShape() {
  switch (Shape()) {
    case CursorShape::Hidden:
      curs_set(0);
      break;
    case CursorShape::Block:
      if (curs_set(2) == ERR) curs_set(1);
      break;
    case CursorShape::Normal:
      curs_set(1);
      break;
  }
}

int CursesConsole::VideoMode() {
  return colours_ ? kColourVideoMode : kMonochromeVideoMode;
}

void CursesConsole::DrawRows(int first, int last) {
  for (int r = first; r <= last; ++r)
    for (int c = 0; c < kScreenColumns; ++c) Draw(r, c);
}

int CursesConsole::CursesForeground(int foreground) const {
  int base = kCursesColour[foreground & 7];
  return bright_colours_ && foreground >= 8 ? base + 8 : base;
}

void CursesConsole::Draw(int row, int column) {
  // The rows of the text window show older lines while the player scrolls back.
  if (ScrolledBack() && row >= kTextTop) return;
  DrawCell(row, column, At(row, column));
}

void CursesConsole::DrawCell(int row, int column, const Cell& cell) {
  if (!active_ || too_small_ || row >= Rows()) return;
  attr_t attributes = A_NORMAL;
  short pair = 0;
  if (colours_) {
    pair = PairFor(cell.foreground, cell.background);
    if (!bright_colours_ && cell.foreground >= 8) attributes |= A_BOLD;
  } else {
    if (cell.background != 0) attributes |= A_REVERSE;
    if (cell.foreground >= 8) attributes |= A_BOLD;
  }
  wchar_t text[2] = {glyphs_[cell.byte], L'\0'};
  cchar_t shown;
  setcchar(&shown, text, attributes, pair, nullptr);
  // The bottom-right cell reports an error for the cursor it cannot advance; it is drawn.
  mvwadd_wch(stdscr, origin_row_ + row, origin_column_ + column, &shown);
}

short CursesConsole::PairFor(int foreground, int background) {
  int key = CursesForeground(foreground) * 8 + kCursesColour[background];
  if (pairs_[key] != 0) return pairs_[key];
  if (next_pair_ < COLOR_PAIRS && next_pair_ < static_cast<int>(pairs_.size()) + 1) {
    auto pair = static_cast<short>(next_pair_++);
    init_pair(pair, static_cast<short>(key / 8), static_cast<short>(key % 8));
    return pairs_[key] = pair;
  }
  return ReusePair(key);
}

// Every pair the terminal has is taken (64 pairs for up to 128 combinations).
short CursesConsole::ReusePair(int key) {
  std::array<bool, 16 * 8> shown{};
  for (const Cell& cell : Cells())
    shown[CursesForeground(cell.foreground) * 8 + kCursesColour[cell.background]] = true;
  // A pair no cell shows any more can take the new colours without changing the screen.
  for (int k = 0; k < static_cast<int>(pairs_.size()); ++k) {
    if (pairs_[k] != 0 && !shown[k]) {
      short pair = pairs_[k];
      pairs_[k] = 0;
      init_pair(pair, static_cast<short>(key / 8), static_cast<short>(key % 8));
      return pairs_[key] = pair;
    }
  }
  // Otherwise the nearest pair: the same background, then the same colour in its other
  // brightness, then anything.
  int best = -1, best_score = -1;
  for (int k = 0; k < static_cast<int>(pairs_.size()); ++k) {
    if (pairs_[k] == 0) continue;
    int score = (k % 8 == key % 8 ? 2 : 0) + ((k / 8) % 8 == (key / 8) % 8 ? 1 : 0);
    if (score > best_score) best = k, best_score = score;
  }
  return best < 0 ? 0 : pairs_[best];
}

void CursesConsole::Keep(int row) {
  Row kept;
  for (int c = 0; c < kScreenColumns; ++c) kept[c] = At(row, c);
  scrollback_.push_back(kept);
  if (scrollback_.size() > kScrollbackLines) scrollback_.pop_front();
}

// The text window as it stood view_offset_ lines ago: the kept lines, then the live rows.
void CursesConsole::DrawView() {
  int kept = static_cast<int>(scrollback_.size());
  int first = kept - view_offset_;
  int notice_row = Rows() - 1;
  for (int r = 0; r < notice_row - kTextTop; ++r) {
    int line = first + r;
    for (int c = 0; c < kScreenColumns; ++c) {
      const Cell& cell = line < kept ? scrollback_[static_cast<std::size_t>(line)][c]
                                     : At(kTextTop + line - kept, c);
      DrawCell(kTextTop + r, c, cell);
    }
  }
  // The bottom row says that these are older lines, and how to get back, in the status
  // line's colours.
  std::string notice = ScrollbackNotice(view_offset_);
  Cell cell = At(0, 0);
  for (int c = 0; c < kScreenColumns; ++c) {
    cell.byte = c < static_cast<int>(notice.size()) ? static_cast<uint8_t>(notice[c]) : ' ';
    DrawCell(notice_row, c, cell);
  }
}

void CursesConsole::ScrollBack(int lines) {
  if (!active_) return;
  int offset = std::clamp(view_offset_ + lines, 0, static_cast<int>(scrollback_.size()));
  if (offset == 0) {
    ScrollToLive();
    return;
  }
  if (!ScrolledBack()) curs_set(0);
  view_offset_ = offset;
  DrawView();
  wrefresh(stdscr);
}

void CursesConsole::ScrollToLive() {
  if (!ScrolledBack()) return;
  view_offset_ = 0;
  DrawRows(kTextTop, Rows() - 1);
  SetCursorShape(Shape());
}

}  // namespace quorl
