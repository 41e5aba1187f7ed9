// The two steps in front of every built-in verb: the presence check and the dispatch table.
#pragma once

#include <string>

#include "world/game.hpp"

namespace quorl {

// Leaves CommandPending set only when the noun and the object are at hand (or name no thing).
void CheckPresence(Game& g, const std::string& noun, const std::string& object);

// Calls the handler of the verb, at most one.
void DispatchVerb(Game& g, const std::string& verb, const std::string& noun,
                  const std::string& preposition, const std::string& object);

}  // namespace quorl
