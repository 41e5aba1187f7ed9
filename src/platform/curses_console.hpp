// The full-screen console: the cell grid's 80 by 25 screen drawn with curses in the middle of
// the terminal, one row short on a terminal of 24 rows, with a scrollback of the text window.
#pragma once

#include <array>
#include <deque>
#include <stdexcept>
#include <string>

#include "platform/cell_console.hpp"

namespace quorl {

// The terminal cannot show the screen: smaller than 80 by 24, or of a type curses does not
// know. The terminal is already given back when this is thrown; what() says why.
class TerminalUnusable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CursesConsole : public CellConsole {
 public:
  // Takes over the terminal of standard input and output. monochrome: draw without colours
  // and report the monochrome video mode. Only one may exist at a time.
  // interrupt_ends: Ctrl-C ends the program (as the other stop signals do) instead of being
  // ignored.
  explicit CursesConsole(bool monochrome, bool interrupt_ends = false);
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

  void SetCursorShape(CursorShape shape) override;
  int VideoMode() override;

  // Scrollback: the lines that went off the top of the text window, or were cleared from it.
  static constexpr std::size_t kScrollbackLines = 1000;
  // Shows the text window that many lines further back (forward when negative); the status
  // line stays. Back at 0 the live screen returns.
  void ScrollBack(int lines);
  void ScrollToLive();
  bool ScrolledBack() const { return view_offset_ > 0; }

 protected:
  // Draws the rows of the grid that changed, then moves the cursor and refreshes the terminal.
  void Show() override;
  // Rows out of sight go to the scrollback.
  void LeavesSight(int row) override { Keep(row); }

 private:
  void Draw(int row, int column);
  void DrawCell(int row, int column, const Cell& cell);
  void Keep(int row);
  void DrawView();
  void DrawRows(int first, int last);
  // The rows, the place and the notice for the terminal's size now.
  void FitTerminal();
  void DrawNotice();
  void ApplyCursorShape();
  // The curses colour (0 to 15, or 0 to 7 with bold) of a foreground of the PC palette.
  int CursesForeground(int foreground) const;
  short PairFor(int foreground, int background);
  short ReusePair(int key);

  // Where the screen's top-left cell is in the terminal.
  int origin_row_ = 0;
  int origin_column_ = 0;
  bool too_small_ = false;  // the terminal shows the notice instead of the screen
  int fitted_columns_ = 0;  // the terminal's size when the screen was last fitted to it
  int fitted_lines_ = 0;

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
  bool shape_changed_ = false;  // the terminal's cursor is yet to take the grid's shape
};

}  // namespace quorl
