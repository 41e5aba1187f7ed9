// Putting things into containers, and under, on, beside, behind, near, by or with others.
#pragma once

#include <string>

#include "world/game.hpp"

namespace quorl {

void DoPut(Game& g, const std::string& noun, const std::string& preposition,
           const std::string& object);

}  // namespace quorl
