// The game's words at hand for the player: the words a Tab completes at the prompt and the
// page suggests. Only words the player may know: the built-in verbs and their abbreviations,
// the game's verb synonyms (not its magic words), the directions and prepositions, and the
// names and adjectives of the things he has seen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "world/game.hpp"

namespace quorl {

// Every such word once, in upper case, in alphabetical order.
std::vector<std::string> KnownWords(const Game& g);
// Those of them that begin with the prefix (in any case) and are longer than it.
std::vector<std::string> Completions(const Game& g, std::string_view prefix);
// The longest beginning that all the words share.
std::string CommonBeginning(const std::vector<std::string>& words);

}  // namespace quorl
