// The saved-game file NAME.$AV: the changeable part of the game, one value a line. The writer
// and the reader walk the same list of values, in one order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "world/game.hpp"

namespace quorl {

// The name a saved game gives for its game: the base name and ".DAT".
std::string SavedGameName(const Game& g);

// The lines of a saved game of the game as it stands (without line ends).
std::vector<std::string> SavedGameLines(const Game& g);

// Why a saved game cannot be restored, as the player is told.
struct RestoreRefusal {
  std::string message;
};

// Checks the whole saved game and only then puts its values into the game; on a refusal
// nothing changes. counted: RestoreCount becomes the saved value plus one (the game's own
// RESTORE), else the saved value.
std::optional<RestoreRefusal> RestoreSavedGame(Game& g, const std::vector<std::string>& lines,
                                               bool counted = true);

// Why the game's state names what is not there (a current room that is no room, a thing at
// a place that is nothing), as a restore would refuse it; nothing when it is sound.
std::optional<std::string> StateProblem(const Game& g);

}  // namespace quorl
