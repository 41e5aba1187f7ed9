// quorl-build --test plays a walkthrough and names the first line that differs from the
// expected output; quorl-build --verbs and --tokens list what a source can name.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace quorl {
namespace {

// Runs the builder program in its test and listing modes and checks exit status and text. The
// walkthrough tests pass a built game, a file of typed lines and a file of expected output; a
// match ends with status 0, a difference with status 1 and a report on standard output, an
// unreadable file with status 1 and a message on standard error. The listing tests take the output
// apart by lines and tabs.
constexpr const char* kExample = QUORL_SOURCE_DIR "/games/examples/lockdoor";
// The built game, named without an extension; the walkthrough and its expected output come from
// the source directory above.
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
  // The search ends after "got:", so the test does not depend on the game's wording.
  EXPECT_NE(r.out.find(expected.string() + ":3: first difference\n  expected: line three\n"
                                           "  got:      "),
            std::string::npos)
      << r.out;
  // An output that stops early: the end is named.
  auto longer = dir.Write("longer.txt", "\n\n" + std::string(5000, 'x') + "\n");
  auto shorter = testing::RunProgram(QUORL_BUILD_BINARY,
                                     {"--test", kGame, walk.string(), longer.string()}, "");
  EXPECT_EQ(shorter.status, 1);
}

TEST(WalkthroughTest, AMissingFileIsNamed) {
  auto r = testing::RunProgram(
      QUORL_BUILD_BINARY,
      {"--test", kGame, "/nonexistent/walk.txt", std::string(kExample) + "/expected.txt"}, "");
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
  // The newline in front ties LOOK to the start of a line. The dash fills the column in which
  // UNLOCK lists what it takes.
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
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 4) << line;
    // The meaning after the last tab must not be empty. Without a tab, npos + 1 wraps to 0 and
    // this check would pass, so the count of four tabs has to catch such a line.
    EXPECT_LT(last_tab + 1, line.size()) << line;
  }
  EXPECT_EQ(token_count, 172);
}

}  // namespace
}  // namespace quorl
