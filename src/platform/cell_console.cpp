// The console as a grid of cells: the PC's text screen, its window, scrolling and cursor.
#include "platform/cell_console.hpp"

#include <algorithm>

#include "text/cp437.hpp"

namespace quorl {

void CellConsole::SetWindow(int top, int bottom) {
  // Rows come in counted from 1 and are kept counted from 0. The lower bound for the bottom is the
  // top row again, so the window keeps at least one row: with 24 rows, (2, 25) gives rows 1 to 23.
  top_ = std::clamp(top, 1, rows_) - 1;
  bottom_ = std::clamp(bottom, top_ + 1, rows_) - 1;
  row_ = top_;
  column_ = 0;
}

void CellConsole::ClearWindow() {
  Clearing();
  for (int r = top_; r <= bottom_; ++r) BlankRow(r);
  Changed(top_, bottom_);
  row_ = top_;
  column_ = 0;
  Show();
}

void CellConsole::SetColours(int foreground, int background) {
  foreground_ = static_cast<uint8_t>(foreground & 15);
  background_ = static_cast<uint8_t>(background & 7);
}

void CellConsole::Write(std::string_view text, bool echo) {
  if (!echo && keep_new_text_) new_text_ += text;
  for (char ch : text) {
    auto byte = static_cast<uint8_t>(ch);
    // A carriage return is held until the next byte, even across calls, so a pair split between
    // two writes still ends one line.
    if (pending_cr_) {
      pending_cr_ = false;
      if (byte == '\n') {
        LineEnd();
        continue;
      }
      // The held return was a lone one and shows as a glyph; the current byte is then handled as
      // usual below.
      Put('\r');
    }
    if (byte == '\r')
      pending_cr_ = true;
    else if (echo && byte == 8)
      column_ = std::max(column_ - 1, 0);
    else
      Put(byte);
  }
  Show();
}

void CellConsole::Put(uint8_t byte) {
  Mutable(row_, column_) = Cell{byte, foreground_, background_};
  Changed(row_, row_);
  // As on the PC, the cursor never rests past the last column: it wraps at once.
  if (++column_ == kScreenColumns) LineEnd();
}

// A full row has already wrapped in Put, so 80 characters followed by CR LF leave an empty row.
void CellConsole::LineEnd() {
  column_ = 0;
  if (row_ < bottom_) {
    ++row_;
    return;
  }
  ScrollingOff(top_);
  // Copying from the top down reads each row before it is overwritten.
  for (int r = top_; r < bottom_; ++r)
    for (int c = 0; c < kScreenColumns; ++c) Mutable(r, c) = At(r + 1, c);
  BlankRow(bottom_);
  Changed(top_, bottom_);
}

void CellConsole::BlankRow(int row) {
  for (int c = 0; c < kScreenColumns; ++c) Mutable(row, c) = Cell{' ', foreground_, background_};
}

void CellConsole::Clearing() {
  // When the window includes row 0, the status line is not handed to LeavesSight.
  int first = std::max(top_, kTextTop);
  int last = bottom_;
  while (last >= first && RowIsBlank(last)) --last;
  for (int r = first; r <= last; ++r) LeavesSight(r);
}

bool CellConsole::RowIsBlank(int row) const {
  for (int c = 0; c < kScreenColumns; ++c)
    if (At(row, c).byte != ' ' && At(row, c).byte != 0) return false;
  return true;
}

void CellConsole::ChangeRows(int rows) {
  if (rows == rows_) return;
  // This compares with the old row count, so it must come before rows_ changes.
  bool to_last_row = bottom_ == rows_ - 1;
  if (rows < rows_ && row_ == bottom_ && bottom_ > top_) {
    // The text fills the window: its top row goes, so that the prompt stays in sight.
    ScrollingOff(top_);
    for (int r = top_; r < bottom_; ++r)
      for (int c = 0; c < kScreenColumns; ++c) Mutable(r, c) = At(r + 1, c);
    --row_;
  } else if (rows > rows_) {
    // The new row is blank, below what the window shows.
    BlankRow(rows_);
  }
  // Going from 25 rows to 24 with the window on rows 1 to 24 and the cursor on 24, row 1 scrolls
  // off and both the cursor and bottom_ end on 23.
  rows_ = rows;
  if (to_last_row || bottom_ > rows_ - 1) bottom_ = rows_ - 1;
  row_ = std::clamp(row_, top_, bottom_);
  Changed(0, kScreenRows - 1);
}

void CellConsole::ShowStatusLine(std::string_view cells) {
  for (int c = 0; c < kScreenColumns; ++c) {
    // Short text is padded with blanks and anything past column 80 is dropped; the cursor stays
    // put.
    uint8_t byte = c < static_cast<int>(cells.size()) ? static_cast<uint8_t>(cells[c]) : ' ';
    Mutable(0, c) = Cell{byte, foreground_, background_};
  }
  Changed(0, 0);
  Show();
}

void CellConsole::SetCursorShape(CursorShape shape) {
  shape_ = shape;
  Show();
}

void CellConsole::SetCursor(int row, int column) {
  row_ = top_ + std::clamp(row, 1, bottom_ - top_ + 1) - 1;
  column_ = std::clamp(column, 1, kScreenColumns) - 1;
  Show();
}

void CellConsole::Flush() {
  Show();
}

void CellConsole::Changed(int first, int last) {
  // One span covers all changes, so rows 2 and 20 give 2 to 20.
  changed_.first = std::min(changed_.first, first);
  changed_.last = std::max(changed_.last, last);
}

CellConsole::RowSpan CellConsole::TakeChangedRows() {
  RowSpan span = changed_;
  // An empty span whose ends any later change replaces through min and max.
  changed_ = {kScreenRows, -1};
  return span;
}

std::string CellConsole::TakeNewText() {
  std::string text;
  for (std::size_t i = 0; i < new_text_.size(); ++i) {
    auto byte = static_cast<uint8_t>(new_text_[i]);
    // The line feed that follows adds the single "\n" for the pair.
    if (byte == '\r' && i + 1 < new_text_.size() && new_text_[i + 1] == '\n') continue;
    if (byte == '\r' || byte == '\n')
      text += '\n';
    else
      AppendUtf8(text, Cp437Glyph(byte));
  }
  new_text_.clear();
  return text;
}

std::string CellConsole::ScrollbackNotice(int lines) {
  return " Looking back " + std::to_string(lines) + (lines == 1 ? " line" : " lines") +
         ": Shift+PgDn goes forward, any other key returns";
}

}  // namespace quorl
