// The end of the game.
#include "driver/end_game.hpp"

#include "world/score.hpp"

namespace quorl {

void EndGame(Session& g) {
  // The full screen's last prompt came after the report, which is not shown twice.
  if (!g.session.end_shown) ShowScoreReport(g);
  g.DescriptionFile.reset();
  g.screen.RestoreCursor();
}

}  // namespace quorl
