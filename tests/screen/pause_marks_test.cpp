// What the console is told about a pause: one the game makes on purpose, and one that only
// pages a full window, each around the pause's own text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/io.hpp"
#include "support/test_game.hpp"

namespace quorl {
namespace {

class MarkingConsole : public LineConsole {
 public:
  using LineConsole::LineConsole;
  void Mark(OutputMark mark) override { marks.push_back(mark); }
  void Write(std::string_view text, bool echo) override {
    if (!marks.empty() && text.find("Hit <RETURN>") != std::string_view::npos)
      text_after_mark.push_back(marks.back());
    LineConsole::Write(text, echo);
  }
  std::vector<OutputMark> marks;
  std::vector<OutputMark> text_after_mark;
};

struct Machine {
  StringSource in{"\n\n"};
  StringSink out;
  MarkingConsole console{out, true};
  LineKeyboard keyboard{in, console, true};
  testing::RecordingPrinter printer;
  testing::TestFiles files;
  SystemClock clock{true};
  SilentSound sound;
  Random random{1};
  Io io{Platform{console, keyboard, printer, files, clock, sound, random}};
};

TEST(PauseMarks, APauseOnPurposeAndAPagingPauseAreMarkedAroundTheirText) {
  Machine m;
  WaitForReturn(m.io);
  EXPECT_EQ(m.console.marks,
            (std::vector<OutputMark>{OutputMark::PauseBegins, OutputMark::PauseEnds}));
  m.console.marks.clear();
  m.io.PageLineCount = 20;
  PageBeforeLine(m.io);  // not yet full: no pause
  EXPECT_TRUE(m.console.marks.empty());
  m.io.PageLineCount = 21;
  PageBeforeLine(m.io);
  EXPECT_EQ(m.console.marks,
            (std::vector<OutputMark>{OutputMark::PageFullPauseBegins, OutputMark::PauseEnds}));
  EXPECT_EQ(m.console.text_after_mark,
            (std::vector<OutputMark>{OutputMark::PauseBegins, OutputMark::PageFullPauseBegins}));
}

}  // namespace
}  // namespace quorl
