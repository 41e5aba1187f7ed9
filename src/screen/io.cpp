// The pause and the paging rule.
#include "screen/io.hpp"

namespace quorl {

// Pauses long text before it scrolls away, asking in the input colours.
void WaitForReturn(Io& io) {
  io.out.BlankLine();
  io.screen.UseInputColours();
  io.screen.HideCursor();
  io.out.Write("                    -- Hit <RETURN> to continue --");
  io.platform.keyboard.ReadLine();
  io.screen.UseTextColours();
  io.out.BlankLine();
}

void PageBeforeLine(Io& io, int16_t limit) {
  // On 23 rows, two are missing, so limit 21 pauses at 19.
  if (io.PageLineCount >= limit - io.screen.MissingRows()) {
    io.PageLineCount = 0;
    WaitForReturn(io);
  }
}

}  // namespace quorl
