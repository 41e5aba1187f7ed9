// All mutable state of a game in play besides the records, under the names the game's rules
// use for them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace quorl {

inline constexpr int kFlagCount = 256;
inline constexpr int kCounterCount = 26;

// The numbers and yes/no values, apart from the texts: plain bytes without gaps, so that the
// undo levels can compare and keep them as bytes.
struct GameValues {
  int16_t CurrentRoom = 0;
  // The room of the last look-around; any other value makes the next one a new arrival.
  int16_t PreviousRoom = 1000;
  int16_t LifeNumber = 1;
  int16_t TurnCount = 0;
  int16_t SaveCount = 0;
  int16_t RestoreCount = 0;
  int16_t AwardedPoints = 0;
  int16_t CarriedCount = 0;
  int16_t WornCount = 0;
  bool Verbose = true;
  bool PlayerDead = false;
  bool GameWon = false;
  bool GameEnded = false;
  std::array<bool, kFlagCount> Flags{};
  std::array<int16_t, kCounterCount> Counters{};
  std::array<int16_t, kCounterCount> Variables{};

  // The last number given to a number question, and whether the last answer to a question
  // matched (the custom commands ask them).
  int16_t NumberEntered = 0;
  bool AnswerMatched = false;

  // Start-up and turn-loop state.
  bool FirstTurnPending = true;
  bool PlayStarted = false;
  // The player quit the game (QUIT confirmed): the game is over, as after a death or a win.
  // Beside the end flags, so that going back and forth over a quit brings it back. It also
  // fills the last 16-bit word, so that the values have no padding.
  bool GameQuit = false;

  bool operator==(const GameValues&) const = default;
};
static_assert(std::has_unique_object_representations_v<GameValues>,
              "the values have no gaps between them");

// Whether the byte at in the GameValues is a yes/no value: the undo levels and the autosave
// take nothing there but 0 and 1. A new yes/no value of the GameValues joins this list.
constexpr bool IsGameValuesYesNo(std::size_t at) {
  constexpr std::size_t kYesNo[] = {
      offsetof(GameValues, Verbose),       offsetof(GameValues, PlayerDead),
      offsetof(GameValues, GameWon),       offsetof(GameValues, GameEnded),
      offsetof(GameValues, AnswerMatched), offsetof(GameValues, FirstTurnPending),
      offsetof(GameValues, PlayStarted),   offsetof(GameValues, GameQuit)};
  constexpr std::size_t kFlags = offsetof(GameValues, Flags);
  if (at >= kFlags && at < kFlags + kFlagCount) return true;
  for (std::size_t yes_no : kYesNo)
    if (at == yes_no) return true;
  return false;
}

struct GameState : GameValues {
  // What AGAIN repeats.
  std::string PreviousCommand = " ";

  bool operator==(const GameState&) const = default;
};

// What the player typed, as the sentence analysis leaves it for the rest of the turn.
struct SentenceState {
  std::string SentenceVerb;
  std::string SentenceNoun;
  std::string SentencePrep;
  std::string SentenceObject;
  int16_t NounNumber = 0;
  int16_t ObjectNumber = 0;
  std::string NounAdjective;
  std::string ObjectAdjective;
  // The adjective typed for the word being looked up.
  std::string LookupAdjective;
  bool ParseFailed = false;
  std::string TypedVerb = " ";
  int16_t Addressee = 0;
  std::string AddresseeName;
  bool CommandPending = false;
  // The noun word and adjective of the last sentence whose noun was no pronoun.
  std::string PronounReferent;
  std::string PronounAdjective;
};

// The line being run by the turn loop.
struct TurnState {
  std::string InputLine;       // the line read, later the rest still to run
  std::string CurrentCommand;  // the part run now
  bool MorePartsPending = false;
  bool LineWasSplit = false;
  std::string PreviousVerb = " ";
  bool FirstTurn = false;
  int16_t DisplayedScore = 0;
  int16_t SavedAddressee = 0;
};

// What the last name lookup found when a word named several things at hand.
struct Candidate {
  int16_t number = 0;
  std::string adjective;
  std::string name;
};

struct Disambiguation {
  bool NameAmbiguous = false;
  int16_t CandidateCount = 0;
  std::array<Candidate, 6> Candidates;  // 1 to 5
};

}  // namespace quorl
