// The pause and the paging rule.
#include "screen/io.hpp"

namespace quorl {

void WaitForReturn(Io& io, PauseKind kind) {
  // The mark comes before the blank line, so the whole prompt lies between the two marks.
  io.screen.Mark(kind == PauseKind::PageFull ? OutputMark::PageFullPauseBegins
                                             : OutputMark::PauseBegins);
  io.out.BlankLine();
  io.screen.UseInputColours();
  io.screen.HideCursor();
  io.out.Write("                    -- Hit <RETURN> to continue --");
  io.platform.keyboard.ReadLine();
  io.screen.UseTextColours();
  io.out.BlankLine();
  io.screen.Mark(OutputMark::PauseEnds);
}

void PageBeforeLine(Io& io, int16_t limit) {
  // On a 20-row screen five rows are missing, so the default limit of 21 pauses at a count of 16.
  if (io.PageLineCount >= limit - io.screen.MissingRows()) {
    io.PageLineCount = 0;
    WaitForReturn(io, PauseKind::PageFull);
  }
}

}  // namespace quorl
