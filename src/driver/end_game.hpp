// The last steps of the program.
#pragma once

#include "world/game.hpp"

namespace quorl {

// The score report, then the description file is closed and the cursor restored.
void EndGame(Game& g);

}  // namespace quorl
