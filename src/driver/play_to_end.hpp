// The game played from its start-up to its end, and how it stopped: the part of running the
// program that the terminal's and the web page's entries share.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "driver/session.hpp"

namespace quorl {

struct PlayOutcome {
  int status = 0;           // the program's exit status
  std::string stop_reason;  // why start-up stopped the program (empty for no reason to give)
  std::optional<std::string> file_error;  // the loader's message for a game file it refused
};

// Runs the game (GameMain with these parameters) to its end: the input running out ends it
// with the score report. Then the cursor is restored and the console flushed.
PlayOutcome PlayToEnd(Session& g, const std::vector<std::string>& params, bool seeded);

}  // namespace quorl
