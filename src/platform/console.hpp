// The text console: an 80 by 25 screen with an output window, colours and a cursor.
#pragma once

#include <string_view>

namespace quorl {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;
// The fewest rows a screen can have: a terminal of 24 rows shows the screen one text row short.
inline constexpr int kLeastScreenRows = 24;
inline constexpr int kMonochromeVideoMode = 7;
inline constexpr int kColourVideoMode = 3;

enum class CursorShape { Hidden, Block, Normal };

// What the text about to be written is, for a front end that shows more than the cells (the
// web page's reading view): a picture drawn in characters (the title, the key help's boxes),
// or the pause, which either only pages a full screen or is one the game makes on purpose.
// The cells and everything the game does stay the same whatever a front end makes of it.
enum class OutputMark { PictureBegins, PictureEnds, PauseBegins, PageFullPauseBegins, PauseEnds };

class Console {
 public:
  virtual ~Console() = default;

  // Makes rows top..bottom (counted from 1) the output window; the cursor goes to its corner.
  virtual void SetWindow(int top, int bottom) = 0;
  // Fills the window with blanks in the current background colour.
  virtual void ClearWindow() = 0;
  // Foreground 0 to 15 on background 0 to 7 for everything written from now on.
  virtual void SetColours(int foreground, int background) = 0;
  // Writes text of the PC character set at the cursor. Carriage return and line feed
  // together end a line; every other byte shows as its glyph, except that in the echo of
  // typed keys a backspace moves back one column.
  virtual void Write(std::string_view text, bool echo) = 0;
  // Draws the status line: exactly 80 cells on row 1 in the current colours.
  virtual void ShowStatusLine(std::string_view cells) = 0;
  virtual void SetCursorShape(CursorShape shape) = 0;
  // 7 for a monochrome display, 3 for colour.
  virtual int VideoMode() = 0;
  // Cursor position inside the window, counted from 1.
  virtual int CursorRow() = 0;
  virtual int CursorColumn() = 0;
  virtual void SetCursor(int row, int column) = 0;
  // Writes anything still held back (a prompt before the program waits for input).
  virtual void Flush() = 0;
  // The rows of the screen as it is shown now: kScreenRows, or one fewer on a terminal that
  // has only kLeastScreenRows. The text window ends on the last of them.
  virtual int Rows() { return kScreenRows; }
  // Marks what follows (see OutputMark); the cells ignore it.
  virtual void Mark(OutputMark /*mark*/) {}
};

}  // namespace quorl
