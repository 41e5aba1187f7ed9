// The long texts of a game: read from the description file at random, unscrambled, filled in
// with counters, variables and the words of the sentence, and shown with paging.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "world/game.hpp"

namespace quorl {

// Shows text block (kind, n), or the thing's short description or "Sorry, I can't describe
// that." when there is none; then the contents of an open noun.
void ShowText(Game& g, std::string_view kind, int n);

// The adjective of a noun or creature in lower case; empty for none.
std::string AdjectiveOf(const Game& g, int n);

// The #VAR, #CTR and $ markers of one line, substituted.
void SubstituteMarkers(Game& g, std::string& line);

}  // namespace quorl
