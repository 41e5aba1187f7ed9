// The last steps of the program.
#pragma once

#include "driver/session.hpp"

namespace quorl {

// The score report, then the description file is closed and the cursor restored.
void EndGame(Session& g);

}  // namespace quorl
