// The output channel: the flush rule, the 128-character buffer and the printer copy.
#include "screen/game_output.hpp"

#include <gtest/gtest.h>

#include "platform/line_console.hpp"
#include "support/test_game.hpp"

namespace quorl {
namespace {

using testing::RecordingPrinter;

// Joins a GameOutput to a screen sink and a recording printer, so that one statement can be
// compared on both. The members refer to those declared before them, so their order must stay.
// Screen() flushes the console before it reads the sink. Tests set ScriptOn or call StartScript to
// switch the printer copy on, and preset statuses to make the printer answer differently.
struct Channel {
  StringSink screen;
  LineConsole console{screen, true};
  RecordingPrinter printer;
  GameOutput out{console, printer};
  std::string Screen() {
    console.Flush();
    return screen.text();
  }
};

// The blank that starts the line goes to the printer only; the screen gets the bare line end.
TEST(GameOutput, BlankLineIsEmptyOnScreenAndABlankOnThePrinter) {
  Channel c;
  c.out.ScriptOn = true;
  c.out.BlankLine();
  c.out.WriteLine("Hello");
  EXPECT_EQ(c.Screen(), "\nHello\n");
  EXPECT_EQ(c.printer.printed, " \r\nHello\r\n");
}

// Once a piece starts with a blank and a line end, the rest of it is dropped from the screen, its
// closing line end included.
TEST(GameOutput, AStatementThatBeginsWithABlankLineShowsOnlyTheLineEnd) {
  Channel c;
  c.out.WriteLine(" \r\nswallowed");
  EXPECT_EQ(c.Screen(), "\n");
}

// An int16_t prints as a number, while a char prints as itself.
TEST(GameOutput, PiecesAreTextsCharactersAndNumbers) {
  Channel c;
  c.out.WriteLine("score ", int16_t{-12}, ' ', 7, " of ", std::string("10"));
  EXPECT_EQ(c.Screen(), "score -12 7 of 10\n");
}

// The 128 letters fill the first buffer exactly, so the blank and line end open the next one. The
// flush rule thus works on pieces, not on whole statements.
TEST(GameOutput, LongStatementsFlushInPiecesOf128) {
  Channel c;
  c.out.ScriptOn = true;
  // The second piece begins with a blank and a line end: only that reaches the screen.
  std::string first(128, 'a');
  c.out.WriteLine(first, " \r\nlost on the screen");
  EXPECT_EQ(c.Screen(), first + "\n");
  EXPECT_EQ(c.printer.printed, first + " \r\nlost on the screen\r\n");

  Channel d;
  // 300 characters go out as 128, 128 and 44 with no break between them.
  std::string text(300, 'x');
  d.out.WriteLine(text);
  EXPECT_EQ(d.Screen(), text + "\n");
}

TEST(GameOutput, NothingReachesThePrinterWhileTheScriptIsOff) {
  Channel c;
  c.out.WriteLine("not printed");
  EXPECT_EQ(c.printer.printed, "");
}

// Status 0x08 lacks the selected bit 0x10, so C is not recorded and neither D, E nor the line end
// is sent. The failing status is kept and the script switched off.
TEST(GameOutput, APrinterThatStopsBeingSelectedStopsTheRestOfTheBuffer) {
  Channel c;
  c.out.ScriptOn = true;
  c.printer.statuses = {0x90, 0x90, 0x08};  // the third character fails
  c.out.WriteLine("ABCDE");
  EXPECT_EQ(c.printer.printed, "AB");
  ASSERT_TRUE(c.out.PrinterFailure.has_value());
  EXPECT_EQ(*c.out.PrinterFailure, 0x08);
  EXPECT_FALSE(c.out.ScriptOn);
  // The screen copy of that buffer is complete.
  EXPECT_EQ(c.Screen().substr(0, 6), "ABCDE\n");
}

TEST(GameOutput, PrintingGoesOnForAnyStatusWithTheSelectedBit) {
  Channel c;
  c.out.ScriptOn = true;
  c.printer.statuses = {0x10, 0xD0, 0x30};
  c.out.Write("abc");
  EXPECT_EQ(c.printer.printed, "abc");
  EXPECT_TRUE(c.out.ScriptOn);
}

// Starting is stricter than going on: 0x10 and 0xD0 keep a running script alive but cannot start
// one.
TEST(Script, StartsOnlyWithAPrinterReadyExactly) {
  struct Case {
    uint8_t status;
    bool ready;
  } cases[] = {{0x90, true}, {0x10, false}, {0xD0, false}, {0x08, false}, {0x00, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "status " << int(k.status));
    Channel c;
    c.printer.statuses = {k.status};
    StartScript(c.out, c.printer);
    EXPECT_EQ(c.out.ScriptOn, k.ready) << int(k.status);
    EXPECT_EQ(c.Screen(), k.ready ? "OK.\n" : " *** Printer is not ready to Print ***\n");
  }
}

// The script is on before the first OK is written and off before the last, so only the first is
// printed.
TEST(Script, TheFirstLineThePrinterReceivesIsOkAndUnscriptIsNotPrinted) {
  Channel c;
  StartScript(c.out, c.printer);
  c.out.WriteLine("You are in a cell.");
  StopScript(c.out);
  EXPECT_EQ(c.printer.printed, "OK.\r\nYou are in a cell.\r\n");
  EXPECT_EQ(c.Screen(), "OK.\nYou are in a cell.\nOK.\n");
}

TEST(LineConsole, BackspaceInTheEchoTakesBackACharacter) {
  StringSink s;
  {
    // The inner scope ends the console before s is read, so the check needs no Flush.
    LineConsole console(s, true);
    console.Write("What Now? ", false);
    console.Write("GEX", true);
    console.Write("\b \b", true);
    console.Write("T", true);
    console.Write("\r\n", true);
  }
  EXPECT_EQ(s.text(), "What Now? GET\n");
}

// A carriage return shows as a glyph unless a line feed follows, even one in the next Write: the
// last two calls together make one line end. Escape becomes an arrow, so [31m stays plain text.
TEST(LineConsole, ControlBytesOfGameTextShowAsGlyphs) {
  StringSink s;
  {
    LineConsole console(s, true);
    console.Write("a\x01\b\r b\n\x1B[31m\r", false);
    console.Write("\n", false);
  }
  EXPECT_EQ(s.text(), "a☺◘♪ b◙←[31m\n");
}

// With false, the echo is left out whole, its line end included.
TEST(LineConsole, EchoIsLeftToATerminalThatShowsItItself) {
  StringSink s;
  {
    LineConsole console(s, false);
    console.Write("What Now? ", false);
    console.Write("GET LAMP", true);
    console.Write(" \r\n", true);
  }
  EXPECT_EQ(s.text(), "What Now? ");
}

TEST(LineConsole, TheStatusLineIsALineOfItsOwnRightTrimmed) {
  StringSink s;
  {
    LineConsole console(s, true);
    // 5 characters and 75 blanks make a full row of 80; only the blanks on the right are trimmed.
    std::string cells = " Hall" + std::string(75, ' ');
    console.ShowStatusLine(cells);
  }
  EXPECT_EQ(s.text(), " Hall\n");
}

}  // namespace
}  // namespace quorl
