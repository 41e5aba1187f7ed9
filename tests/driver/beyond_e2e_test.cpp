// What quorl adds to the original player, run as a player runs it in the line mode: the "/"
// commands, Ctrl-D, the start-up options --restore and --transcript, and --classic.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/fixture_game.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"
#include "support/worlds.hpp"

namespace quorl {
namespace {

using testing::BuildFixture;
using testing::RunQuorlPlain;
using testing::TempDir;

const std::string kGame = std::string(R"(
[game]
name = "BEYOND"
start_room = 2
instructions = """
Type GO NORTH to go north.
END OF FILE
"""
)") + testing::kHallAndGarden;

struct Session {
  Session() { BuildFixture(dir, kGame); }
  // Plays the lines (the first answers the instructions question unless --restore skips it).
  testing::ProgramResult Play(const std::string& lines, std::vector<std::string> options = {}) {
    options.push_back(dir.str() + "/BEYOND");
    return RunQuorlPlain(options, lines, dir.str());
  }
  TempDir dir;
};

bool Has(const std::string& out, const std::string& text) {
  return out.find(text) != std::string::npos;
}

TEST(Beyond, SlashCommandsTakeNoTurnAndShowAsTyped) {
  Session s;
  auto r = s.Play("n\nnorth\n/Undo\n/redo\n/save Saved/Here\n/save saved-game\nagain\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(Has(r.out, "What Now? /Undo\nUndone: back to move 0.\n Hall ")) << r.out;
  EXPECT_TRUE(Has(r.out, "What Now? /redo\nRedone: forward to move 1.\n Garden ")) << r.out;
  EXPECT_TRUE(Has(r.out, "What Now? /save Saved/Here\nNot saved: there is no directory " +
                             s.dir.str() + "/Saved.\n"))
      << r.out;
  EXPECT_TRUE(Has(r.out, "What Now? /save saved-game\nSaved to saved-game.$AV.\n")) << r.out;
  EXPECT_TRUE(std::filesystem::exists(s.dir.path() / "saved-game.$AV"));
  // AGAIN repeats NORTH, the last line for the game; the game ends with two turns.
  EXPECT_TRUE(Has(r.out, "What Now? AGAIN\n\nYou can't go north from here!\n")) << r.out;
  EXPECT_TRUE(Has(r.out, "in 2 turns.")) << r.out;
  EXPECT_TRUE(Has(r.out, "(This game was saved 0 times and restored 0 times.)")) << r.out;
}

TEST(Beyond, TheScoreReportCountsOnlyTheGamesOwnSavesAndRestores) {
  Session s;
  auto r = s.Play(
      "n\n/save one\nsave\nn\ntwo\n/restore one\nrestore\nn\ntwo\n/save three\n/restore "
      "three\n/quit\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(Has(r.out, "What Now? /quit\nOK - quitting game.\n")) << r.out;
  // SAVE counted itself in the file it wrote, RESTORE of that file counted itself, and
  // /save and /restore took the counts as they stood.
  EXPECT_TRUE(Has(r.out, "(This game was saved 1 times and restored 1 times.)")) << r.out;
}

TEST(Beyond, CtrlDOnAnEmptyLineAsksTheQuitQuestion) {
  Session s;
  auto r = s.Play("n\n\x04\nno\n\x04\ny\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(Has(r.out, "Are you sure you want to quit now? (y/n) NO\n")) << r.out;
  EXPECT_TRUE(Has(r.out, "OK - quitting game.\nYou have seen 1 locations (out of 2), in 0 turns."))
      << r.out;
}

TEST(Beyond, RestoreAtStartSkipsTheInstructions) {
  Session s;
  ASSERT_EQ(s.Play("n\nnorth\n/save there\n").status, 0);
  // The name is found from the directory quorl starts in, not the game's.
  std::filesystem::create_directory(s.dir.path() / "run");
  auto r = RunQuorlPlain({"--restore", "../there", s.dir.str() + "/BEYOND"}, "look\n",
                         (s.dir.path() / "run").string());
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(Has(r.out, "Would you like to read the instructions ? ")) << r.out;
  EXPECT_TRUE(Has(r.out, "Restored from " + (s.dir.path() / "run").string() +
                             "/../there.$AV.\nA garden.\n Garden "))
      << r.out;
  EXPECT_TRUE(Has(r.out, "in 2 turns.")) << r.out;
  // A refused saved game leaves the game at its start.
  auto refused = s.Play("", {"--restore", "elsewhere"});
  EXPECT_TRUE(Has(refused.out, "File not found, can't restore " + s.dir.str() + "/elsewhere.$AV\n"))
      << refused.out;
  EXPECT_TRUE(Has(refused.out, "A hall.")) << refused.out;
}

TEST(Beyond, TranscriptHoldsEverythingFromTheStart) {
  Session s;
  auto r = s.Play("n\nnorth\n/unscript\nsouth\n", {"--transcript", "play.txt"});
  EXPECT_EQ(r.status, 0);
  std::string t = s.dir.Read("play.txt");
  EXPECT_EQ(t.rfind("\n", 0), 0u) << t;
  EXPECT_TRUE(Has(t, "Would you like to read the instructions ? N\n")) << t;
  EXPECT_TRUE(Has(t, "What Now? NORTH\n\nA garden.\n Garden ")) << t;  // the status line
  EXPECT_TRUE(Has(t, "MOVE: 1\n")) << t;
  EXPECT_TRUE(Has(t, "What Now? /unscript\n")) << t;
  EXPECT_FALSE(Has(t, "SOUTH")) << t;
  auto bad = s.Play("", {"--transcript", s.dir.str() + "/no/such/file"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_TRUE(Has(bad.err, "cannot write the transcript")) << bad.err;
}

TEST(Beyond, ClassicHandsSlashLinesToTheGame) {
  struct Case {
    const char* typed;
    const char* reply;
  };
  const Case cases[] = {
      {"/undo", "What Now? /UNDO\n\nI don't understand UNDO as a verb.\n"},
      {"/redo 2", "What Now? /REDO 2\n\nI don't understand REDO as a verb.\n"},
      {"/keys", "What Now? /KEYS\n\nI don't understand KEYS as a verb.\n"},
      {"/help", "What Now? /HELP\n\n"},
  };
  Session s;
  std::string lines = "n\nnorth\n";
  for (const Case& c : cases) lines += std::string(c.typed) + "\n";
  auto r = s.Play(lines + "/quit\nyes\n", {"--classic"});
  EXPECT_EQ(r.status, 0);
  for (const Case& c : cases) EXPECT_TRUE(Has(r.out, c.reply)) << c.typed << "\n" << r.out;
  EXPECT_TRUE(Has(r.out, "What Now? /QUIT\n\nAre you sure you want to quit now? (y/n) YES\n"))
      << r.out;
  // NORTH, /HELP (HELP is a verb) and /QUIT were turns.
  EXPECT_TRUE(Has(r.out, "in 3 turns.")) << r.out;
}

TEST(Beyond, ClassicRefusesTheOptionsBeyondIt) {
  Session s;
  auto r = s.Play("", {"--classic", "--restore", "x"});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(Has(r.err, "cannot be used with '--classic'")) << r.err;
}

}  // namespace
}  // namespace quorl
