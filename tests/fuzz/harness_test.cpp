// The fuzz harness plays as the program does: a fixed game reset between runs, and a file set
// in memory that reads as on disk.
#include "fuzz/harness.hpp"

#include <gtest/gtest.h>

#include "format/game_files.hpp"

namespace quorl::fuzz {
namespace {

// Plays whole games in memory from a string of keys and checks the text they leave on the screen.
// Play builds a new MemoryGame, resets it to the fixed game, runs it and flushes the console
// before it reads the text, as output may still be held back. The fixed game is shared between
// plays and must stay unchanged. The last test checks the file set in memory by itself.
std::string Play(const LoadedGame& fixed, const std::string& keys) {
  MemoryGame m(fixed.files, keys);
  ResetTo(m.g, fixed);
  RunLikeTheProgram(m.g);
  m.console.Flush();
  return m.out.text();
}

TEST(FuzzHarness, PlaysTheDemoToItsEndAndStartsAfreshEachTime) {
  const LoadedGame& demo = FixedGame(0);
  std::string keys =
      "get lamp and north\nn\nget logbook\nread logbook\ns\nne\nn\nwear coat\ns\nne\n"
      "talk to maggie\nthe mainland\nask maggie about rat\nsw\nn\ne\nd\nget key\nu\n"
      "shoot rat with pistol\nu\nopen door\nunlock door with key\nopen door\ne\nget can\n"
      "put logbook in crate\nopen chest\nunlock chest with key\nopen chest\ninventory\n"
      "get medal\nw\nup\nkindle\nfill lamp\nscore\nkindle\n";
  std::string first = Play(demo, keys);
  EXPECT_NE(first.find("*** Congratulations. You have won the game. ***"), std::string::npos)
      << first;
  // The same keys must give the same screen, which fails if the first play left a change in the
  // shared game.
  EXPECT_EQ(Play(demo, keys), first);
  std::string quit = Play(demo, "");
  EXPECT_NE(quit.find("in 0 turns."), std::string::npos) << quit;
}

TEST(FuzzHarness, GameMadeForFuzzingAsksItsQuestions) {
  std::string screen = Play(FixedGame(1), "quiz\n7\nquiz\n3\nBLUE\n");
  EXPECT_NE(screen.find("Seven it is."), std::string::npos) << screen;
  EXPECT_NE(screen.find("Right."), std::string::npos) << screen;
}

TEST(MemoryFiles, ReadLinesAndRecordsAsTheDiskDoes) {
  MemoryFiles files;
  // Holds the three line ends CR LF, LF and CR. The literal is split after \x1A because the "a" of
  // "after" would otherwise be read as another hex digit.
  std::string text =
      "one\r\ntwo\nthree\rfour\x1A"
      "after";
  files.Put("Game.Ttl", std::vector<uint8_t>(text.begin(), text.end()));
  ASSERT_EQ(files.Find("GAME.TTL"), "Game.Ttl");
  auto in = files.OpenText("game.ttl");
  std::vector<std::string> lines;
  while (!in->AtEnd()) lines.push_back(in->ReadLine(3));
  // A line longer than 3 is cut and its rest skipped, so "three" gives "thr" and no line "ee"
  // follows. The text ends at the 0x1A byte, and "after" is not read.
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "thr", "fou"}));

  files.Put("R", {1, 2, 3, 4, 5});
  auto records = files.OpenRecords("R", 2);
  // Five bytes make two whole records of 2; the fifth byte does not count as a record.
  EXPECT_EQ(records->RecordCount(), 2);
  std::array<uint8_t, 2> record{};
  ASSERT_TRUE(records->Seek(1));
  ASSERT_TRUE(records->Read(record));
  EXPECT_EQ(record, (std::array<uint8_t, 2>{3, 4}));
  // One byte is left after record 1, and a partial record is refused.
  EXPECT_FALSE(records->Read(record));
  EXPECT_EQ(files.Search("?.*"), std::vector<std::string>{});
  // The pattern ignores case, and its star also matches the dot.
  EXPECT_EQ(files.Search("g*"), std::vector<std::string>{"Game.Ttl"});
}

}  // namespace
}  // namespace quorl::fuzz
