// The end of the game.
#include "driver/end_game.hpp"

#include "world/score.hpp"

namespace quorl {

void EndGame(Game& g) {
  ShowScoreReport(g);
  g.DescriptionFile.reset();
  g.screen.RestoreCursor();
}

}  // namespace quorl
