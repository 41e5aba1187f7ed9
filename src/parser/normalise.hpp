// The two steps every command line goes through before it is split into sentences.
#pragma once

#include <string>

#include "world/game.hpp"

namespace quorl {

// Commas and semicolons become AND, runs of blanks one blank, and a few word pairs their
// canonical forms.
void ReplacePhrases(std::string& line);

// Takes a leading creature name (or ANYBODY, EVERYBODY) off the line and records to whom
// the line is addressed.
void TakeAddressee(Game& g, std::string& line);

}  // namespace quorl
