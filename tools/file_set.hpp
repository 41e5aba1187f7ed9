// Reading a built file set for the tools that look at a game from outside.
#pragma once

#include <string>

#include "format/game_data.hpp"

namespace quorl {

// Reads the file set of base in dir (changing into dir) and checks that its text blocks lie
// inside the description file. Throws GameFileError.
GameData ReadFileSet(const std::string& dir, const std::string& base);

}  // namespace quorl
