// Small games for tests, built from a TOML source text with the game builder.
#pragma once

#include <string>

#include "support/temp_dir.hpp"

namespace quorl::testing {

// Builds the source into dir (under subdir when given) and returns the path of the game as
// the command line names it (the directory and the base name).
std::string BuildFixture(const TempDir& dir, const std::string& toml,
                         const std::string& subdir = "");

// The smallest game that runs: one room.
std::string MinimalSource(const std::string& extra = "");

}  // namespace quorl::testing
