// Telling the player where he is and what is around him: the look-around after each
// sentence and the lists of nouns and creatures.
#pragma once

#include <string_view>

#include "world/game.hpp"

namespace quorl {

void LookAround(Game& g);
// Lists the nouns whose location is exactly loc, at an indentation of two blanks a level,
// with the contents of open nouns right below them.
void ListContents(Game& g, int loc, int level);
void ListCreatures(Game& g, int room);

}  // namespace quorl
