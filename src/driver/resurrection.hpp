// Bringing a dead player back, as often as the game allows.
#pragma once

#include "world/game.hpp"

namespace quorl {

void OfferResurrection(Game& g);

}  // namespace quorl
