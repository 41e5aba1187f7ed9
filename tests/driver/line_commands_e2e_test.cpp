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
  EXPECT_NE(out.find("0\n\nA gatehouse.\n  A box.\n"), std::string::npos) << out;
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
  EXPECT_EQ(out.find("MOVE: 1"), std::string::npos);
}

TEST(LineCommands, PrintOrderFormGivesTenPointsEachTime) {
  TempDir dir;
  BuildFixture(dir, kGame);
  std::string out = Play(dir, "print order form\nprint order form\nscore\n");
  EXPECT_NE(out.find("THE ORDER FORM FILE (ORDERFRM.QVX) IS NOT ON THE DISK.\n"
                     "Write or call Brimhollow for information on ordering the\n"
                     "Tellomir (QVX) and its associated Adventure games.\n\n"
                     "You just received 10 extra points for printing the order form.\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("Your score is 20 out of a possible 0 points."), std::string::npos) << out;

  dir.Write("orderfrm.qvx", "ORDER FORM\r\nName: ____\r\nEND OF FILE\r\nnot printed\r\n");
  std::string printer = dir.str() + "/form.prn";
  std::string printed = Play(dir, "print order form\n", {"--printer", printer});
  EXPECT_EQ(dir.Read("form.prn"), "OK.\r\nORDER FORM\r\nName: ____\r\nEND OF FILE\r\n");
  EXPECT_NE(printed.find("OK.\nORDER FORM\nName: ____\nEND OF FILE\nOK.\n"), std::string::npos)
      << printed;
}

TEST(Script, TheTranscriptHoldsEverythingWrittenWhileItIsOn) {
  TempDir dir;
  BuildFixture(dir, kGame);
  std::string out = Play(dir, "script\nlook\nunscript\nwait\n");
  std::string transcript = dir.Read("LINES.PRN");
  EXPECT_EQ(transcript,
            "OK.\r\n"
            " \r\nWhat Now? LOOK \r\n \r\n<< Gatehouse >>\r\nA gatehouse.\r\n  A box. \r\n"
            " \r\nWhat Now? UNSCRIPT \r\n \r\n");
  EXPECT_NE(out.find("What Now? UNSCRIPT\n\nOK.\n"), std::string::npos) << out;

  TempDir bad;
  BuildFixture(bad, kGame);
  std::string refused = Play(bad, "script\n", {"--printer", bad.str() + "/no/such/dir/x.prn"});
  EXPECT_NE(refused.find("What Now? SCRIPT\n\n *** Printer is not ready to Print ***\n"),
            std::string::npos)
      << refused;
}

TEST(Dispatch, RepliesOfTheDispatcher) {
  TempDir dir;
  BuildFixture(dir, kGame);
  std::string out = Play(dir,
                         "get keys\nexamine\ndrop\nopen box with door\nshow box\nfrobs\n"
                         "e\nw\nn\nexamine box\ns\nmagic_word\nverbose\nbrief\n");
  EXPECT_NE(out.find("What Now? GET KEYS\n\nWhat keys?  There are no keys here.\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("What Now? EXAMINE\n\nYou need to specify a noun!\n"), std::string::npos)
      << out;
  EXPECT_NE(out.find("What Now? DROP\n\nYou need to specify a noun!\n"), std::string::npos) << out;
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
