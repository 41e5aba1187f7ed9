// The "/" commands at the main prompt: quorl's own commands beside the game's, which take no
// turn and never reach the game's parser, and the undo levels recorded around each line.
#pragma once

#include <string>

#include "driver/session.hpp"

namespace quorl {

// The line, as typed, begins with "/": one of quorl's own commands (never with --classic).
bool IsSlashCommand(const Game& g, const std::string& as_typed);
// Runs a "/" command and writes its confirmation or its refusal.
void RunSlashCommand(Session& g, const std::string& as_typed);

// Runs a line for the game; when it changed anything, the state before it becomes an undo
// level.
void RunLineWithUndo(Session& g, const std::string& line);

// When the game has ended in the full screen: one last prompt that offers /undo and /restore.
// True when the player went back and the game goes on.
bool OfferLastChance(Session& g);

// Starts the game from a saved game named on the command line; false when it was refused.
bool RestoreAtStart(Session& g, const std::string& path);
// Starts the transcript file (a path as the player gives it); false when it cannot be
// created. announce: write the confirmation or the refusal.
bool StartTranscript(Session& g, const std::string& path, bool announce);
// Writes what the transcript still holds and closes it.
void FinishTranscript(Session& g);

}  // namespace quorl
