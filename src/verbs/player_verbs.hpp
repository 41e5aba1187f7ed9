// The verbs about the player rather than a thing: inventory, exits, help, waiting and yelling.
#pragma once

#include "world/game.hpp"

namespace quorl {

void DoInventory(Game& g);
void DoListExits(Game& g, int room);
void DoHelp(Game& g);
void DoWait(Game& g);
void DoYell(Game& g);

}  // namespace quorl
