// The end of a turn: the counters that were started tick, the others stay.
#include "verbs/end_of_turn.hpp"

#include <gtest/gtest.h>

#include "support/fixture_game.hpp"
#include "support/test_game.hpp"

namespace quorl {
namespace {

TEST(EndOfTurn, OnlyTheStartedCountersTick) {
  testing::TestGame t;
  t.Load(testing::MinimalSource());
  GameState& s = t.g.state;
  s.Counters[1] = 1;
  s.Counters[2] = 40;
  s.Counters[3] = -2;  // set below 0 by a game: not started
  for (int turn = 1; turn <= 3; ++turn) {
    EndOfTurn(t.g);
    EXPECT_EQ(s.Counters[0], 0);
    EXPECT_EQ(s.Counters[1], 1 + turn);
    EXPECT_EQ(s.Counters[2], 40 + turn);
    EXPECT_EQ(s.Counters[3], -2);
    EXPECT_EQ(s.Counters[25], 0);
  }
}

}  // namespace
}  // namespace quorl
