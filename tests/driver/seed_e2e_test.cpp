// A seeded session replays exactly: the game's chances come out the same every time.
#include <gtest/gtest.h>

#include "support/fixture_game.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace quorl {
namespace {

// Plays one scripted session three times and compares the whole output. Each WAIT prints "Heads."
// when CHANCE 50 passes and otherwise falls through to the second command, "Tails.".
TEST(Seed, TheSameSeedReplaysTheSameSession) {
  testing::TempDir dir;
  std::string game = testing::BuildFixture(dir, testing::MinimalSource() + R"(
[messages]
1 = "Heads."
2 = "Tails."
[[commands]]
verb = "WAIT"
tokens = "CHANCE 50 MESSAGE 1 DONE"
[[commands]]
verb = "WAIT"
tokens = "MESSAGE 2 DONE"
)");
  std::string waits;
  // Forty even chances leave two different seeds practically no room to agree by luck, and make
  // both messages appear.
  for (int i = 0; i < 40; ++i) waits += "wait\n";
  auto first = testing::RunQuorlPlain({"--seed", "7", game}, waits);
  auto again = testing::RunQuorlPlain({"--seed=7", game}, waits);
  auto other = testing::RunQuorlPlain({"--seed", "8", game}, waits);
  EXPECT_EQ(first.out, again.out);
  EXPECT_NE(first.out, other.out);
  EXPECT_NE(first.out.find("Heads."), std::string::npos);
  EXPECT_NE(first.out.find("Tails."), std::string::npos);
}

}  // namespace
}  // namespace quorl
