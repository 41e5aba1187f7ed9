// The game's custom commands: one scan over the commands filed under a key, matching each
// against the sentence and running its condition and action tokens.
#pragma once

#include <string>

#include "world/game.hpp"

namespace quorl {

// One scan. The words may be rewritten by a redirection. Reads and may change Addressee,
// NounNumber, ObjectNumber, CommandPending and the world.
void ScanCustomCommands(Game& g, std::string& verb, std::string& noun, std::string& object);

// The three scans of an accepted sentence: the every-turn commands, the commands for a sentence
// addressed to someone, and the sentence's own.
void RunCustomCommandScans(Game& g);

// "Please answer Yes or No: " and the first character of the answer in upper case (a blank
// for an empty answer).
char AskYesNo(Game& g);

}  // namespace quorl
