// The end of every accepted command: the counters tick and the hostile creatures act.
#pragma once

#include "world/game.hpp"

namespace quorl {

void EndOfTurn(Game& g);

}  // namespace quorl
