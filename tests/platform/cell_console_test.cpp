// The console as a grid of cells, as the web page and the terminal draw it: writing, wrapping,
// scrolling in the window, the status line, the echo of typed keys, the text for a screen
// reader, and what a front end is told (rows scrolling off, a clearing, the rows changed).
#include "platform/cell_console.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorl {
namespace {

std::string RowText(const CellConsole& console, int row) {
  std::string text;
  for (int c = 0; c < kScreenColumns; ++c) text += static_cast<char>(console.At(row, c).byte);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(CellConsole, WritesInTheCurrentColoursAndEndsLinesWithCarriageReturnAndLineFeed) {
  CellConsole console(false);
  console.SetWindow(2, 25);
  console.SetColours(14, 1);
  console.Write("one\r\ntwo", false);
  EXPECT_EQ(RowText(console, 1), "one");
  EXPECT_EQ(RowText(console, 2), "two");
  EXPECT_EQ(console.At(2, 0).foreground, 14);
  EXPECT_EQ(console.At(2, 0).background, 1);
  EXPECT_EQ(console.CursorRow(), 2);
  EXPECT_EQ(console.CursorColumn(), 4);
  EXPECT_EQ(console.ScreenRow(), 2);
  EXPECT_EQ(console.VideoMode(), kColourVideoMode);
  EXPECT_EQ(CellConsole(true).VideoMode(), kMonochromeVideoMode);
}

TEST(CellConsole, WrapsAtTheLastColumnAndScrollsOnlyTheWindow) {
  CellConsole console(false);
  console.ShowStatusLine("status");
  console.SetWindow(2, 4);
  console.Write(std::string(80, 'a') + "b\r\nc\r\nd", false);
  // a..a wrapped to b, then c and d scrolled the a's out of the three rows of the window.
  EXPECT_EQ(RowText(console, 0), "status");
  EXPECT_EQ(RowText(console, 1), "b");
  EXPECT_EQ(RowText(console, 2), "c");
  EXPECT_EQ(RowText(console, 3), "d");
  EXPECT_EQ(RowText(console, 4), "");
}

TEST(CellConsole, TheEchoOfBackspaceMovesBackAndOtherControlBytesShowAsGlyphs) {
  CellConsole console(false);
  console.Write("ab", true);
  console.Write("\b \b", true);
  EXPECT_EQ(RowText(console, 0), "a");
  EXPECT_EQ(console.CursorColumn(), 2);
  console.Write("\x01\b", false);
  EXPECT_EQ(console.At(0, 1).byte, 1);
  EXPECT_EQ(console.At(0, 2).byte, 8);
}

TEST(CellConsole, ClearingFillsTheWindowWithTheBackgroundAndHomesTheCursor) {
  CellConsole console(false);
  console.Write("top", false);
  console.SetWindow(2, 25);
  console.SetColours(7, 4);
  console.Write("text", false);
  console.ClearWindow();
  EXPECT_EQ(RowText(console, 0), "top");
  EXPECT_EQ(RowText(console, 1), "");
  EXPECT_EQ(console.At(24, 79).background, 4);
  EXPECT_EQ(console.At(0, 79).background, 0);
  EXPECT_EQ(console.CursorRow(), 1);
  EXPECT_EQ(console.CursorColumn(), 1);
  console.SetCursor(30, 90);
  EXPECT_EQ(console.CursorRow(), 24);
  EXPECT_EQ(console.CursorColumn(), 80);
  console.SetCursorShape(CursorShape::Block);
  EXPECT_EQ(console.Shape(), CursorShape::Block);
}

TEST(CellConsole, TheNewTextIsWhatTheGameWroteInUnicodeWithoutTheEchoOfKeys) {
  CellConsole console(false);
  console.Write("What Now? ", false);
  console.Write("LOOK", true);
  console.Write("\r\n\xC4\xC4 r\xA2om\r\n", false);
  EXPECT_EQ(console.TakeNewText(), "What Now? \n\u2500\u2500 r\u00F3om\n");
  EXPECT_EQ(console.TakeNewText(), "");
}

// A front end that records what the grid tells it, as the terminal's scrollback keeps it.
class RecordingConsole : public CellConsole {
 public:
  RecordingConsole() : CellConsole(false, /*keep_new_text=*/false) {}
  using CellConsole::ChangeRows;
  using CellConsole::TakeChangedRows;
  std::vector<std::string> gone;  // the rows as they were when told, "clear" for a clearing
  int shown = 0;

 protected:
  void Show() override { ++shown; }
  void ScrollingOff(int row) override { gone.push_back(RowText(*this, row)); }
  void Clearing() override { gone.push_back("clear " + RowText(*this, WindowTop())); }
};

TEST(CellConsole, AFrontEndIsToldOfRowsLeavingTheWindowBeforeTheyChange) {
  RecordingConsole console;
  console.ShowStatusLine("status");
  console.SetWindow(2, 3);
  console.TakeChangedRows();
  console.Write("one\r\ntwo\r\nthree", false);
  EXPECT_EQ(console.gone, (std::vector<std::string>{"one"}));
  auto changed = console.TakeChangedRows();
  EXPECT_EQ(changed.first, 1);
  EXPECT_EQ(changed.last, 2);
  changed = console.TakeChangedRows();
  EXPECT_GT(changed.first, changed.last);
  console.ClearWindow();
  EXPECT_EQ(console.gone, (std::vector<std::string>{"one", "clear two"}));
  EXPECT_EQ(RowText(console, 0), "status");
  EXPECT_EQ(console.shown, 3);  // the status line, the text and the clearing
  EXPECT_TRUE(console.TakeNewText().empty());
}

TEST(CellConsole, EightyColumnsOnTheBottomRowScrollTheWindowOnce) {
  RecordingConsole console;
  console.SetWindow(2, 4);
  console.Write("one\r\ntwo\r\n", false);
  console.Write(std::string(80, 'x'), false);
  // The cursor wraps at once to a new bottom row: one row, "one", has left.
  EXPECT_EQ(console.gone, (std::vector<std::string>{"one"}));
  EXPECT_EQ(RowText(console, 1), "two");
  EXPECT_EQ(RowText(console, 2), std::string(80, 'x'));
  EXPECT_EQ(RowText(console, 3), "");
  EXPECT_EQ(console.CursorRow(), 3);
  EXPECT_EQ(console.CursorColumn(), 1);
}

TEST(CellConsole, OneRowFewerDropsTheWindowsTopRowWhenTheCursorIsOnTheLast) {
  RecordingConsole console;
  console.SetWindow(2, 25);
  for (int line = 1; line <= 23; ++line) console.Write(std::to_string(line) + "\r\n", false);
  console.Write("> ", false);
  console.ChangeRows(kLeastScreenRows);
  EXPECT_EQ(console.Rows(), kLeastScreenRows);
  EXPECT_EQ(console.gone, (std::vector<std::string>{"1"}));
  EXPECT_EQ(RowText(console, 1), "2");
  EXPECT_EQ(RowText(console, 23), ">");
  EXPECT_EQ(console.CursorRow(), 23);
  EXPECT_EQ(console.CursorColumn(), 3);
  // The window ends on the last row: a full line scrolls at row 24 now.
  console.Write("\r\n", false);
  EXPECT_EQ(console.gone.back(), "2");
  console.ChangeRows(kScreenRows);
  EXPECT_EQ(RowText(console, 24), "");
  EXPECT_EQ(console.CursorRow(), 23);
  console.SetCursor(30, 1);
  EXPECT_EQ(console.CursorRow(), 24);
}

}  // namespace
}  // namespace quorl
