// Asking which of several like-named things the player means.
#pragma once

#include "world/game.hpp"

namespace quorl {

enum class Doubt { Noun, Object };

// Asks the player to choose among the candidates of the last lookup by adjective; settles the
// noun or object number, or rejects the sentence.
void Disambiguate(Game& g, Doubt which);

}  // namespace quorl
