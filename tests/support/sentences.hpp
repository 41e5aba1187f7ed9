// Running command lines in a test game as the turn loop runs them, and reading the replies.
#pragma once

#include <string>

#include "support/test_game.hpp"

namespace quorl::testing {

// Loads the game, marks play as started and describes the start room, as start-up does.
void StartPlaying(TestGame& t, const std::string& toml);
// Runs one line and returns what it wrote.
std::string Say(TestGame& t, const std::string& line);

}  // namespace quorl::testing
