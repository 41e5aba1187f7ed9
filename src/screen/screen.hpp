// The two windows, the three colour pairs and the cursor shapes of the 80 by 25 screen.
#pragma once

#include "platform/console.hpp"
#include "screen/colours.hpp"

namespace quorl {

class Screen {
 public:
  explicit Screen(Console& console) : console_(console) {}

  // Both windows end on the last row the screen has (see Console::Rows).
  void UseFullScreen() { console_.SetWindow(1, kScreenRows); }
  void UseTextWindow() { console_.SetWindow(2, kScreenRows); }
  // The rows the screen lacks of the full 25: paging pauses that many lines earlier, so that
  // no text scrolls out of sight unread.
  int MissingRows() { return kScreenRows - console_.Rows(); }
  void ClearWindow() { console_.ClearWindow(); }
  void Mark(OutputMark mark) { console_.Mark(mark); }

  // Each pair is taken from the scheme, or the fixed monochrome pair on a monochrome display
  // (the mode is asked afresh on every call).
  void UseStatusColours();
  void UseTextColours();
  void UseInputColours();

  int VideoMode() { return console_.VideoMode(); }
  bool Monochrome() { return VideoMode() == kMonochromeVideoMode; }

  void HideCursor() { console_.SetCursorShape(CursorShape::Hidden); }
  void BlockCursor() { console_.SetCursorShape(CursorShape::Block); }
  void RestoreCursor() { console_.SetCursorShape(CursorShape::Normal); }

  ColourScheme colours;

 private:
  Console& console_;
};

}  // namespace quorl
