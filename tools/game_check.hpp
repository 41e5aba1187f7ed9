// The checks of what a game means: references to things that are not there, words that the
// player can never type, rooms nobody reaches, commands that never fire.
#pragma once

#include <string>

#include "check_places.hpp"
#include "findings.hpp"
#include "format/game_data.hpp"

namespace quorl {

struct GameSource;

// Every check on a world.
Findings CheckWorld(const GameData& world, const Places& places);

// The checks of a source: its own findings (words put in capitals), a missing [game] section,
// then CheckWorld.
Findings CheckSource(const GameSource& source);

// Reads the file set of base in dir and checks it; a file that cannot be read at all is an
// error of its own.
Findings CheckGameFiles(const std::string& dir, const std::string& base);

}  // namespace quorl
