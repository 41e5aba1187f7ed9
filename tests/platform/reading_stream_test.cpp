// The stream of what was written, as the web page's reading view reads it: text in UTF-8,
// line ends, the echo of typed keys, colours, clears, the status line, pictures and pauses.
#include "platform/reading_stream.hpp"

#include <gtest/gtest.h>

#include <string>

namespace quorl {
namespace {

TEST(ReadingStream, TextInUtf8WithLineEndsAndTheEchoOfTypedKeysApart) {
  ReadingStream s;
  s.Write("What Now? ", false);
  s.Write("GEX\b \bT", true);
  s.Write(" \r\n", true);
  s.Write("It's dark.\r", false);
  s.Write("\n\xDB\x1B\x1F", false);
  EXPECT_EQ(s.Take(),
            "What Now? \x1B"
            "EGEX\b \bT \n\x1BNIt's dark.\n\u2588\u2190\u25BC");
  EXPECT_TRUE(s.Empty());
}

TEST(ReadingStream, ALoneCarriageReturnIsAGlyphAsOnTheCells) {
  ReadingStream s;
  s.Write("a\rb", false);
  EXPECT_EQ(s.Take(), "a\u266Ab");
}

TEST(ReadingStream, EventsForColoursClearsTheStatusLinePicturesAndPauses) {
  ReadingStream s;
  s.Colours(14, 1);
  s.Colours(14, 1);  // no change: no event
  s.Clear();
  s.StatusLine(" Hall");
  s.Mark(OutputMark::PictureBegins);
  s.Mark(OutputMark::PictureEnds);
  s.Mark(OutputMark::PauseBegins);
  s.Mark(OutputMark::PageFullPauseBegins);
  s.Mark(OutputMark::PauseEnds);
  s.Colours(31, 15);  // out of range: cut as the cells cut it
  EXPECT_EQ(s.Take(),
            "\x1BKOB\x1B"
            "C\x1BS Hall\x1F\x1BP\x1Bp\x1BW\x1B"
            "F\x1Bw\x1BKPH");
}

}  // namespace
}  // namespace quorl
