// The two windows, the three colour pairs and the cursor shapes of the 80 by 25 screen.
#pragma once

#include "platform/console.hpp"
#include "screen/colours.hpp"

namespace quorl {

class Screen {
 public:
  explicit Screen(Console& console) : console_(console) {}

  void UseFullScreen() { console_.SetWindow(1, kScreenRows); }
  void UseTextWindow() { console_.SetWindow(2, kScreenRows); }
  void ClearWindow() { console_.ClearWindow(); }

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
