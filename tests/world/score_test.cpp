// The score: points awarded, rooms seen, and the things that count where they are.
#include "world/score.hpp"

#include <gtest/gtest.h>

#include "support/test_game.hpp"
#include "world/location.hpp"

namespace quorl {
namespace {

using testing::TestGame;

// The treasure room is 3; the gem scores there, the ring only at hand.
const char* kTreasures = R"(
[game]
start_room = 2
treasure_room = 3
[rooms.2]
name = "Hall"
[rooms.3]
name = "Vault"
[nouns.200]
name = "GEM"
location = 3
points = 10
[nouns.201]
name = "RING"
location = 1
points = 4
)";

TEST(Score, ANounInTheTreasureRoomScoresWhereverThePlayerIs) {
  TestGame t;
  t.Load(kTreasures);
  Game& g = t.g;
  g.state.AwardedPoints = 1;
  EXPECT_EQ(ComputeScore(g), 1 + 10 + 4);
  g.state.CurrentRoom = 3;
  EXPECT_EQ(ComputeScore(g), 1 + 10 + 4);
  g.state.CurrentRoom = 2;  // the player has left the treasure room
  EXPECT_EQ(ComputeScore(g), 1 + 10 + 4);
  MoveThing(g, 201, 3);  // the ring laid down in the treasure room still counts
  EXPECT_EQ(ComputeScore(g), 1 + 10 + 4);
  MoveThing(g, 200, 2);  // the gem taken out, lying in the hall with the player
  EXPECT_EQ(ComputeScore(g), 1 + 10 + 4);
  g.state.CurrentRoom = 3;  // and left behind there
  EXPECT_EQ(ComputeScore(g), 1 + 4);
}

}  // namespace
}  // namespace quorl
