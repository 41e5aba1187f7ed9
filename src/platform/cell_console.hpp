// The console as a grid of cells in memory, for a front end that draws the cells itself (the
// web page) and for tests that read the screen back.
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

  const Cell& At(int row, int column) const { return cells_[row * kScreenColumns + column]; }
  const std::array<Cell, kScreenColumns * kScreenRows>& Cells() const { return cells_; }
  // The cursor on the screen, counted from 0.
  int ScreenRow() const { return row_; }
  int ScreenColumn() const { return column_; }
  CursorShape Shape() const { return shape_; }
  // The text written since the last call, typed keys left out (a screen reader speaks those
  // itself), in UTF-8 with line ends as "\n".
  std::string TakeNewText();

 protected:
  // Called when the grid has changed and should be shown now.
  virtual void Show() {}

 private:
  Cell& Mutable(int row, int column) { return cells_[row * kScreenColumns + column]; }
  void Put(uint8_t byte);
  void LineEnd();

  std::array<Cell, kScreenColumns * kScreenRows> cells_{};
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
  std::string new_text_;  // PC characters
};

}  // namespace quorl
