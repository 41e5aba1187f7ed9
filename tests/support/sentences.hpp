// Running command lines in a test game as the turn loop runs them, and reading the replies.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/test_game.hpp"

namespace quorl::testing {

// Loads the game, marks play as started and describes the start room, as start-up does.
void StartPlaying(TestGame& t, const std::string& toml);
// Runs one line and returns what it wrote.
std::string Say(TestGame& t, const std::string& line);
// Types a line at the main prompt as the turn loop runs it (a "/" line as quorl's own command,
// any other with its undo level) and returns what it wrote.
std::string Type(TestGame& t, const std::string& typed);

// A line to try in a fresh game: the lines before it are run first; what the last one writes
// after its blank line is compared with the reply, and the state is checked after it.
struct SentenceCase {
  std::vector<std::string> lines;
  std::string reply;
  std::function<void(Game&)> check = nullptr;
};

// Runs each case in a game of its own, built from the source.
void RunSentenceCases(const std::string& toml, const std::vector<SentenceCase>& cases);

}  // namespace quorl::testing
