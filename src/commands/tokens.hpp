// Carrying out one condition or action token of a custom command.
#pragma once

#include <cstdint>
#include <string>

#include "world/game.hpp"

namespace quorl {

// What the scan is working on: its own words (the every-turn scan's are ANY) and the command.
struct ScanContext {
  std::string& verb;
  std::string& noun;
  std::string& object;
  int command;  // the entry number, for messages
};

// An index of the flags (size 256) or of the counters and variables (size 26).
inline bool InRange(int index, int size) {
  return index >= 0 && index < size;
}

bool EvaluateCondition(Game& g, int code, int16_t p1, int16_t p2);

enum class ActionOutcome {
  Go,           // the next token is carried out
  NextCommand,  // this command ends; the scan goes on
  EndScan,      // the scan ends; the built-in verb still runs
  Finished,     // the scan ends and the built-in verb does not run
  Redirect,     // the scan goes on under another key
};

ActionOutcome CarryOutAction(Game& g, int code, int16_t p1, int16_t p2, ScanContext& scan);

}  // namespace quorl
