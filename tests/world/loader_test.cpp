// Loading a game, and refusing broken game files with the file and what is wrong.
#include "world/loader.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "format/game_file_error.hpp"
#include "format/game_files.hpp"
#include "format/record_layout.hpp"
#include "support/fixture_game.hpp"
#include "support/test_game.hpp"

namespace quorl {
namespace {

using testing::MinimalSource;
using testing::TestGame;

// The numbers leave gaps on purpose of the checks below: no room 2, no noun 200 and no question 1.
// Location 1 means carried and 1000 means worn, so the lamp and the hat give a count of one each.
const char* kSmallGame = R"(
[game]
name = "SMALL"
start_room = 3
treasure_room = 4
max_lives = 2

[questions.2]
question = "What colour is the sky?"
answer = "BLUE"

[verbs]
GET = ["GRAB"]

[rooms.3]
name = "Hall"
exits = { north = 4, east = 1002 }
[rooms.4]
name = "Yard"

[nouns.201]
name = "LAMP"
location = 1
[nouns.202]
name = "HAT"
location = 1000

[creatures.300]
name = "CAT"
location = 3

[[commands]]
verb = "GET"
tokens = "IN_ROOM 3 DONE"
)";

TEST(LoadGame, ReadsTheHeaderRecordsAndCommands) {
  TestGame t;
  t.Load(kSmallGame);
  const World& w = t.g.world;
  EXPECT_EQ(w.StartRoom, 3);
  EXPECT_EQ(t.g.state.CurrentRoom, 3);
  EXPECT_EQ(w.LastRoom, 4);
  // Room 2 is not in the source, yet it has a record, since the room file starts there. Such a gap
  // carries the name "none".
  EXPECT_EQ(w.RoomRec(2).name, "none");
  // Exits are held by direction, counted from 0: north is 0 and east is 2. The value 1002 is kept
  // as it stands, although it is no room number.
  EXPECT_EQ(w.RoomRec(3).exits[0], 4);
  EXPECT_EQ(w.RoomRec(3).exits[2], 1002);
  EXPECT_EQ(w.LastNoun, 202);
  EXPECT_EQ(w.NounRec(200).name, "none");
  EXPECT_EQ(w.NounRec(201).location, 1);
  EXPECT_EQ(t.g.state.CarriedCount, 1);
  EXPECT_EQ(t.g.state.WornCount, 1);
  EXPECT_EQ(w.LastCreature, 300);
  EXPECT_EQ(w.Questions[2], "What colour is the sky?");
  EXPECT_EQ(w.Questions[1], "NONE");
  // A synonym list is kept with a blank at both ends.
  EXPECT_EQ(w.VerbSynonyms[33], " GRAB ");
  EXPECT_TRUE(w.HasCustomCommands);
  EXPECT_EQ(w.CmdCount, 1);
  // 33 is the key of GET. CmdFirst and CmdLast count commands from 1, so the single command is
  // number 1 here but commands[0] in the vector. A verb without commands has a negative last
  // number, as key 0 shows.
  EXPECT_EQ(w.CmdFirst[33], 1);
  EXPECT_EQ(w.CmdLast[33], 1);
  EXPECT_LT(w.CmdLast[0], 0);
  // Tokens are counted from 1, and IN_ROOM 3 DONE is stored as 0, 3, 171. Zero is a real token
  // here, so it can't be taken to mean that the place is empty.
  EXPECT_EQ(w.commands[0].cmd_token(1), 0);
  EXPECT_EQ(w.commands[0].cmd_token(2), 3);
  EXPECT_EQ(w.commands[0].cmd_token(3), 171);
  EXPECT_EQ(t.g.state.LifeNumber, 1);
  EXPECT_TRUE(t.g.state.Verbose);
}

TEST(LoadGame, AGameWithoutCreaturesNeverOpensTheCreatureFile) {
  TestGame t;
  std::string path = testing::BuildFixture(t.dir, MinimalSource());
  // With its creature file removed, the game still has to load, which fails if the loader opens
  // that file before looking at the number of creatures.
  std::filesystem::remove(path + ".DA4");
  t.g.BaseName = "TINY";
  EXPECT_NO_THROW(LoadGame(t.g));
  EXPECT_EQ(t.g.world.LastCreature, 0);
}

// Rewrites one line of a built header file (lines counted from 1).
void PatchHeaderLine(const std::string& file, int line, const std::string& text) {
  // Binary mode keeps the carriage return at the end of each line, and the loop cuts off that last
  // character. In a mode that already removed it, the loop would eat a character of the text.
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  std::string l;
  while (std::getline(in, l)) lines.push_back(l.substr(0, l.size() - 1));
  // The file must be closed before WriteTextFile writes to the same path.
  in.close();
  // The line must be one the header has, since nothing here adds lines.
  lines[static_cast<std::size_t>(line - 1)] = text;
  WriteTextFile(file, lines);
}

void Truncate(const std::string& file, std::uintmax_t size) {
  std::filesystem::resize_file(file, size);
}

// The damage gets the path of the built game without an extension and adds the one it wants to
// harm.
struct BrokenCase {
  const char* what;
  std::function<void(const std::string& base)> damage;
  const char* file;     // the file the message names
  const char* problem;  // a part of the message
};

TEST(LoadGame, RefusesBrokenFilesNamingTheFile) {
  const BrokenCase cases[] = {
      {"no header", [](const std::string& b) { std::filesystem::remove(b + ".DA1"); }, "SMALL.DA1",
       "missing"},
      {"short header", [](const std::string& b) { Truncate(b + ".DA1", 40); }, "SMALL.DA1",
       "the file ends"},
      {"too many rooms", [](const std::string& b) { PatchHeaderLine(b + ".DA1", 6, "250"); },
       "SMALL.DA1", "above 199"},
      {"too many nouns", [](const std::string& b) { PatchHeaderLine(b + ".DA1", 7, "300"); },
       "SMALL.DA1", "above 299"},
      {"too many creatures", [](const std::string& b) { PatchHeaderLine(b + ".DA1", 8, "400"); },
       "SMALL.DA1", "above 399"},
      {"a word for a number", [](const std::string& b) { PatchHeaderLine(b + ".DA1", 2, "four"); },
       "SMALL.DA1", "line 2"},
      {"a number past 16 bits",
       [](const std::string& b) { PatchHeaderLine(b + ".DA1", 5, "70000"); }, "SMALL.DA1",
       "16 bits"},
      {"start room no room", [](const std::string& b) { PatchHeaderLine(b + ".DA1", 1, "9"); },
       "SMALL.DA1", "start room"},
      {"more commands than records",
       [](const std::string& b) { PatchHeaderLine(b + ".DA1", 9, "5"); }, "SMALL.DA5",
       "holds 1 command records"},
      {"an index past the commands",
       [](const std::string& b) { PatchHeaderLine(b + ".DA1", 64 + 2 * 33 + 2, "7"); }, "SMALL.DA1",
       "key 33"},
      {"truncated rooms", [](const std::string& b) { Truncate(b + ".DA2", 174 * 2 + 10); },
       "SMALL.DA2", "holds 2 room records"},
      {"no noun file", [](const std::string& b) { std::filesystem::remove(b + ".DA3"); },
       "SMALL.DA3", "missing"},
      {"truncated creatures", [](const std::string& b) { Truncate(b + ".DA4", 100); }, "SMALL.DA4",
       "creature"},
      {"no command file", [](const std::string& b) { std::filesystem::remove(b + ".DA5"); },
       "SMALL.DA5", "missing"},
      {"a text past the description file",
       [](const std::string& b) { PatchHeaderLine(b + ".DA1", 12, "5"); }, "SMALL.D$$",
       "past the end"},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame t;
    std::string base = testing::BuildFixture(t.dir, kSmallGame);
    // This case needs two header lines changed, and its damage changes just the first line of the
    // text. It is picked out by its name, so a new name in the table must be put here as well.
    if (std::string(c.what) == "a text past the description file")
      PatchHeaderLine(base + ".DA1", 13, "3");  // the introduction: lines 5 to 7 of a file of 1
    c.damage(base);
    t.g.BaseName = "SMALL";
    try {
      LoadGame(t.g);
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const GameFileError& e) {
      // The error names the file without its directory, while the message is matched by a part of
      // its text.
      EXPECT_EQ(e.file(), c.file) << c.what;
      EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos)
          << c.what << ": " << e.what();
    }
  }
}

// The introduction is the game's only text: it fills the description file's last line, which
// a text may end on; a text one line longer, or starting one line later, is refused at once.
TEST(LoadGame, ATextMayEndOnTheDescriptionFilesLastLineButNotPastIt) {
  const std::string source =
      "[game]\nname = \"TINY\"\nstart_room = 2\nintro = \"The only line.\"\n"
      "[rooms.2]\nname = \"Cell\"\n";
  struct Case {
    std::string first, count;
    bool loads;
  } cases[] = {{"", "", true}, {"1", "2", false}, {"2", "1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first + " " + c.count);
    TestGame t;
    std::string base = testing::BuildFixture(t.dir, source);
    // Two records for one line of text: lines count from 1, and record 0 holds no line of the
    // introduction. The cases rest on this size.
    EXPECT_EQ(std::filesystem::file_size(base + ".D$$"), 2u * kDescriptionRecordSize);
    if (!c.first.empty()) {
      PatchHeaderLine(base + ".DA1", 12, c.first);
      PatchHeaderLine(base + ".DA1", 13, c.count);
    }
    t.g.BaseName = "TINY";
    if (c.loads) {
      LoadGame(t.g);
      // LoadGame itself writes the introduction, so the screen shows that the text was read and
      // not merely accepted.
      EXPECT_EQ(t.Screen(), "The only line.\n");
      continue;
    }
    try {
      LoadGame(t.g);
      ADD_FAILURE() << "loaded";
    } catch (const GameFileError& e) {
      EXPECT_EQ(e.file(), "TINY.D$$");
      EXPECT_NE(std::string(e.what()).find("past the end"), std::string::npos) << e.what();
    }
  }
}

TEST(LoadGame, OnlyTheExactSwitchLineTurnsTheCommandsOn) {
  for (const char* line : {"true", "TRUE ", "FALSE"}) {
    TestGame t;
    std::string base = testing::BuildFixture(t.dir, MinimalSource("custom_commands = false"));
    PatchHeaderLine(base + ".DA1", 64, line);
    t.g.BaseName = "TINY";
    LoadGame(t.g);
    EXPECT_FALSE(t.g.world.HasCustomCommands) << line;
  }
}

TEST(LoadGame, TheSwitchWithNoCommandsStillReadsTheIndex) {
  TestGame t;
  // The switch and the number of commands are separate: the commands can be on while there are
  // none, and the list is then empty.
  t.Load(MinimalSource("custom_commands = true"));
  EXPECT_TRUE(t.g.world.HasCustomCommands);
  EXPECT_EQ(t.g.world.CmdCount, 0);
  EXPECT_TRUE(t.g.world.commands.empty());
}

TEST(LoadGame, LongQuestionLinesKeepTheirFirstEightyCharacters) {
  TestGame t;
  std::string base = testing::BuildFixture(t.dir, MinimalSource());
  PatchHeaderLine(base + ".DA1", 14, std::string(100, 'Q'));
  t.g.BaseName = "TINY";
  LoadGame(t.g);
  EXPECT_EQ(t.g.world.Questions[1], std::string(80, 'Q'));
}

}  // namespace
}  // namespace quorl
