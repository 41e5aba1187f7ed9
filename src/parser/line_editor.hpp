// Reading a line typed by the player: the echo, the upper-case buffer, the single keys that
// stand for whole commands, and the key help screen.
#pragma once

#include <deque>
#include <string>

#include "world/game.hpp"

namespace quorl {

// Reads one line of at most 80 characters, in upper case. At the main prompt (while
// g.FunctionKeysActive) the function and cursor keys are commands.
std::string ReadInputLine(Game& g);

// A line read at the main prompt.
struct CommandLine {
  std::string line;       // in upper case, as the game gets it
  std::string as_typed;   // as typed, for the "/" commands
  bool quit_key = false;  // Ctrl-D on an empty line
};

inline constexpr uint8_t kCtrlD = 4;
inline constexpr uint8_t kTab = 9;
inline constexpr uint8_t kCtrlN = 14;
inline constexpr uint8_t kCtrlP = 16;
inline constexpr uint8_t kCtrlU = 21;
inline constexpr uint8_t kCtrlW = 23;

// The lines typed at the main prompt, as typed, the oldest first: the newest 100.
using CommandHistory = std::deque<std::string>;
inline constexpr std::size_t kHistoryLines = 100;

// ReadInputLine for the main prompt. Unless g.extras is off it adds the keys of the command
// history (Ctrl-P, Ctrl-N), Ctrl-U (empty the line), Ctrl-W (delete a word) and Ctrl-D (on an
// empty line), and reads a line that begins with "/" as typed: echoed in its own case, with
// "?", "+" and "-" as plain characters. Lines ended by Return go into the history. At the
// main prompt Tab completes the word before the cursor from the game's words at hand, and a
// second Tab lists the choices.
CommandLine ReadCommandLine(Game& g, CommandHistory& history);

// The key help screen, then the pause.
void ExplainKeys(Game& g);

}  // namespace quorl
