// The score, the possible maximum and the score report.
#pragma once

#include <cstdint>

#include "world/game.hpp"

namespace quorl {

int16_t ComputeScore(const Game& g);
// The declared maximum when the game gives one, else all points of the non-empty slots.
int16_t PossibleScore(const Game& g);
void ShowScoreReport(Game& g);

}  // namespace quorl
