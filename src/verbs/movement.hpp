// Moving the player: the twelve directions, the special passage and the magic word.
#pragma once

#include <string>

#include "world/game.hpp"

namespace quorl {

void DoGo(Game& g, const std::string& direction);
// The move through the current room's special passage into room (a valid room number).
void UseSpecialPassage(Game& g, int room);
void DoMagicWord(Game& g);
// The noun opens the current room's special passage and lies in the room or is carried.
bool PassageRule(const Game& g, int n);

// The position of a direction in a room's exits; -1 for SPECIAL and other words.
int ExitIndex(const std::string& direction);

}  // namespace quorl
