// The full-screen console: the 80 by 25 screen drawn with curses in the middle of the
// terminal, one row short on a terminal of 24 rows.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/console.hpp"

namespace quorl {

// The terminal cannot show the screen: smaller than 80 by 24, or of a type curses does not
// know. The terminal is already given back when this is thrown; what() says why.
class TerminalUnusable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CursesConsole : public Console {
 public:
  // Takes over the terminal of standard input and output. monochrome: draw without colours
  // and report the monochrome video mode. Only one may exist at a time.
  explicit CursesConsole(bool monochrome);
  ~CursesConsole() override;
  CursesConsole(const CursesConsole&) = delete;
  CursesConsole& operator=(const CursesConsole&) = delete;

  // Gives the terminal back as it was; later calls do nothing. keep_last_screen: on a
  // terminal whose alternate screen takes the game's screen away, print that screen as plain
  // lines, so that the end of the game stays readable as the PC left it.
  void Finish(bool keep_last_screen = false);
  // Draws everything afresh from the cells, after the terminal has changed size: centred in
  // a larger terminal, with a row fewer or more when it has gone to or from 24 rows, and in a
  // terminal too small for it a notice in place of the screen until it is large enough again.
  void Repaint();
  // Repaints when the terminal's size is other than the one last drawn for.
  void FollowTerminalSize();

  void SetWindow(int top, int bottom) override;
  void ClearWindow() override;
  void SetColours(int foreground, int background) override;
  void Write(std::string_view text, bool echo) override;
  void ShowStatusLine(std::string_view cells) override;
  void SetCursorShape(CursorShape shape) override;
  int VideoMode() override;
  int CursorRow() override { return row_ - top_ + 1; }
  int CursorColumn() override { return column_ + 1; }
  void SetCursor(int row, int column) override;
  void Flush() override;
  int Rows() override { return rows_; }

  // Scrollback: the lines that went off the top of the text window, or were cleared from it.
  static constexpr std::size_t kScrollbackLines = 1000;
  // Shows the text window that many lines further back (forward when negative); the status
  // line stays. Back at 0 the live screen returns.
  void ScrollBack(int lines);
  void ScrollToLive();
  bool ScrolledBack() const { return view_offset_ > 0; }

 private:
  struct Cell {
    uint8_t byte = ' ';
    uint8_t foreground = 7;
    uint8_t background = 0;
  };
  using Row = std::array<Cell, kScreenColumns>;

  Cell& At(int row, int column) { return cells_[row * kScreenColumns + column]; }
  void Put(uint8_t byte);
  void LineEnd();
  void Draw(int row, int column);
  void DrawCell(int row, int column, const Cell& cell);
  void Keep(int row);
  void DrawView();
  void DrawRows(int first, int last);
  // The rows, the place and the notice for the terminal's size now.
  void FitTerminal();
  // Takes the screen to rows rows: the current window gains a blank row at its bottom, or
  // loses its last row, or its top row when the cursor is on the last, so that the cursor
  // and what it follows stay in sight.
  void ChangeRows(int rows);
  void DrawNotice();
  // The curses colour (0 to 15, or 0 to 7 with bold) of a foreground of the PC palette.
  int CursesForeground(int foreground) const;
  short PairFor(int foreground, int background);
  short ReusePair(int key);

  std::array<Cell, kScreenColumns * kScreenRows> cells_{};
  int rows_ = kScreenRows;
  // Where the screen's top-left cell is in the terminal.
  int origin_row_ = 0;
  int origin_column_ = 0;
  bool too_small_ = false;  // the terminal shows the notice instead of the screen
  int fitted_columns_ = 0;  // the terminal's size when the screen was last fitted to it
  int fitted_lines_ = 0;
  // 0-based rows of the window, and the cursor in screen coordinates.
  int top_ = 0;
  int bottom_ = kScreenRows - 1;
  int row_ = 0;
  int column_ = 0;
  uint8_t foreground_ = 7;
  uint8_t background_ = 0;
  bool pending_cr_ = false;

  bool monochrome_;
  bool colours_ = false;         // colour pairs are drawn (a colour terminal, not --mono)
  bool bright_colours_ = false;  // the terminal has curses colours 8 to 15
  bool active_ = false;
  bool alternate_screen_ = false;  // the terminal shows the game on a screen of its own
  // The colour pair of each curses foreground * 8 + background, allocated as first used.
  std::array<short, 16 * 8> pairs_{};
  int next_pair_ = 1;
  // What each byte is drawn as: its glyph, or '?' where the locale cannot show it.
  std::array<wchar_t, 256> glyphs_{};
  std::string previous_locale_;
  void* screen_ = nullptr;      // the curses SCREEN, kept opaque to keep curses' macros out
  std::deque<Row> scrollback_;  // the oldest first
  int view_offset_ = 0;         // lines back from the live screen
  CursorShape shape_ = CursorShape::Normal;
};

}  // namespace quorl
