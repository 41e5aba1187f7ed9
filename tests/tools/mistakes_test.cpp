// The builder explains every mistake of a source: all of them in one run, each at its line,
// with the names the author may have meant.
#include <gtest/gtest.h>

#include "game_check.hpp"
#include "game_source.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace quorl {
namespace {

// Two rooms joined both ways, a lamp, a box and a dog; each case adds lines from line 24 on.
std::string Game(const std::string& extra) {
  return "[game]\nstart_room = 2\n"                                                       // 1-2
         "[messages]\n1 = \"Splash.\"\n"                                                  // 3-4
         "[rooms.2]\nname = \"Hall\"\nroom_descr = \"A hall.\"\nexits = { north = 3 }\n"  // 5-8
         "[rooms.3]\nname = \"Yard\"\nroom_descr = \"A yard.\"\nexits = { south = 2 }\n"  // 9-12
         "[nouns.200]\nname = \"LAMP\"\nshort_descr = \"A lamp.\"\nlocation = 2\n"        // 13-16
         "[nouns.201]\nname = \"BOX\"\nshort_descr = \"A box.\"\nlocation = 2\n"          // 17-20
         "[creatures.300]\nname = \"DOG\"\nshort_descr = \"A dog.\"\nlocation = 3\n"      // 21-24
         + extra;
}

// Puts each finding on its own line as "where: problem". The severity is left out, so a test that
// cares about it must look at the Finding itself. The text serves as failure output and, in the
// test of several errors in one run, as the text that is searched.
std::string All(const Findings& found) {
  std::string s;
  for (const Finding& f : found) s += f.where + ": " + f.problem + "\n";
  return s;
}

// Reads without throwing on a bad source and hands what was read, with its errors, to the meaning
// checks; the result therefore holds form errors and meaning errors together. The name "g.toml"
// comes back as the front part of each expected where.
Findings Check(const std::string& text) {
  return CheckSource(ReadGameSourceWithErrors(text, "g.toml", "G"));
}

// Each case adds one mistake to the sound game of Game() and looks for one finding among those
// reported. Other findings beside it do not fail the case, so the extra lines need not be free of
// further warnings.
TEST(Mistakes, EachIsExplainedAtItsLine) {
  struct Case {
    std::string extra;
    // A part of the problem text, not all of it: it is searched for as a substring, so a case may
    // stop before the advice at the end of a long message.
    const char* message;
    Severity severity;
    int line;
  } cases[] = {
      // A blank inside a synonym: the player can never type it as one word.
      {"[nouns.202]\nname = \"LANTERN\"\nsynonyms = [\"LANTERN\",\n  \"OLD LAMP\"]\n"
       "short_descr = \"A lantern.\"\nlocation = 2\n",
       "the word \"OLD LAMP\" of noun 202 synonyms holds a blank: the player can never type it "
       "as one word",
       Severity::Error, 28},
      {"[creatures.301]\nname = \"CAT\"\nsynonyms = [\"BLACK CAT\"]\nshort_descr = \"A cat.\"\n"
       "location = 3\n",
       "the word \"BLACK CAT\" of creature 301 synonyms holds a blank", Severity::Error, 27},
      {"[verbs]\nDUMMY_VERB1 = [\"PICK FLOWER\"]\n",
       "the word \"PICK FLOWER\" of the synonyms of DUMMY_VERB1 holds a blank", Severity::Error,
       26},
      // Movable nouns the player can never carry, or that never go back into their container.
      {"[nouns.202]\nname = \"ANVIL\"\nshort_descr = \"An anvil.\"\nlocation = 2\nmovable = true\n"
       "weight = 1000\n",
       "noun 202 (ANVIL) is movable but weighs 1000, more than the 100 the player can ever carry",
       Severity::Warning, 30},
      {"[nouns.202]\nname = \"RUG\"\nshort_descr = \"A rug.\"\nlocation = 2\nmovable = true\n"
       "size = 150\n",
       "noun 202 (RUG) is movable but has the size 150, more than the 100", Severity::Warning, 30},
      {"[nouns.202]\nname = \"COIN\"\nshort_descr = \"A coin.\"\nlocation = 201\nmovable = true\n"
       "size = 5\n",
       "noun 202 (COIN) has the size 5 and starts in noun 201 (BOX) of size 0: only a smaller noun "
       "fits into it",
       Severity::Warning, 30},
      // Two things the player cannot tell apart.
      {"[nouns.202]\nname = \"KEY\"\nadjective = \"SILVER\"\nshort_descr = \"A key.\"\n"
       "location = 2\n[nouns.203]\nname = \"KEY\"\nadjective = \"SILVER\"\n"
       "short_descr = \"A key.\"\nlocation = 3\n",
       "noun 203 (KEY) has the same name and adjective as noun 202 (KEY) (SILVER KEY): the "
       "player cannot tell them apart",
       Severity::Warning, 31},
      {"[creatures.301]\nname = \"DOG\"\nshort_descr = \"A dog.\"\nlocation = 2\n",
       "creature 301 (DOG) has the same name and adjective as creature 300 (DOG) (DOG)",
       Severity::Warning, 26},
      // A noun that is its own key or its own container.
      {"[nouns.202]\nname = \"CHEST\"\nshort_descr = \"A chest.\"\nlocation = 2\nkey = 202\n",
       "noun 202 (CHEST) is its own key", Severity::Warning, 29},
      {"[nouns.202]\nname = \"BAG\"\nshort_descr = \"A bag.\"\nlocation = 202\n",
       "noun 202 (BAG) lies inside itself: its location is its own number", Severity::Error, 28},
      {"[nouns.202]\nname = \"BAG\"\nshort_descr = \"A bag.\"\nlocation = 203\n"
       "[nouns.203]\nname = \"SACK\"\nshort_descr = \"A sack.\"\nlocation = 202\n",
       "noun 202 (BAG) lies inside itself through noun 203 (SACK)", Severity::Error, 28},
      // The names the author may have meant.
      {"[nouns.202]\nname = \"CUP\"\nshortdescr = \"A cup.\"\nlocation = 2\n",
       "\"shortdescr\" is no field of noun 202; did you mean short_descr?", Severity::Error, 27},
      {"[rooms.4]\nname = \"Loft\"\nroom_descr = \"A loft.\"\nexits = { dwon = 2 }\n",
       "\"dwon\" is no exit name; did you mean down?", Severity::Error, 28},
      {"[rooms.4]\nname = \"Loft\"\nroom_descr = \"A loft.\"\nexits = { sideways = 2 }\n",
       "\"sideways\" is no exit name; the valid ones are north, south, east, west, northeast, "
       "northwest, southeast, southwest, up, down, enter, exit",
       Severity::Error, 28},
      {"[rooms.4]\nname = \"Loft\"\nroom_descr = \"A loft.\"\nexits = { down = 9 }\n",
       "exit down of room 4 (Loft) leads to 9, which is not one of the rooms (the rooms: 2 to 4)",
       Severity::Error, 28},
      {"[[commands]]\nverb = \"YELL\"\ntokens = \"MESSAGE 9 DONE\"\n",
       "which is no message with a text (the messages with a text: 1)", Severity::Error, 25},
      {"[[commands]]\nverb = \"YELL\"\ntokens = \"CARRY 250\"\n",
       "(thing) is 250, which is no noun or creature (the nouns and creatures: 200, 201 and 300)",
       Severity::Error, 25},
      {"[[commands]]\nverb = \"YELL\"\ntokens = \"MESAGE 1 DONE\"\n",
       "\"MESAGE\" is no token name; did you mean MESSAGE?", Severity::Error, 27},
      {"[[commands]]\nverb = \"NOTRH\"\ntokens = \"DONE\"\n",
       "the command's verb \"NOTRH\" is no verb name (ANY, a built-in verb or DUMMY_VERB1 to "
       "DUMMY_VERB50); did you mean NORTH?",
       Severity::Error, 25},
      {"[[commands]]\nverb = \"GET\"\nnoun = \"LAMPP\"\ntokens = \"DONE\"\n",
       "the command's noun LAMPP names no noun or creature, so the command never fires; did you "
       "mean LAMP?",
       Severity::Warning, 25},
      {"[[commands]]\nverb = \"GET\"\nnoun = \"LAMP\"\ntokenz = \"DONE\"\n",
       "\"tokenz\" is no field of a command; did you mean tokens?", Severity::Error, 28},
      {"[verbs]\nGTE = [\"GRAB\"]\n", "\"GTE\" is no verb name; did you mean GET?", Severity::Error,
       26},
      {"[game2]\n", "\"game2\" is no field of a game source; did you mean game?", Severity::Error,
       25},
  };
  // The cases are independent: each builds its own source from the fixed part, so one case's noun
  // 202 does not meet another's.
  for (const Case& c : cases) {
    std::string text = Game(c.extra);
    Findings found = Check(text);
    // Stays null when no finding matches, which the assertion after the search turns into a
    // readable failure. The pointer leads into found, so found must outlive its use.
    const Finding* f = nullptr;
    // The search does not stop at a match, so if several findings contain the text, the last one
    // is compared. A message in the table should be specific enough to fit just one.
    for (const Finding& x : found)
      if (x.problem.find(c.message) != std::string::npos) f = &x;
    // This must be an ASSERT, because the lines below dereference f. It ends the whole test, so
    // the cases after a missing message are not run; a wrong severity or line lets the loop go on.
    ASSERT_NE(f, nullptr) << c.message << "\n" << text << "\n" << All(found);
    EXPECT_EQ(f->severity, c.severity) << c.message;
    // Compares the whole where, so a column or any other addition behind the line number would
    // fail here.
    EXPECT_EQ(f->where, "g.toml:" + std::to_string(c.line)) << c.message;
  }
}

// Three form errors (the points, the exit name, the weight) stand before a command whose room
// number is wrong. The last can only be reported if reading goes on past the form errors and the
// meaning checks still run on what was read.
TEST(Mistakes, EveryFormErrorIsReportedInOneRunWithTheMeaningChecks) {
  Findings found =
      Check(Game("[rooms.4]\nname = \"Loft\"\npoints = 40000\nexits = { norht = 2 }\n"  // 25-28
                 "[nouns.202]\nname = \"CUP\"\nweight = \"light\"\nlocation = 2\n"      // 29-32
                 "[[commands]]\nverb = \"YELL\"\ntokens = \"GOTO 44\"\n"))              // 33-35
      ;
  std::string all = All(found);
  // Each wanted text starts with its line, so a right message at a wrong line is not found. The
  // order of the findings is not checked.
  for (const char* want : {"g.toml:27: room 4 points must lie between -32768 and 32767",
                           "g.toml:28: \"norht\" is no exit name; did you mean north?",
                           "g.toml:31: noun 202 weight must be a whole number",
                           "g.toml:33: token GOTO: parameter 1 (room) is 44"})
    EXPECT_NE(all.find(want), std::string::npos) << want << "\n" << all;
  // The meaning checks do not repeat a value that could not be read.
  EXPECT_EQ(all.find("g.toml:31: noun 202 (CUP) is movable"), std::string::npos) << all;
  // And ParseGameSource refuses such a source with all of its form errors.
  try {
    ParseGameSource(Game("[rooms.4]\nname = \"Loft\"\npoints = 40000\nexits = { norht = 2 }\n"),
                    "g.toml", "G");
    // Reached only when nothing was thrown; without it an accepted source would pass the test
    // silently.
    ADD_FAILURE() << "accepted";
  } catch (const SourceError& e) {
    std::string message = e.what();
    EXPECT_NE(message.find("g.toml:27: "), std::string::npos) << message;
    // The leading line break shows that the second error starts a line of its own in the one
    // exception text.
    EXPECT_NE(message.find("\ng.toml:28: "), std::string::npos) << message;
  }
}

// A source that TOML cannot read: one message, at the line the author must look at.
TEST(Mistakes, ASourceTomlCannotReadIsExplainedWhereItGoesWrong) {
  struct Case {
    std::string text;
    const char* message;
    int line;
  } cases[] = {
      {"[game]\nstart_room = 2\n[rooms.2]\nname = \"Hall\nroom_descr = \"A hall.\"\n"
       "[rooms.3]\nname = \"Yard\"\n",
       "the string that begins here never closes: a \" is missing at its end", 4},
      {"[game]\nstart_room = 2\n[rooms.2]\nname = 'Hall\nroom_descr = \"A hall.\"\n",
       "the string that begins here never closes: a ' is missing at its end", 4},
      {"[game]\nstart_room = 2\n[rooms.2]\nname = \"Hall\"\nroom_descr = \"\"\"A hall.\n\n"
       "[rooms.3]\nname = \"Yard\"\n",
       "the text of several lines that begins here with \"\"\" never closes", 5},
      {"[game]\nstart_room = 2\n[rooms.2]\nname = \"Ha\x01ll\"\n",
       "a string holds a control character (byte 1)", 4},
      // Quotes and hashes inside strings and comments are no trouble.
      {"[game] # the \"game\n start_room = 2\n[rooms.2]\nname = \"Say \\\"hi\\\" # not a "
       "comment\"\n"
       "room_descr \"A hall.\"\n",
       "a line here is neither a [table] nor key = value", 5},
      {"[game]\nstart_room = 2\n[rooms.2]\nname = \"Hall\"\n[rooms.2]\n", "a second time", 5},
  };
  for (const Case& c : cases) {
    Findings found = Check(c.text);
    // Exactly one finding is asked for: a source that cannot be read as TOML must not add
    // follow-up complaints about rooms or fields. The assertion also guards the uses of found[0]
    // below.
    ASSERT_EQ(found.size(), 1u) << c.text << "\n" << All(found);
    EXPECT_EQ(found[0].severity, Severity::Error);
    EXPECT_EQ(found[0].where, "g.toml:" + std::to_string(c.line)) << c.text << All(found);
    EXPECT_NE(found[0].problem.find(c.message), std::string::npos) << All(found);
  }
}

// Runs the real program on a file with two mistakes, which checks what the tests above cannot: the
// printed form, the exit status and that no game file appears.
TEST(Mistakes, TheBuilderPrintsThemAllAndWritesNothing) {
  testing::TempDir dir;
  auto source = dir.Write(
      "bad.toml", Game("[nouns.202]\nname = \"CUP\"\nshortdescr = \"A cup.\"\nlocation = 2\n"
                       "[[commands]]\nverb = \"NOTRH\"\ntokens = \"DONE\"\n"));
  auto r = testing::RunProgram(QUORL_BUILD_BINARY, {source.string(), dir.str() + "/out"}, "");
  EXPECT_EQ(r.status, 1);
  // The place is the path as it was given on the command line, followed by the line and the
  // severity as a word.
  EXPECT_NE(r.err.find(source.string() + ":27: error: \"shortdescr\" is no field of noun 202; "
                                         "did you mean short_descr?"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find(source.string() + ":29: error: the command's verb \"NOTRH\""),
            std::string::npos)
      << r.err;
  // The total counts both errors of the run, so stopping after the first would show here too.
  EXPECT_NE(r.err.find("quorl-build: 2 errors"), std::string::npos) << r.err;
  // Holds whether the directory "out" was created and left empty or not created at all.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "out" / "BAD.DA1"));
}

}  // namespace
}  // namespace quorl
