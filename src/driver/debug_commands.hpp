// The author's whole-line commands that fetch and move things and list the world, and the
// order form.
#pragma once

#include <string>

#include "world/game.hpp"

namespace quorl {

bool IsDebugCommand(const std::string& line);
void DoDebugCommand(Game& g, const std::string& line);
void PrintOrderForm(Game& g);

}  // namespace quorl
