// Writing a game's file set back as a source that the builder accepts.
#pragma once

#include <string>

#include "platform/files.hpp"

namespace quorl {

// Reads the file set of base (a name without extension) in dir and returns it as a game
// source. Throws GameFileError when a file is missing or broken.
std::string DumpGame(const std::string& dir, const std::string& base);
// The same, of the file set in the current directory of files.
std::string DumpGame(Files& files, const std::string& base);

}  // namespace quorl
