// SAVE and RESTORE, with the dialogue that picks the directory and the checks that tie a
// saved game to its game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "world/game.hpp"

namespace quorl {

// counted: the save or restore is the game's own SAVE or RESTORE, counted in SaveCount or
// RestoreCount (quorl's own /save and /restore are not). SaveGame gives the file written;
// RestoreGame is true when the game was restored.
std::optional<std::string> SaveGame(Game& g, bool counted = true);
bool RestoreGame(Game& g, bool counted = true);
// The lines of a saved-game file in the current directory; nothing when it cannot be read.
std::optional<std::vector<std::string>> ReadSavedGameLines(Game& g, const std::string& name);
// Lists the saved games of the current directory; false when there are none.
bool ListSavedGames(Game& g);
// The free space of the current directory's disk in thousands of bytes.
double DiskFreeK(Game& g);

}  // namespace quorl
