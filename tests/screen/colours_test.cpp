// The colour command and the colour pairs.
#include "screen/colours.hpp"

#include <gtest/gtest.h>

namespace quorl {
namespace {

// Runs colour commands against a scheme and compares all five settings with the expected row. The
// words fill the settings from left to right, and those not reached keep their old values.
// ColourNumber is checked on its own for the names it accepts.
struct Case {
  const char* command;
  ColourScheme expected;
};

TEST(ApplyColours, SetsTheSettingsInOrderUntilAWordIsNoColour) {
  const ColourScheme start = kDefaultColours;  // 3 14 0 4 7
  // YELLOW PINK BLUE stops at PINK, so BLUE is never used. The third setting, the text background,
  // takes only the numbers 0 to 7: YELLOW is 14 as a text colour but 6 here. DEFAULT replaces the
  // whole scheme, even after RED was set.
  const Case cases[] = {
      {"COLORS WHITE BLUE", {15, 1, 0, 4, 7}},
      {"COLORS WHITE YELLOW BLUE RED LIGHTGRAY", {15, 14, 1, 4, 7}},
      {"COLORS YELLOW PINK BLUE", {14, 14, 0, 4, 7}},
      {"COLORS", {3, 14, 0, 4, 7}},
      {"COLORS RED RED LIGHTBLUE", {4, 4, 1, 4, 7}},
      {"COLORS RED RED WHITE", {4, 4, 7, 4, 7}},
      {"COLORS RED RED YELLOW", {4, 4, 6, 4, 7}},
      {"COLORS LIGHT-BLUE", {3, 14, 0, 4, 7}},
      {"COLORS GREY", {3, 14, 0, 4, 7}},
      {"COLOR YELLOW BLUE", {14, 1, 0, 4, 7}},
      {"COLORS MONOCHROME", kMonoColours},
      {"COLORS DEFAULT PLEASE", kDefaultColours},
      {"COLORS RED DEFAULT", kDefaultColours},
  };
  for (const Case& c : cases) {
    // Each row works on its own copy, so settings do not build up from one command to the next.
    ColourScheme s = start;
    ApplyColours(s, c.command, false);
    EXPECT_EQ(s.TextColour, c.expected.TextColour) << c.command;
    EXPECT_EQ(s.InputColour, c.expected.InputColour) << c.command;
    EXPECT_EQ(s.TextBackground, c.expected.TextBackground) << c.command;
    EXPECT_EQ(s.StatusColour, c.expected.StatusColour) << c.command;
    EXPECT_EQ(s.StatusBackground, c.expected.StatusBackground) << c.command;
  }
}

// The last argument overrides the command: WHITE and BLUE are ignored.
TEST(ApplyColours, AMonochromeDisplayAlwaysGetsTheMonoSettings) {
  ColourScheme s = kDefaultColours;
  ApplyColours(s, "COLORS WHITE BLUE", true);
  EXPECT_EQ(s.TextColour, 7);
  EXPECT_EQ(s.InputColour, 15);
  EXPECT_EQ(s.StatusColour, 0);
  EXPECT_EQ(s.StatusBackground, 7);
}

// Unknown names give -1, because 0 is already BLACK. Case matters.
TEST(ColourNumber, KnowsTheSixteenNamesExactly) {
  EXPECT_EQ(ColourNumber("BLACK"), 0);
  EXPECT_EQ(ColourNumber("LIGHTGRAY"), 7);
  EXPECT_EQ(ColourNumber("DARKGRAY"), 8);
  EXPECT_EQ(ColourNumber("LIGHTMAGENTA"), 13);
  EXPECT_EQ(ColourNumber("WHITE"), 15);
  EXPECT_EQ(ColourNumber("white"), -1);
  EXPECT_EQ(ColourNumber("GRAY"), -1);
}

}  // namespace
}  // namespace quorl
