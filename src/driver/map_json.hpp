// The map and the game's words at hand as JSON, for the web page, which draws them itself.
#pragma once

#include <string>

#include "world/game.hpp"

namespace quorl {

// The layout of the map of what the player explored (texts in UTF-8): the rooms with their
// places, the lines between them, and the moves the grid cannot show with the words the text
// window uses for them. With --classic, an empty map.
std::string MapJson(const Game& g);
// The words a Tab would complete to, as an array of upper-case words; empty with --classic.
std::string WordsJson(const Game& g);

}  // namespace quorl
