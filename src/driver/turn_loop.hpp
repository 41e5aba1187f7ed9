// The turn loop: the status line, the prompt, the whole-line commands, and each sentence of
// a line run as one turn.
#pragma once

#include <string>
#include <string_view>

#include "driver/session.hpp"

namespace quorl {

// Runs until the game is over.
void TurnLoop(Session& g);
// Runs one line as read at the prompt: its normalisation, a whole-line command or each of its
// sentences as a turn.
void RunInputLine(Session& g, std::string line);
// The game is over: quit, the player dead, the game won or ended.
bool GameIsOver(const Game& g);
// Draws row 1: the room's name, the score shown and the turn count.
void DrawStatusLine(Game& g);
// The 80 cells of the status line.
std::string StatusLineCells(const Game& g);
// The main prompt.
inline constexpr std::string_view kMainPrompt = "What Now? ";

// Whether a line of a transcript is a status line as StatusLineCells makes it (its blanks at
// the end cut).
bool IsStatusLineText(std::string_view line);

}  // namespace quorl
