// QUIT: the player is asked to confirm.
#pragma once

#include "world/game.hpp"

namespace quorl {

// Keeps the verb QUIT when the player confirms; otherwise the verb becomes a word that is no
// verb, so that the turn loop goes on.
void ConfirmQuit(Game& g);

}  // namespace quorl
