// Loading a game: the start-of-game state, the game files, the description file and the
// introduction.
#pragma once

#include "world/game.hpp"

namespace quorl {

// Clears the game state, reads the file set of g.BaseName from the current directory, opens
// the description file and shows the introduction when the game has one (and intro is asked
// for). Throws GameFileError (naming the file) before anything of the game has changed the
// screen.
void LoadGame(Game& g, bool intro = true);

}  // namespace quorl
