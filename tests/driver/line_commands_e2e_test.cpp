// The whole-line commands, the transcript and the dispatcher's own replies, in the line mode.
#include <gtest/gtest.h>

#include "support/fixture_game.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace quorl {
namespace {

using testing::BuildFixture;
using testing::RunQuorlPlain;
using testing::TempDir;

// There are no instructions, so the first line played is already a command. Room 2, the start, is
// lit and holds the box; room 3, to the north, is dark; room 4, to the east, holds the keys and a
// hostile hound that blocks the way back. Several replies below depend on this layout.
const char* kGame = R"(
[game]
name = "LINES"
start_room = 2
[rooms.2]
name = "Gatehouse"
room_descr = "A gatehouse."
exits = { north = 3, east = 4 }
[rooms.3]
name = "Dark Passage"
exits = { south = 2 }
light = 1
[rooms.4]
name = "Kennel"
room_descr = "A kennel."
exits = { west = 2 }
[nouns.200]
name = "BOX"
short_descr = "A box."
location = 2
[nouns.201]
name = "KEYS"
plural = true
location = 4
[creatures.300]
name = "HOUND"
short_descr = "A hound growls."
location = 4
hostile = true
attack_limit = 99
)";

// Plays the game already built in dir, so BuildFixture must come first. The options go before the
// game's path. A bad status is recorded as a failure but the output is still returned, and
// standard error is dropped; a test that needs it calls RunQuorlPlain itself.
std::string Play(const TempDir& dir, const std::string& lines,
                 std::vector<std::string> extra = {}) {
  std::vector<std::string> args = extra;
  args.push_back(dir.str() + "/LINES");
  auto r = RunQuorlPlain(args, lines);
  EXPECT_EQ(r.status, 0);
  return r.out;
}

TEST(LineCommands, ColorsRedrawsAndDescribesTheRoomAgain) {
  TempDir dir;
  BuildFixture(dir, kGame);
  std::string out = Play(dir, "colors white blue\nset colors\n");
  EXPECT_NE(out.find("What Now? COLORS WHITE BLUE\n Gatehouse"), std::string::npos) << out;
  // The "0" ends the status line, which closes with the move count. The description must follow a
  // redraw made while the game still stands at move 0.
  EXPECT_NE(out.find("0\n\nA gatehouse.\n  A box.\n"), std::string::npos) << out;
  // Only a line that starts with COLORS is the command; SET COLORS goes to the parser like other
  // input.
  EXPECT_NE(out.find("What Now? SET COLORS\n\nI don't understand SET as a verb.\n"),
            std::string::npos)
      << out;
}

TEST(LineCommands, DebugCommandsTogglesTheTraceAndIsNoTurn) {
  TempDir dir;
  BuildFixture(dir, kGame);
  std::string out = Play(dir, "debugcommands\ndebugcommands\n");
  EXPECT_NE(out.find("What Now? DEBUGCOMMANDS\n\nA gatehouse.\n  A box.\n Gatehouse"),
            std::string::npos)
      << out;
  // The status line shows the move count, so a turn taken by either command would have shown up
  // here.
  EXPECT_EQ(out.find("MOVE: 1"), std::string::npos);
}

TEST(LineCommands, PrintOrderFormGivesTenPointsEachTime) {
  TempDir dir;
  BuildFixture(dir, kGame);
  std::string out = Play(dir, "print order form\nprint order form\nscore\n");
  // The points are given even though the file is missing.
  EXPECT_NE(out.find("THE ORDER FORM FILE (ORDERFRM.QVX) IS NOT ON THE DISK.\n"
                     "Write or call Brimhollow for information on ordering the\n"
                     "Tellomir (QVX) and its associated Adventure games.\n\n"
                     "You just received 10 extra points for printing the order form.\n"),
            std::string::npos)
      << out;
  // Two printings at 10 points each make 20, while the fixture itself offers no points, hence "a
  // possible 0".
  EXPECT_NE(out.find("Your score is 20 out of a possible 0 points."), std::string::npos) << out;

  // Written only now, so that the run above finds no form. The lower-case name must be found
  // although the message spells it in capitals. Printing stops after the END OF FILE line, which
  // is itself printed, and the CR LF endings come out as plain line feeds.
  dir.Write("orderfrm.qvx", "ORDER FORM\r\nName: ____\r\nEND OF FILE\r\nnot printed\r\n");
  std::string printer = dir.str() + "/form.prn";
  // The form goes to the printer file without SCRIPT having been typed.
  std::string printed = Play(dir, "print order form\n", {"--printer", printer});
  EXPECT_EQ(dir.Read("form.prn"), "OK.\nORDER FORM\nName: ____\nEND OF FILE\n");
  EXPECT_NE(printed.find("OK.\nORDER FORM\nName: ____\nEND OF FILE\nOK.\n"), std::string::npos)
      << printed;
}

TEST(Script, TheTranscriptHoldsEverythingWrittenWhileItIsOn) {
  // A text file of this machine by default, the PC's own bytes with --printer-pc.
  struct Case {
    std::vector<std::string> options;
    // The whole file, compared byte for byte.
    std::string transcript;
  };
  // The same session in both forms. The PC form keeps CR LF and the blanks at line ends, as in
  // "LOOK \r\n", where the text form has "LOOK\n". Both begin with SCRIPT's own OK and end with
  // the echoed UNSCRIPT line.
  for (const Case& c : std::vector<Case>{
           {{},
            "OK.\n"
            "\nWhat Now? LOOK\n\n<< Gatehouse >>\nA gatehouse.\n  A box.\n"
            "\nWhat Now? UNSCRIPT\n\n"},
           {{"--printer-pc"},
            "OK.\r\n"
            " \r\nWhat Now? LOOK \r\n \r\n<< Gatehouse >>\r\nA gatehouse.\r\n  A box. \r\n"
            " \r\nWhat Now? UNSCRIPT \r\n \r\n"},
       }) {
    // A new directory for each case, so that the second transcript cannot mix with the first.
    TempDir dir;
    BuildFixture(dir, kGame);
    std::string out = Play(dir, "script\nlook\nunscript\nwait\n", c.options);
    // With no --printer option the file is named after the game and lies beside it. The exact
    // match also shows that WAIT, typed after UNSCRIPT, was left out.
    EXPECT_EQ(dir.Read("LINES.PRN"), c.transcript) << ::testing::PrintToString(c.options);
    // UNSCRIPT's OK appears on the screen alone, as the transcript is closed by then.
    EXPECT_NE(out.find("What Now? UNSCRIPT\n\nOK.\n"), std::string::npos) << out;
  }

  TempDir bad;
  BuildFixture(bad, kGame);
  // The directory does not exist, so opening the file must fail.
  std::string printer = bad.str() + "/no/such/dir/x.prn";
  auto refused = RunQuorlPlain({"--printer", printer, bad.str() + "/LINES"}, "script\n");
  EXPECT_NE(refused.out.find("What Now? SCRIPT\n\n *** Printer is not ready to Print ***\n"),
            std::string::npos)
      << refused.out;
  // The player sees the game's own printer message, while the system's reason goes to standard
  // error. The run goes on and still ends with status 0.
  EXPECT_EQ(refused.err,
            "quorl: cannot open the printer file " + printer + ": No such file or directory\n");
  EXPECT_EQ(refused.status, 0);
}

// In "looz\bk" the backspace takes back the z and the k completes LOOK. The transcript must hold
// the finished line, with neither the z nor the backspace.
TEST(Script, TheTextFileShowsThePcCharactersAsUtf8AndTheTypedLineAsCorrected) {
  TempDir dir;
  BuildFixture(dir, kGame);
  // The key help's boxes, and a typed line with its mistake taken back.
  Play(dir, "script\n?\n\nlooz\bk\n");
  std::string transcript = dir.Read("LINES.PRN");
  EXPECT_NE(transcript.find("\u250C\u2500\u2500"), std::string::npos) << transcript;  // ┌──
  EXPECT_NE(transcript.find("\u2502    F1   \u2502"), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("What Now? LOOK\n"), std::string::npos) << transcript;
  EXPECT_EQ(transcript.find('\r'), std::string::npos);
  EXPECT_EQ(transcript.find(" \n"), std::string::npos);
  EXPECT_EQ(transcript.find('\b'), std::string::npos);
}

TEST(TypedText, Utf8IsTakenInThePcCharacterSetOrDropped) {
  TempDir dir;
  BuildFixture(dir, kGame);
  // é is a PC character (only a to z are put in capitals); the euro sign is not.
  std::string out = Play(dir, "examine caf\u00E9\nexamine \u20ACbox\n");
  // The é keeps its case while the letters around it become capitals.
  EXPECT_NE(out.find("What Now? EXAMINE CAF\u00E9\n"), std::string::npos) << out;
  // The euro sign is three bytes in UTF-8; all of them must go, leaving just BOX.
  EXPECT_NE(out.find("What Now? EXAMINE BOX\n"), std::string::npos) << out;
}

TEST(Dispatch, RepliesOfTheDispatcher) {
  TempDir dir;
  BuildFixture(dir, kGame);
  // The lines run in one session, so their order matters: E enters the kennel, and W is then tried
  // against the hound. The lines after W have no reply checked here; they need only let the run
  // end with status 0.
  std::string out = Play(dir,
                         "get keys\nexamine\ndrop\nopen box with door\nshow box\nfrobs\n"
                         "e\nw\nn\nexamine box\ns\nmagic_word\nverbose\nbrief\n");
  // The keys lie in room 4, not here. Their plural flag gives "There are no keys", against "There
  // is no box" in the dark passage below.
  EXPECT_NE(out.find("What Now? GET KEYS\n\nWhat keys?  There are no keys here.\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("What Now? EXAMINE\n\nYou need to specify a noun!\n"), std::string::npos)
      << out;
  EXPECT_NE(out.find("What Now? DROP\n\nYou need to specify a noun!\n"), std::string::npos) << out;
  // The fixture has no noun called DOOR, yet the reply repeats the word as typed.
  EXPECT_NE(out.find("What Now? OPEN BOX WITH DOOR\n\nTo open the box with the door suddenly seems "
                     "rather useless,\n"
                     "so you decide not to after all.\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("What Now? SHOW BOX\n\nSorry, you can't do that....\n"), std::string::npos)
      << out;
  // The hound blocks the way out of a lit room.
  EXPECT_NE(out.find("What Now? W\n\nThe hound blocks your way and will not let you leave!\n"),
            std::string::npos)
      << out;
}

TEST(Dispatch, ExamineInTheDark) {
  TempDir dir;
  BuildFixture(dir, kGame);
  // N leads into the dark passage. The box stayed behind in room 2, and the passage does have an
  // exit south, which the darkness keeps LIST EXITS from naming.
  std::string out = Play(dir, "n\nexamine box\nlist exits\n");
  EXPECT_NE(out.find("It is pitch black. You can see nothing, not even your hands.\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("What Now? EXAMINE BOX\n\nWhat box?  There is no box here.\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("What Now? LIST EXITS\n\nIt is too dark to see any exits!\n"),
            std::string::npos)
      << out;
}

}  // namespace
}  // namespace quorl
