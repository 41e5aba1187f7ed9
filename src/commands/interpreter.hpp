// The game's custom commands: one scan over the commands filed under a key, matching each
// against the sentence and running its condition and action tokens.
#pragma once

#include <cstdint>
#include <string>

#include "format/cmd_tokens.hpp"
#include "world/game.hpp"

namespace quorl {

// One scan. The words may be rewritten by a redirection. Reads and may change Addressee,
// NounNumber, ObjectNumber, CommandPending and the world.
void ScanCustomCommands(Game& g, std::string& verb, std::string& noun, std::string& object);

// The three scans of an accepted sentence: the every-turn commands, the commands for a sentence
// addressed to someone, and the sentence's own.
void RunCustomCommandScans(Game& g);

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

// The truth of one condition token. It changes nothing, except that ASK_YES and ASK_NO ask
// the player and CHANCE and VAR_BELOW_RANDOM draw a random number.
bool EvaluateCondition(Game& g, ConditionCode code, int16_t p1, int16_t p2);

// "Please answer Yes or No: " and the first character of the answer in upper case (a blank
// for an empty answer).
char AskYesNo(Game& g);

enum class ActionOutcome {
  Go,           // the next token is carried out
  NextCommand,  // this command ends; the scan goes on
  EndScan,      // the scan ends; the built-in verb still runs
  Finished,     // the scan ends and the built-in verb does not run
  Redirect,     // the scan goes on under another key
};

ActionOutcome CarryOutAction(Game& g, ActionCode code, int16_t p1, int16_t p2, ScanContext& scan);

}  // namespace quorl
