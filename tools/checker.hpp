// The checker of what a game means: one walk over a world, with its checks by what they check.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "check_places.hpp"
#include "findings.hpp"
#include "format/cmd_tokens.hpp"
#include "format/game_data.hpp"

namespace quorl::checking {

inline std::string Str(int n) {
  return std::to_string(n);
}

inline std::string Quoted(const std::string& s) {
  return "\"" + s + "\"";
}

inline std::vector<std::string> Words(const std::string& list) {
  std::vector<std::string> words;
  std::istringstream in(list);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

inline bool IsEmptySlot(const std::string& name) {
  return name == "none";
}

// The checks of one world; each adds what it finds to the findings of the walk.
class Checker {
 public:
  Checker(const GameData& w, const Places& places) : w_(w), at_(places) {}

  // Every check, in the order of the report (checker.cpp).
  Findings Run();

 private:
  void Error(const std::string& where, const std::string& problem) {
    found_.push_back({Severity::Error, where, problem});
  }
  void Warning(const std::string& where, const std::string& problem) {
    found_.push_back({Severity::Warning, where, problem});
  }

  bool RoomExists(int n) const { return w_.IsRoom(n) && !IsEmptySlot(w_.RoomRec(n).name); }
  bool NounExists(int n) const { return w_.IsNoun(n) && !IsEmptySlot(w_.NounRec(n).name); }
  bool CreatureExists(int n) const {
    return w_.IsCreature(n) && !IsEmptySlot(w_.CreatureRec(n).name);
  }
  bool ThingExists(int n) const { return NounExists(n) || CreatureExists(n); }
  bool MessageExists(int m) const {
    return m >= 1 && m <= kMessageCount && w_.refs.At(TextKind::Message, m).first > 0;
  }
  bool QuestionExists(int q) const {
    return q >= 1 && q <= kQuestionCount && w_.Questions[static_cast<std::size_t>(q)] != "NONE";
  }
  bool LocationExists(int n) const {
    return n == LOC_NOWHERE || n == LOC_CARRIED || n == LOC_WORN || RoomExists(n) || ThingExists(n);
  }

  // "room 7 (Cellar)", "noun 203 (CAN)".
  std::string Named(int n) const {
    std::string kind = w_.IsRoom(n) ? "room" : w_.IsNoun(n) ? "noun" : "creature";
    return kind + " " + Str(n) + " (" + w_.NameOf(n) + ")";
  }

  enum class Kind { Room, Noun, Creature, Thing, Message, Question, Location };

  // --- Shared by the checks (checker.cpp) ---

  // The numbers that would have been valid, for a reference to nothing: " (the rooms are 2
  // to 5 and 7)".
  std::string Valid(Kind kind) const;

  // The words a command's verb may be: ANY and the verb names.
  static std::vector<std::string> VerbWords();

  // The nearest things' names to a word, found once for each word: a game may name the same
  // missing thing in thousands of commands.
  const std::string& ThingHint(const std::string& word) const;

  // Made once: a game may name a missing thing in thousands of commands.
  const std::vector<std::string>& ThingNames() const;

  // --- Words the player types (check_words.cpp) ---

  // One word of the parser's characters, in capitals; problem is empty when it is.
  static std::string WordProblem(const std::string& word);

  void CheckWord(const std::string& where, const std::string& what, const std::string& word);

  // A list of words, each with a blank before and after it.
  void CheckWordList(const std::string& where, const std::string& what, const std::string& list);

  void CheckVerbSynonyms();
  void CheckQuestions();

  // --- The header and the rooms (check_rooms.cpp) ---

  void CheckHeader();
  void CheckRoom(int n);

  // --- Nouns and creatures (check_things.cpp) ---

  void CheckNameAndSynonyms(int n, const std::string& name, const std::string& adjective,
                            bool has_synonyms, const std::string& synonyms);
  void CheckNoun(int n);
  void CheckCreature(int n);

  // The noun through which n's chain of containers comes back to n (n itself when n is its
  // own container), or 0.
  int ContainerCycle(int n) const;

  // A noun the player is meant to take must be light and small enough to carry, and must fit
  // into the container it starts in (a noun fits only into a bigger one).
  void CheckBulk(int n);

  // Two nouns or creatures of one name and adjective: whichever the player names, the parser
  // takes the same one.
  void CheckAlike();

  // --- Custom commands (check_commands.cpp) ---

  // Words a command's noun or object may hold besides the name of a thing.
  static bool IsSpecialWord(const std::string& w);

  // A command's noun or object word is compared with the name of the thing the player meant.
  void CheckThingWord(const std::string& where, const std::string& what, const std::string& word);

  void CheckParam(const std::string& where, std::string_view token, int p, ParamKind kind,
                  int value);

  // Calls f(info, parameters) for every token of a command until its list ends.
  template <class F>
  static void ForEachToken(const CmdEntry& e, F f) {
    const auto& t = e.cmd_tokens;
    for (std::size_t k = 0; k < t.size();) {
      int code = static_cast<uint16_t>(t[k]) & 0xFF;
      const TokenInfo* info = TokenByCode(code);
      int params = info ? info->params : 0;
      int p1 = k + 1 < t.size() ? t[k + 1] : 0;
      int p2 = k + 2 < t.size() ? t[k + 2] : 0;
      if (t[k] == 0 && p1 == 0) return;  // the zero slots after the last token
      f(info, t[k], std::array<int, 2>{p1, p2});
      k += 1 + static_cast<std::size_t>(params);
    }
  }

  void CheckCommand(int i);
  void CheckIndex();

  // --- Reach (check_reach.cpp) ---

  void CheckReach();
  void CheckTreasureRoom();

  const GameData& w_;
  const Places& at_;
  Findings found_;
  mutable std::optional<std::vector<std::string>> thing_names_;
  mutable std::map<std::string, std::string> thing_hints_;
};

}  // namespace quorl::checking
