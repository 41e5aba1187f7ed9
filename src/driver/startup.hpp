// Start-up: the game's command line, the file checks, the title screen, loading, the
// introduction and the instructions, up to the first description of the start room.
#pragma once

#include <string>
#include <vector>

#include "driver/session.hpp"

namespace quorl {

// Thrown where start-up stops the program (the usage text, a missing directory or file):
// the exit status, and the one line for standard error that says why (empty for none).
struct StopProgram {
  int status = 0;
  std::string reason;
};

inline constexpr int kExitCannotStart = 1;
inline constexpr int kExitBadCommandLine = 2;

// The positional parameters: the game name and the L and B switches, or the usage text.
void ParseCommandLine(Session& g, const std::vector<std::string>& params);
void CheckGameFiles(Game& g, const std::string& path);
void ShowTitleScreen(Session& g);
void ShowCentred(Game& g, std::string text);
void ApplyColourLine(Game& g, std::string& line);
void OfferInstructions(Game& g);

// The whole start-up, from the command line to the description of the start room, then the
// play.
void GameMain(Session& g, const std::vector<std::string>& params, bool seeded);
// The play of a loaded game: the start room's description, the turns and the score report.
void PlayGame(Session& g);

}  // namespace quorl
