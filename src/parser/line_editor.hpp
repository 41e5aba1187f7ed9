// Reading a line typed by the player: the echo, the upper-case buffer, the single keys that
// stand for whole commands, and the key help screen.
#pragma once

#include <string>

#include "world/game.hpp"

namespace quorl {

// Reads one line of at most 80 characters, in upper case. At the main prompt (while
// g.FunctionKeysActive) the function and cursor keys are commands.
std::string ReadInputLine(Game& g);

// The key help screen, then the pause.
void ExplainKeys(Game& g);

// The command a function or cursor key stands for (by its scan code), or nothing.
const char* ShortcutText(int scan_code);

}  // namespace quorl
