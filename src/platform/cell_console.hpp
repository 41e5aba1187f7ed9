// The console as a grid of cells in memory: the one home of the screen's logic (the window,
// writing, line ends, scrolling, the status line, colours, the cursor). The terminal draws
// the grid with curses, the web page draws it itself, and tests read it back.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/console.hpp"

namespace quorl {

class CellConsole : public Console {
 public:
  // Three bytes a cell, row by row: the front end reads the grid as it is in memory.
  struct Cell {
    uint8_t byte = ' ';
    uint8_t foreground = 7;
    uint8_t background = 0;
  };
  static_assert(sizeof(Cell) == 3);
  using Row = std::array<Cell, kScreenColumns>;

  // monochrome: report the monochrome video mode.
  explicit CellConsole(bool monochrome) : monochrome_(monochrome) {}

  void SetWindow(int top, int bottom) override;
  void ClearWindow() override;
  void SetColours(int foreground, int background) override;
  void Write(std::string_view text, bool echo) override;
  void ShowStatusLine(std::string_view cells) override;
  void SetCursorShape(CursorShape shape) override;
  int VideoMode() override { return monochrome_ ? kMonochromeVideoMode : kColourVideoMode; }
  int CursorRow() override { return row_ - top_ + 1; }
  int CursorColumn() override { return column_ + 1; }
  void SetCursor(int row, int column) override;
  void Flush() override;
  int Rows() override { return rows_; }

  const Cell& At(int row, int column) const { return cells_[row * kScreenColumns + column]; }
  const std::array<Cell, kScreenColumns * kScreenRows>& Cells() const { return cells_; }
  // Only blanks (or nothing ever written) on this row of the screen, counted from 0.
  bool RowIsBlank(int row) const;
  // The cursor on the screen, counted from 0.
  int ScreenRow() const { return row_; }
  int ScreenColumn() const { return column_; }
  CursorShape Shape() const { return shape_; }
  // What the bottom row says while the player looks back through the lines that left the
  // screen, lines back from the live screen.
  static std::string ScrollbackNotice(int lines);
  // The text written since the last call, typed keys left out (a screen reader speaks those
  // itself), in UTF-8 with line ends as "\n".
  std::string TakeNewText();

 protected:
  // keep_new_text: collect the text for TakeNewText (a front end that never takes it would
  // only pile it up).
  CellConsole(bool monochrome, bool keep_new_text)
      : monochrome_(monochrome), keep_new_text_(keep_new_text) {}

  // Called when the grid has changed and should be shown now.
  virtual void Show() {}
  // Called with a row of text, its cells still there, just before it goes out of sight: a
  // front end's scrollback keeps it.
  virtual void LeavesSight(int /*row*/) {}
  // Called with a row of the window just before it scrolls off the window's top.
  virtual void ScrollingOff(int row) { LeavesSight(row); }
  // Called just before ClearWindow blanks the window, its cells still there: the window's rows
  // below the status line, down to the last that holds text, leave sight.
  virtual void Clearing();
  // Row 1, the status line, stays while the rows below it scroll back.
  static constexpr int kTextTop = 1;

  // Takes the screen to rows rows (kScreenRows or kLeastScreenRows): the current window gains
  // a blank row at its bottom, or loses its last row, or its top row when the cursor is on the
  // last, so that the cursor and what it follows stay in sight.
  void ChangeRows(int rows);
  // The rows changed since the last call, first to last (first > last: none).
  struct RowSpan {
    int first;
    int last;
  };
  RowSpan TakeChangedRows();
  // The window's rows, counted from 0.
  int WindowTop() const { return top_; }
  int WindowBottom() const { return bottom_; }

 private:
  Cell& Mutable(int row, int column) { return cells_[row * kScreenColumns + column]; }
  void Put(uint8_t byte);
  void LineEnd();
  void BlankRow(int row);
  void Changed(int first, int last);

  std::array<Cell, kScreenColumns * kScreenRows> cells_{};
  int rows_ = kScreenRows;
  // 0-based rows of the window, and the cursor in screen coordinates.
  int top_ = 0;
  int bottom_ = kScreenRows - 1;
  int row_ = 0;
  int column_ = 0;
  uint8_t foreground_ = 7;
  uint8_t background_ = 0;
  bool pending_cr_ = false;
  CursorShape shape_ = CursorShape::Normal;
  bool monochrome_;
  bool keep_new_text_ = true;
  std::string new_text_;  // PC characters
  RowSpan changed_{0, kScreenRows - 1};
};

}  // namespace quorl
