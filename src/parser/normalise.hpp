// The steps every command line goes through: its phrases, its addressee, and its parts.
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

// Splits the next sentence off the line at its first " THEN " or " AND ": CurrentCommand
// becomes what stands before it, and InputLine what follows the five characters from the
// blank before the word (so a THEN leaves its second blank in front of the rest). A line
// without either becomes CurrentCommand whole, with MorePartsPending cleared.
void TakeNextPart(TurnState& t);

}  // namespace quorl
