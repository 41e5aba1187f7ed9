// The builder's checks of what a game means: errors that stop the build, warnings that do
// not (unless --strict), all of them in one run, in a source and in a built file set.
#include <gtest/gtest.h>

#include <filesystem>

#include "game_check.hpp"
#include "game_source.hpp"
#include "support/fixture_game.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace quorl {
namespace {

using testing::TempDir;

// Two rooms joined both ways, a lamp and a creature; each case adds to it.
std::string Game(const std::string& extra, const std::string& game_extra = "") {
  return "[game]\nstart_room = 2\n" + game_extra +                            // lines 1 to 2
         "[messages]\n1 = \"Splash.\"\n"                                      // lines 3 to 4
         "[questions.1]\nquestion = \"Password?\"\nanswer = \"SWORDFISH\"\n"  // 5 to 7
         "[rooms.2]\nname = \"Hall\"\nroom_descr = \"A hall.\"\nexits = { north = 3 }\n"  // 8-11
         "[rooms.3]\nname = \"Yard\"\nroom_descr = \"A yard.\"\nexits = { south = 2 }\n"  // 12-15
         "[nouns.200]\nname = \"LAMP\"\nshort_descr = \"A lamp.\"\nlocation = 2\n"    // 16 to 19
         "[creatures.300]\nname = \"DOG\"\nshort_descr = \"A dog.\"\nlocation = 3\n"  // 20 to 23
         + extra;
}

// Returns the first finding whose text contains the fragment, or nullptr. The pointer leads into
// found, so the caller must keep the findings in a variable for as long as it uses the result.
const Finding* Find(const Findings& found, const std::string& problem) {
  for (const Finding& f : found)
    if (f.problem.find(problem) != std::string::npos) return &f;
  return nullptr;
}

// Joins the findings into one text, so that a failed expectation shows what was reported instead.
std::string All(const Findings& found) {
  std::string s;
  for (const Finding& f : found) s += f.where + ": " + f.problem + "\n";
  return s;
}

TEST(Checks, TheBaseGameIsClean) {
  Findings found = CheckSource(ParseGameSource(Game(""), "g.toml", "G"));
  EXPECT_TRUE(found.empty()) << All(found);
}

// Each case adds its text to the base game and expects one finding, found by a part of its
// wording; other findings may occur beside it. A wrong location is placed at its own line, such as
// 27 for the fourth line of a table that starts at 24, whereas a missing short_descr is placed at
// the table's header, 24. An unknown verb or a bad token is placed at the header of its command.
TEST(Checks, FindEachMistakeAtItsLine) {
  struct Case {
    std::string extra;
    // A part of the expected wording. It also decides which [game] line the loop adds, so the
    // words "treasure" and "from the start" have an effect here.
    const char* problem;
    Severity severity;
    // The line without any game_extra; the loop adds one where a [game] line is put in.
    int line;
  } cases[] = {
      // A command's verb that is no verb name.
      {"[[commands]]\nverb = \"NOTH\"\ntokens = \"DONE\"\n", "verb \"NOTH\" is no verb name",
       Severity::Error, 24},
      {"[[commands]]\nverb = \"DUMMY_VERB51\"\ntokens = \"DONE\"\n", "is no verb name",
       Severity::Error, 24},
      {"[verbs]\nGET = [\"GRAB\"]\n[[commands]]\nverb = \"GRAB\"\ntokens = \"DONE\"\n",
       "it is a synonym of GET", Severity::Error, 26},
      // References to nothing.
      {"[rooms.4]\nname = \"Loft\"\nroom_descr = \"A loft.\"\nexits = { down = 9 }\n",
       "exit down of room 4 (Loft) leads to 9", Severity::Error, 27},
      {"[rooms.4]\nname = \"Loft\"\nroom_descr = \"A loft.\"\nexits = { down = 1007 }\n",
       "shows message 7, which has no text", Severity::Error, 27},
      {"[nouns.201]\nname = \"BOX\"\nshort_descr = \"A box.\"\nlocation = 77\n",
       "the location 77 of noun 201 (BOX) is no valid location code", Severity::Error, 27},
      {"[nouns.201]\nname = \"BOX\"\nshort_descr = \"A box.\"\nlocation = 2\nkey = 250\n",
       "the key of noun 201 (BOX) is 250", Severity::Error, 28},
      {"[creatures.301]\nname = \"CAT\"\nshort_descr = \"A cat.\"\nlocation = 200\n",
       "is not one of the rooms", Severity::Error, 27},
      {"[[commands]]\nverb = \"YELL\"\ntokens = \"MESSAGE 9 DONE\"\n",
       "token MESSAGE: parameter 1 (message) is 9", Severity::Error, 24},
      {"[[commands]]\nverb = \"YELL\"\ntokens = \"GOTO 44\"\n", "(room) is 44", Severity::Error,
       24},
      {"[[commands]]\nverb = \"YELL\"\ntokens = \"ASK_QUESTION 2 ANSWER_RIGHT DONE\"\n",
       "(question) is 2, which is no question", Severity::Error, 24},
      {"[[commands]]\nverb = \"YELL\"\ntokens = \"CARRY 205\"\n", "(thing) is 205", Severity::Error,
       24},
      {"[[commands]]\nverb = \"YELL\"\ntokens = \"FLAG_SET 256 DONE\"\n", "flags run from 0 to 255",
       Severity::Error, 24},
      {"[[commands]]\nverb = \"YELL\"\ntokens = \"START_COUNTER 26\"\n",
       "counters run from 0 to 25", Severity::Error, 24},
      {"[[commands]]\nverb = \"YELL\"\ntokens = \"SET_VAR 30 1\"\n", "variables run from 0 to 25",
       Severity::Error, 24},
      {"[[commands]]\nverb = \"YELL\"\ntokens = \"LINK_EXIT 13 3\"\n", "exits run from 1",
       Severity::Error, 24},
      {"[[commands]]\nverb = \"YELL\"\nwords = [250]\n", "token word 250 is no token",
       Severity::Error, 24},
      {"", "the treasure room 9 is not one of the rooms", Severity::Error, 2},
      // Words the player can never type.
      {"[nouns.201]\nname = \"OIL CAN\"\nshort_descr = \"A can.\"\nlocation = 2\n",
       "the name \"OIL CAN\" holds a blank", Severity::Error, 25},
      {"[nouns.201]\nname = \"O'NEIL\"\nshort_descr = \"A can.\"\nlocation = 2\n",
       "holds the character '''", Severity::Error, 25},
      {"[nouns.201]\nname = \"CAN\"\nsynonyms = \"CAN TIN\"\nshort_descr = \"A can.\"\n"
       "location = 2\n",
       "must begin and end with a blank", Severity::Error, 26},
      {"[nouns.201]\nname = \"can\"\nshort_descr = \"A can.\"\nlocation = 2\n",
       "name \"can\" is stored as \"CAN\"", Severity::Warning, 25},
      {"[verbs]\nDUMMY_VERB1 = [\"pray\"]\n", "is stored as \" PRAY \"", Severity::Warning, 25},
      {"[[commands]]\nverb = \"yell\"\ntokens = \"DONE\"\n", "stored as \"YELL\"",
       Severity::Warning, 25},
      // Warnings.
      {"[verbs]\nDUMMY_VERB1 = [\"PRAY\", \"GET\"]\n", "takes over the built-in verb GET",
       Severity::Warning, 25},
      {"[rooms.4]\nname = \"Loft\"\nroom_descr = \"A loft.\"\n", "leads to room 4 (Loft)",
       Severity::Warning, 24},
      {"[nouns.201]\nname = \"BOX\"\nshort_descr = \"A box.\"\n",
       "noun 201 (BOX) is nowhere, and no command brings it into play", Severity::Warning, 24},
      {"[rooms.4]\nname = \"Loft\"\nexits = { down = 2 }\n[[commands]]\ntokens = \"GOTO 4\"\n",
       "room 4 (Loft) has no room_descr", Severity::Warning, 24},
      {"[nouns.201]\nname = \"BOX\"\nlocation = 2\n", "noun 201 (BOX) has no short_descr",
       Severity::Warning, 24},
      {"[nouns.201]\nname = \"BOX\"\nshort_descr = \"A box.\"\nlocation = 2\n"
       "synonyms = [\"CRATE\"]\n",
       "leave out its name, so the player cannot call it BOX", Severity::Warning, 28},
      {"[[commands]]\nverb = \"GET\"\nnoun = \"LANTERN\"\ntokens = \"DONE\"\n",
       "the command's noun LANTERN names no noun or creature", Severity::Warning, 24},
      {"[nouns.201]\nname = \"BOX\"\nshort_descr = \"A box.\"\nlocation = 3\npoints = 5\n",
       "noun 201 (BOX) scores 5 points from the start", Severity::Warning, 27},
  };
  for (const Case& c : cases) {
    // Two cases need a treasure room. Room 9 does not exist, so that setting is itself the
    // mistake, and its case has no extra text. Room 3 is where that case's BOX lies, so its 5
    // points count before the player has done anything.
    std::string game_extra =
        std::string(c.problem).find("treasure") != std::string::npos         ? "treasure_room = 9\n"
        : std::string(c.problem).find("from the start") != std::string::npos ? "treasure_room = 3\n"
                                                                             : "";
    std::string text = Game(c.extra, game_extra);
    Findings found = CheckSource(ParseGameSource(text, "g.toml", "G"));
    const Finding* f = Find(found, c.problem);
    // This must be an ASSERT, as f is dereferenced right after it. The message prints the whole
    // source, so the expected line can be counted.
    ASSERT_NE(f, nullptr) << c.problem << "\n" << text << "\n" << All(found);
    EXPECT_EQ(f->severity, c.severity) << c.problem;
    // The added treasure_room line follows start_room and pushes the rest down: the wrong treasure
    // room is expected at 2 + 1 = 3, and the BOX that scores from the start at 27 + 1 = 28, its
    // location line.
    int line = c.line + (game_extra.empty() ? 0 : 1);
    EXPECT_EQ(f->where, "g.toml:" + std::to_string(line)) << c.problem << "\n" << text;
  }
}

// No [game] section, a section without start_room, and a start_room that names no room are three
// different findings. Only the last has a value to point at, so its line is checked too.
TEST(Checks, MissingGameSectionOrStartRoom) {
  Findings none = CheckSource(ParseGameSource("[rooms.2]\nname = \"Hall\"\n", "g.toml", "G"));
  EXPECT_NE(Find(none, "no [game] section"), nullptr) << All(none);
  // The max_lives key gives the [game] section some content, so what is reported is the absent
  // start_room and not an absent section.
  Findings no_start = CheckSource(
      ParseGameSource("[game]\nmax_lives = 0\n[rooms.2]\nname = \"Hall\"\n", "g.toml", "G"));
  EXPECT_NE(Find(no_start, "names no start_room"), nullptr) << All(no_start);
  Findings bad_start = CheckSource(
      ParseGameSource("[game]\nstart_room = 3\n[rooms.2]\nname = \"Hall\"\n", "g.toml", "G"));
  const Finding* f = Find(bad_start, "the start room 3 is not one of the rooms");
  ASSERT_NE(f, nullptr) << All(bad_start);
  EXPECT_EQ(f->where, "g.toml:2");
}

// The world gets the corrected words even though the checks warn about them. A list of synonyms is
// stored as one text with a blank on both sides of each word, so can and tin become " CAN TIN ",
// while the short_descr keeps its case.
TEST(Checks, LowerCaseWordsAreStoredInCapitals) {
  GameSource s = ParseGameSource(
      Game("[nouns.201]\nname = \"can\"\nadjective = \"oil\"\nsynonyms = [\"can\", \"tin\"]\n"
           "short_descr = \"An oil can.\"\nlocation = 2\n"),
      "g.toml", "G");
  EXPECT_EQ(s.world.NounRec(201).name, "CAN");
  EXPECT_EQ(s.world.NounRec(201).adjective, "OIL");
  EXPECT_EQ(s.world.NounRec(201).synonyms, " CAN TIN ");
  EXPECT_EQ(s.world.NounRec(201).short_descr, "An oil can.");
}

TEST(Checks, AKeyWhoseCommandsSpanEntry400) {
  std::string commands;
  // Each command takes three lines and all share the verb YELL, so they form one run of 402
  // entries, two more than are tried.
  for (int i = 0; i < 402; ++i) commands += "[[commands]]\nverb = \"YELL\"\ntokens = \"DONE\"\n";
  Findings found = CheckSource(ParseGameSource(Game(commands), "g.toml", "G"));
  const Finding* f = Find(found, "entries 401 to 402 are never tried");
  ASSERT_NE(f, nullptr) << All(found);
  EXPECT_EQ(f->severity, Severity::Warning);
  EXPECT_EQ(f->where, "g.toml:" + std::to_string(24 + 3 * 400));
}

TEST(BuilderChecks, ReportsEveryErrorInOneRunAndWritesNothing) {
  TempDir dir;
  auto source =
      dir.Write("bad.toml", Game("[[commands]]\nverb = \"NOTH\"\ntokens = \"GOTO 44\"\n"
                                 "[nouns.201]\nname = \"OIL CAN\"\nshort_descr = \"A can.\"\n"
                                 "location = 2\n"));
  auto r = testing::RunProgram(QUORL_BUILD_BINARY, {source.string(), dir.str() + "/out"}, "");
  EXPECT_EQ(r.status, 1);
  std::string at = source.string();
  EXPECT_NE(r.err.find(at + ":24: error: the command's verb \"NOTH\""), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(at + ":24: error: token GOTO"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(at + ":28: error: the name \"OIL CAN\""), std::string::npos) << r.err;
  // A single error must keep the game's files from being written, or a broken game could be taken
  // for a built one.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "out" / "BAD.DA1"));
}

// The same source is built twice. Without --strict the missing short_descr is only reported and
// the status stays 0; with it the status is 1 and no game file appears.
TEST(BuilderChecks, StrictMakesWarningsErrors) {
  TempDir dir;
  auto source = dir.Write("warn.toml", Game("[nouns.201]\nname = \"BOX\"\nlocation = 2\n"));
  auto lenient = testing::RunProgram(QUORL_BUILD_BINARY, {source.string(), dir.str() + "/a"}, "");
  EXPECT_EQ(lenient.status, 0) << lenient.err;
  EXPECT_NE(lenient.err.find(":24: warning: noun 201 (BOX) has no short_descr"), std::string::npos)
      << lenient.err;
  // This run has its own output directory, since files left by the lenient build would make the
  // existence check below fail.
  auto strict =
      testing::RunProgram(QUORL_BUILD_BINARY, {"--strict", source.string(), dir.str() + "/b"}, "");
  EXPECT_EQ(strict.status, 1);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "b" / "WARN.DA1"));
}

TEST(BuilderChecks, CheckNamesTheRecordsOfABuiltFileSet) {
  TempDir dir;
  // Built without the checks, as a game from elsewhere might be.
  std::string game = testing::BuildFixture(
      dir, Game("[nouns.201]\nname = \"BOX\"\nshort_descr = \"A box.\"\nlocation = 77\n"
                "[[commands]]\nverb = \"YELL\"\ntokens = \"MESSAGE 9 DONE\"\n"));
  // A built file set has no source lines, so each finding names a file and a record instead.
  auto r = testing::RunProgram(QUORL_BUILD_BINARY, {"--check", game}, "");
  EXPECT_EQ(r.status, 1);
  // Records count from 0, and the base game's noun 200 takes the first one, so noun 201 is record
  // 1.
  EXPECT_NE(r.err.find("FIXTURE.DA3 record 1 (noun 201): error: the location 77"),
            std::string::npos)
      << r.err;
  // The command number counts from 1 but the record from 0, so the first command is record 0.
  EXPECT_NE(r.err.find("FIXTURE.DA5 record 0 (command 1): error: token MESSAGE"), std::string::npos)
      << r.err;
  // The demo is checked in its built form, and with --strict even a warning would fail it.
  auto demo = testing::RunProgram(QUORL_BUILD_BINARY,
                                  {"--check", "--strict", QUORL_GAMES "/demo/DEMO"}, "");
  EXPECT_EQ(demo.status, 0) << demo.err;
  EXPECT_EQ(demo.err, "");
}

TEST(BuilderChecks, OurGamesBuildWithoutAWarning) {
  int games = 0;
  // The games are found by walking the directory, so a new .toml file anywhere below it is tested
  // without a change here, and it must be a game that builds.
  for (const auto& e : std::filesystem::recursive_directory_iterator(QUORL_SOURCE_DIR "/games")) {
    if (e.path().extension() != ".toml") continue;
    ++games;
    // A fresh directory for each game keeps one game's output from mixing with another's.
    TempDir dir;
    auto r =
        testing::RunProgram(QUORL_BUILD_BINARY, {"--strict", e.path().string(), dir.str()}, "");
    EXPECT_EQ(r.status, 0) << e.path() << "\n" << r.err;
    // The status alone would not do: whatever the builder writes to standard error fails the test,
    // even when the build succeeds.
    EXPECT_EQ(r.err, "") << e.path();
  }
  // Without a least number, a walk that finds no games would pass with nothing tested. The figure
  // must be lowered if games are removed below it.
  EXPECT_GE(games, 7);
}

}  // namespace
}  // namespace quorl
