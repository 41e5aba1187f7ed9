// The command line: our options (GNU style, before the game name) and the game's own
// positional parameters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorl {

struct Options {
  bool plain = false;
  bool no_delay = false;
  bool mono = false;
  std::optional<uint32_t> seed;
  std::string printer;      // empty: NAME.PRN in the game's directory
  bool printer_pc = false;  // the printer copy in the PC's own bytes
  // Only what the original player did: no "/" commands, undo, history or scrolling.
  bool classic = false;
  // The game in progress kept by itself: resumed without asking, or not at all.
  bool resume = false;
  bool no_resume = false;
  std::string restore;                  // a saved game to start from
  std::string transcript;               // a file for everything shown and typed
  std::vector<std::string> positional;  // NAME and the switches
};

enum class OptionsOutcome { Run, Help, Version, Error };

struct ParsedOptions {
  OptionsOutcome outcome = OptionsOutcome::Run;
  Options options;
  std::string error;  // the one-line error of an unknown or incomplete option
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);

std::string UsageLine();
std::string HelpText();

}  // namespace quorl
