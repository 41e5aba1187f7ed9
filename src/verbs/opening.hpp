// Opening, closing, locking and unlocking things and the room's door.
#pragma once

#include <string>

#include "world/game.hpp"

namespace quorl {

void DoOpen(Game& g, const std::string& noun, const std::string& preposition,
            const std::string& object);
void DoClose(Game& g, const std::string& noun);
void DoLock(Game& g, const std::string& noun, const std::string& preposition,
            const std::string& object);
void DoUnlock(Game& g, const std::string& noun, const std::string& preposition,
              const std::string& object);

}  // namespace quorl
