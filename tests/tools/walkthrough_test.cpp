// quorl-build --test plays a walkthrough and names the first line that differs from the
// expected output; quorl-build --verbs and --tokens list what a source can name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace quorl {
namespace {

// The walkthrough and its expected output are read from the source tree, while the game is the
// built one. Its path has no ending, since a game is a set of files.
constexpr const char* kExample = QUORL_SOURCE_DIR "/games/examples/lockdoor";
constexpr const char* kGame = QUORL_GAMES "/examples/lockdoor/LOCKDOOR";

TEST(WalkthroughTest, PassesWhenTheOutputIsAsExpected) {
  auto r = testing::RunProgram(QUORL_BUILD_BINARY,
                               {"--test", kGame, std::string(kExample) + "/walk.txt",
                                std::string(kExample) + "/expected.txt"},
                               "");
  EXPECT_EQ(r.status, 0) << r.out << r.err;
}

TEST(WalkthroughTest, NamesTheFirstDifference) {
  testing::TempDir dir;
  auto expected = dir.Write("expected.txt", "\n\nline three\n");
  auto walk = dir.Write("walk.txt", "north\n");
  auto r = testing::RunProgram(QUORL_BUILD_BINARY,
                               {"--test", kGame, walk.string(), expected.string()}, "");
  EXPECT_EQ(r.status, 1);
  // The text stops after "got:" so that the test does not depend on what the game writes on that
  // line.
  EXPECT_NE(r.out.find(expected.string() + ":3: first difference\n  expected: line three\n"
                                           "  got:      "),
            std::string::npos)
      << r.out;
}

TEST(WalkthroughTest, AnExpectedOutputOneLineLongerIsAFailure) {
  testing::TempDir dir;
  std::ifstream in(std::string(kExample) + "/expected.txt", std::ios::binary);
  std::stringstream whole;
  whole << in.rdbuf();
  const std::string expected = whole.str();
  // Counts the line breaks, which is the number of lines as the file ends with one. The added line
  // is then lines + 1, where the report must place the difference.
  auto lines = std::count(expected.begin(), expected.end(), '\n');
  auto longer = dir.Write("expected.txt", expected + "one more line\n");
  auto r = testing::RunProgram(
      QUORL_BUILD_BINARY, {"--test", kGame, std::string(kExample) + "/walk.txt", longer.string()},
      "");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(longer.string() + ":" + std::to_string(lines + 1) +
                       ": first difference\n  expected: one more line\n"
                       "  got:      (the end of the output)\n"),
            std::string::npos)
      << r.out;
}

// quorl-build plays the quorl beside it: here a stand-in that writes the expected lines and
// then crashes, or fails.
TEST(WalkthroughTest, AnOutputAsExpectedFromAQuorlThatCrashedOrFailedIsAFailure) {
  struct Case {
    const char* ending;
    const char* reported;
  } cases[] = {{"kill -ABRT $$", "quorl was stopped by signal 6"},
               {"exit 3", "quorl ended with status 3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ending);
    testing::TempDir dir;
    // The program is copied because it looks for quorl in its own directory; run from its usual
    // place it would play the real one.
    std::filesystem::copy_file(QUORL_BUILD_BINARY, dir.path() / "quorl-build");
    auto quorl =
        dir.Write("quorl", std::string("#!/bin/sh\nprintf 'one\\ntwo\\n'\n") + c.ending + "\n");
    // A file that was just written is not executable, and the program could not start it.
    std::filesystem::permissions(quorl, std::filesystem::perms::owner_all);
    auto expected = dir.Write("expected.txt", "one\ntwo\n");
    auto walk = dir.Write("walk.txt", "");
    // No game called GAME exists here; the script ignores its arguments.
    auto r = testing::RunProgram((dir.path() / "quorl-build").string(),
                                 {"--test", "GAME", walk.string(), expected.string()}, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find(std::string("The output is as expected, but ") + c.reported + ".\n"),
              std::string::npos)
        << r.out;
  }
}

TEST(WalkthroughTest, AMissingFileIsNamed) {
  auto r = testing::RunProgram(
      QUORL_BUILD_BINARY,
      {"--test", kGame, "/nonexistent/walk.txt", std::string(kExample) + "/expected.txt"}, "");
  // The other two files exist, so the failure can only come from the missing walkthrough.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("/nonexistent/walk.txt"), std::string::npos) << r.err;
}

TEST(Listings, TheVerbsAndTheTokensWithTheirParameters) {
  auto verbs = testing::RunProgram(QUORL_BUILD_BINARY, {"--verbs"}, "");
  ASSERT_EQ(verbs.status, 0);
  std::istringstream lines(verbs.out);
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) ++count;
  EXPECT_EQ(count, 56);  // the 55 built-in verbs and one line for the spare verbs
  EXPECT_NE(verbs.out.find("UNLOCK\tnoun, preposition and object\t"), std::string::npos);
  // The line break in front makes sure that LOOK starts its line and is not the end of a longer
  // name.
  EXPECT_NE(verbs.out.find("\nLOOK\t-\t"), std::string::npos);
  auto tokens = testing::RunProgram(QUORL_BUILD_BINARY, {"--tokens"}, "");
  ASSERT_EQ(tokens.status, 0);
  EXPECT_NE(tokens.out.find("153\tLINK_EXIT\t2 parameters: exit, room-or-0\taction\tlinks exit p1"),
            std::string::npos)
      << tokens.out;
  EXPECT_NE(tokens.out.find("0\tIN_ROOM\t1 parameter: room\tcondition\tthe player is in room p1\n"),
            std::string::npos);
  // Every token has its line of meaning.
  std::istringstream token_lines(tokens.out);
  int token_count = 0;
  while (std::getline(token_lines, line)) {
    ++token_count;
    std::size_t last_tab = line.rfind('\t');
    // Four tabs make five columns: number, name, parameters, kind and meaning.
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 4) << line;
    // Something must follow the last tab. On a line without a tab rfind gives npos, and npos + 1
    // is 0, so this check alone would pass; the count of tabs above catches that line.
    EXPECT_LT(last_tab + 1, line.size()) << line;
  }
  // The numbers start at 0 with IN_ROOM, so 172 tokens end at 171, the number that DONE has in the
  // builder's test.
  EXPECT_EQ(token_count, 172);
}

}  // namespace
}  // namespace quorl
