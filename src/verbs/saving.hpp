// SAVE and RESTORE, with the dialogue that picks the directory and the checks that tie a
// saved game to its game.
#pragma once

#include "world/game.hpp"

namespace quorl {

void SaveGame(Game& g);
void RestoreGame(Game& g);
// Lists the saved games of the current directory; false when there are none.
bool ListSavedGames(Game& g);
// The free space of the current directory's disk in thousands of bytes.
double DiskFreeK(Game& g);

}  // namespace quorl
