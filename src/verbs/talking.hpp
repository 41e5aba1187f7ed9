// TELL and ASK: the built-in answers to conversation.
#pragma once

#include <string>

#include "world/game.hpp"

namespace quorl {

void DoTell(Game& g, const std::string& noun, const std::string& object);
void DoAsk(Game& g, const std::string& noun, const std::string& object);

}  // namespace quorl
