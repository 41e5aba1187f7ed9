// The builder and the dumper: every game source in the repository builds, dumps and builds
// again into the very same files; bad sources are refused with their line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game_dump.hpp"
#include "game_source.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace quorl {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Opens in binary mode so that the bytes are compared unchanged. A file that cannot be opened
// gives an empty string, so a caller has to check first that it exists.
std::string ReadFile(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::vector<fs::path> GameSources() {
  std::vector<fs::path> sources;
  // A root that does not exist is skipped, because the directory iterator would throw on it.
  for (const char* root : {QUORL_SOURCE_DIR "/games", QUORL_FIXTURES})
    if (fs::exists(root))
      for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.path().extension() == ".toml") sources.push_back(e.path());
  return sources;
}

TEST(RoundTrip, EverySourceBuildsDumpsAndBuildsToTheSameFiles) {
  std::vector<fs::path> sources = GameSources();
  // With an empty list the loop would check nothing and the test would pass.
  ASSERT_FALSE(sources.empty());
  for (const fs::path& source : sources) {
    // Two new directories for each source, so files of an earlier source cannot be mistaken for
    // those of this one.
    TempDir first, second;
    auto built = testing::RunProgram(QUORL_BUILD_BINARY, {source.string(), first.str()}, "");
    ASSERT_EQ(built.status, 0) << source << built.err;
    // The game's name can differ from the source's file name, so it is taken from the .DA1 file
    // that was built.
    std::string name;
    for (const auto& e : fs::directory_iterator(first.path()))
      if (e.path().extension() == ".DA1") name = e.path().stem().string();
    // The dumper is given the path without an ending.
    auto dumped = testing::RunProgram(QUORL_DUMP_BINARY, {(first.path() / name).string()}, "");
    ASSERT_EQ(dumped.status, 0) << source << dumped.err;
    fs::path again = first.path() / "again.toml";
    // The temporary stream is destroyed at the end of this statement, which writes out and closes
    // the file before the builder reads it.
    std::ofstream(again) << dumped.out;
    // The second source is called again.toml, yet the files must come out under the first names,
    // so the dump has to carry the game's name as well.
    auto rebuilt = testing::RunProgram(QUORL_BUILD_BINARY, {again.string(), second.str()}, "");
    ASSERT_EQ(rebuilt.status, 0) << source << rebuilt.err << dumped.out;
    int files = 0;
    for (const auto& e : fs::directory_iterator(first.path())) {
      // again.toml was written into the same directory as the built files and has no counterpart
      // in the second one.
      if (e.path().extension() == ".toml") continue;
      ++files;
      fs::path other = second.path() / e.path().filename();
      // Checked before the contents are read, since ReadFile gives the same empty string for a
      // missing file as for an empty one.
      ASSERT_TRUE(fs::exists(other)) << source << ": " << other;
      EXPECT_EQ(ReadFile(e.path()), ReadFile(other)) << source << ": " << e.path().filename();
    }
    // Guards against a builder that writes next to nothing, for which the comparison above would
    // pass.
    EXPECT_GE(files, 6) << source;
  }
}

TEST(Builder, WritesTheTextsScrambledAndCountsForItself) {
  GameSource s = ParseGameSource(R"(
[game]
start_room = 2
intro = """
Hi there
"""
[rooms.2]
name = "Hall"
[nouns.200]
name = "BOX"
location = 2
open = true
[nouns.201]
name = "KEY"
location = 200
[nouns.202]
name = "RING"
location = 1000
synonyms = ["RING", "BAND"]
)",
                                 "t.toml", "T");
  EXPECT_EQ(s.world.refs.At(TextKind::Intro, 0), (DescrRef{1, 1}));
  // Index 0 comes before the intro's text, whose only line is at index 1.
  ASSERT_EQ(s.description_lines.size(), 2u);
  EXPECT_EQ(s.description_lines[1], "Hi there");
  // The counts are not in the source but follow from the locations: only BOX lies in room 2, only
  // KEY in noun 200, and RING at 1000 counts as worn.
  EXPECT_EQ(s.world.RoomRec(2).item_count, 1);
  EXPECT_EQ(s.world.NounRec(200).item_count, 1);
  EXPECT_EQ(s.world.InitialWornCount, 1);
  // A blank stands before and after each word, so a search for a word with its blanks cannot hit a
  // part of a longer one.
  EXPECT_EQ(s.world.NounRec(202).synonyms, " RING BAND ");
  EXPECT_TRUE(s.world.NounRec(202).has_synonyms);
  EXPECT_EQ(s.world.NounRec(201).position, "none");

  TempDir dir;
  WriteGame(s, dir.str());
  std::string stored = dir.Read("T.D$$");
  // Each line takes 81 bytes, a length byte and 80 characters, so the line at index 1 starts at
  // byte 81. Its length is 8; then H + 1 is I, i + 2 is k, the blank at place 3 stays, and t + 4
  // is x.
  ASSERT_EQ(stored.size(), 2u * 81u);
  // "Hi there": each character plus its position, the blank kept.
  EXPECT_EQ(stored.substr(81, 9), std::string("\x08") + "Ik" + " " + "x" + "m" + "k" + "y" + "m");
}

TEST(Builder, FilesCommandsByKeyWithTheirRedirections) {
  GameSource s = ParseGameSource(R"(
[game]
start_room = 2
[rooms.2]
name = "Hall"
[[commands]]
verb = "PUSH"
noun = "BUTTON"
tokens = "REDIRECT"
redirect = { verb = "OPEN", noun = "DOOR", object = "ANY", key = 15 }
[[commands]]
tokens = "FLAG_SET 3 NOT FLAG_CLEAR 4 MESSAGE 2 NEXT_COMMAND"
[[commands]]
verb = "HELP"
key = 106
tokens = "154 7 DONE"
)",
                                 "t.toml", "T");
  const GameData& w = s.world;
  // Three commands in the source make four records, because the redirection gets a record of its
  // own behind its command.
  ASSERT_EQ(w.commands.size(), 4u);
  // CmdFirst and CmdLast count the records from 1, while the vector counts from 0: number 1 is
  // commands[0]. The command without verb and key is filed under 0 and so comes first, although it
  // is second in the source.
  EXPECT_EQ(w.CmdFirst[0], 1);
  EXPECT_EQ(w.CmdLast[0], 1);
  EXPECT_EQ(w.commands[0].cmd_token(1), 57);
  // Parameters take up token places too: FLAG_SET is 1, its number 3 is 2, and NOT is 3.
  EXPECT_EQ(w.commands[0].cmd_token(3), 90);
  // PUSH names no key, so the builder finds 36 for it; the range 2 to 3 holds the command and its
  // redirection.
  EXPECT_EQ(w.CmdFirst[36], 2);
  EXPECT_EQ(w.CmdLast[36], 3);
  EXPECT_EQ(w.commands[1].cmd_verb_word(), "PUSH");
  // The redirection's record: 2015 is 2000 plus the key 15 of the redirect, and the noun is the
  // redirect's DOOR, not BUTTON.
  EXPECT_EQ(w.commands[2].cmd_verb(), 2015);
  EXPECT_EQ(w.commands[2].cmd_noun_word(), "DOOR");
  EXPECT_EQ(w.CmdFirst[106], 4);
  // A token may be written as its number. The 154 is taken as it stands, 7 is its parameter, and
  // DONE follows at place 3.
  EXPECT_EQ(w.commands[3].cmd_token(1), 154);
  EXPECT_EQ(w.commands[3].cmd_token(3), 171);
  EXPECT_EQ(w.CmdCount, 4);
  EXPECT_TRUE(w.HasCustomCommands);
}

TEST(Builder, RefusesABadSourceWithItsLine) {
  struct Case {
    std::string source;
    // A part of the message. It is empty for the room defined twice, where only the line is
    // checked.
    const char* problem;
    // Counted in the source as given. The texts for the limits are one too long: 31 characters
    // where 30 fit and 81 where 80 fit; 68 x put the next character in column 69, which the
    // message must name.
    int line;
  } cases[] = {
      {"[game]\nstart_room = 2\n[rooms.2]\nnmae = \"Hall\"\n", "\"nmae\" is no field of room 2", 4},
      {"[game]\nstart_room = 2\n[rooms.200]\nname = \"Hall\"\n", "room numbers run from 2 to 199",
       3},
      {"[game]\nstart_room = 2\n[rooms.2]\nname = \"" + std::string(31, 'x') + "\"\n",
       "at most 30 fit", 4},
      {"[game]\nstart_room = 2\n[rooms.2]\nname = \"Hall\"\npoints = 40000\n", "between -32768", 5},
      {"[game]\nstart_room = 2\n[rooms.2]\nname = \"Hall\"\nexits = { norht = 3 }\n",
       "no exit name", 5},
      {"[game]\nstart_room = 2\n[rooms.2]\nname = \"Hall\"\n[[commands]]\ntokens = \"FLAG_SET\"\n",
       "needs 1 number", 6},
      {"[game]\nstart_room = 2\n[rooms.2]\nname = \"Hall\"\n[[commands]]\ntokens = \"JUMP 2\"\n",
       "\"JUMP\" is no token name", 6},
      {"[game]\nstart_room = 2\n[rooms.2]\nname = \"Hall\"\n[[commands]]\ntokens = \"MESSAGE "
       "99999999999\"\n",
       "token word 99999999999 does not fit in 16 bits", 6},
      {"[game]\nstart_room = 2\n[rooms.2]\nname = \"Hall\"\n[[commands]]\ntokens = \"REDIRECT\"\n",
       "REDIRECT but has no redirect", 5},
      {"[game]\nstart_room = 2\n[rooms.2]\nname = \"Hall\"\nroom_descr = \"\u20AC\"\n",
       "character set", 5},
      {"[game]\nstart_room = 2\n[rooms.2]\nname = \"Hall\"\nroom_descr = \"" +
           std::string(68, 'x') + "\u2588\"\n",
       "column 69 cannot be stored", 5},
      {"[game]\nstart_room = 2\n[rooms.2]\nname = \"Hall\"\nroom_descr = \"" +
           std::string(81, 'x') + "\"\n",
       "at most 80 fit", 5},
      {"[game]\nstart_room = 2\n[verbs]\nJUMP = [\"LEAP\"]\n[rooms.2]\nname = \"Hall\"\n",
       "no verb name", 4},
      {"[game]\nstart_room = 2\n[rooms.2]\nname = \"Hall\"\n[rooms.2]\n", "", 5},
      // Found by the builder's fuzz target: a file name that the dump could not give back.
      {"[game]\nstart_room = 2\nname = \"A\\rB\"\n[rooms.2]\nname = \"Hall\"\n",
       "the game name must be a plain file name", 3},
      {"[game]\nstart_room = 2\ntitle = \"A\\rB\"\n[rooms.2]\nname = \"Hall\"\n",
       "the title must not hold a line break", 3},
      {"[game]\nstart_room = 2\ninstructions = \"A\\u001aB\"\n[rooms.2]\nname = \"Hall\"\n",
       "the instructions must not hold a Ctrl-Z", 3},
      {"[game]\nstart_room = 2\n[questions.1]\nquestion = \"A\\u001aB\"\nanswer = \"C\"\n"
       "[rooms.2]\nname = \"Hall\"\n",
       "the question must not hold a Ctrl-Z", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    try {
      ParseGameSource(c.source, "bad.toml", "BAD");
      // Does not end the test, so the other cases still run.
      ADD_FAILURE() << c.source << ": accepted";
    } catch (const SourceError& e) {
      std::string message = e.what();
      // A line of 0 in the table would ask only for the file name in front.
      std::string where = c.line > 0 ? "bad.toml:" + std::to_string(c.line) + ":" : "bad.toml:";
      EXPECT_EQ(message.rfind(where, 0), 0u) << message;
      EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
  }
}

TEST(Dumper, NamesTheFileOfABrokenGame) {
  TempDir dir;
  // The new directory holds no game. The path is given without an ending, and the error must name
  // the full file that was looked for.
  auto r = testing::RunProgram(QUORL_DUMP_BINARY, {dir.str() + "/NOPE"}, "");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("NOPE.DA1"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace quorl
