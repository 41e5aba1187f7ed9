// Writing a game's file set back as a source that the builder accepts.
#pragma once

#include <string>

namespace quorl {

// Reads the file set of base (a name without extension) in dir and returns it as a game
// source. Throws GameFileError when a file is missing or broken.
std::string DumpGame(const std::string& dir, const std::string& base);

}  // namespace quorl
