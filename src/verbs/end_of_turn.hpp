// The end of every accepted command: the counters tick.
#pragma once

#include "world/game.hpp"

namespace quorl {

void EndOfTurn(Game& g);

}  // namespace quorl
