// The status line as the transcripts hold it: told apart from the game's own lines, so that a
// resumed game's recent transcript is shown without the status lines of its time.
#include <gtest/gtest.h>

#include <string>

#include "driver/turn_loop.hpp"
#include "support/sentences.hpp"
#include "support/test_game.hpp"
#include "support/worlds.hpp"

namespace quorl {
namespace {

TEST(StatusLine, ItsTextInATranscriptIsToldApartFromTheGamesLines) {
  testing::TestGame t;
  testing::StartPlaying(
      t, std::string("[game]\nname = \"STATUS\"\nstart_room = 2\n") + testing::kHallAndGarden);
  for (int16_t moves : {0, 7, 1234}) {
    t.g.state.TurnCount = moves;
    std::string line = StatusLineCells(t.g);
    line.erase(line.find_last_not_of(' ') + 1);
    EXPECT_TRUE(IsStatusLineText(line)) << line;
  }
  std::string status = StatusLineCells(t.g);
  const std::string lines[] = {
      "",
      "A hall.",
      "  SCORE: 5  MOVE: 7",
      status.substr(0, 60),
      status.substr(0, 72) + "many",
      "Hall" + status.substr(4),
  };
  for (const std::string& line : lines) EXPECT_FALSE(IsStatusLineText(line)) << line;
}

}  // namespace
}  // namespace quorl
