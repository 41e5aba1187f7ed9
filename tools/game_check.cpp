// The checks of what a game means.
#include "game_check.hpp"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "file_set.hpp"
#include "format/cmd_tokens.hpp"
#include "format/game_files.hpp"
#include "format/header_file.hpp"
#include "format/verb_names.hpp"
#include "game_source.hpp"
#include "near_names.hpp"
#include "text/text.hpp"

namespace quorl {

namespace {

constexpr int kAnybody = 106;
constexpr int kEverybody = 107;
// The scan of one key tests no entry after this one.
constexpr int kLastScannedEntry = 400;

std::string Str(int n) {
  return std::to_string(n);
}

std::string Quoted(const std::string& s) {
  return "\"" + s + "\"";
}

std::vector<std::string> Words(const std::string& list) {
  std::vector<std::string> words;
  std::istringstream in(list);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

bool IsEmptySlot(const std::string& name) {
  return name == "none";
}

class Checker {
 public:
  Checker(const GameData& w, const Places& places) : w_(w), at_(places) {}

  Findings Run() {
    CheckHeader();
    for (int n = kFirstRoom; n <= w_.LastRoom; ++n)
      if (RoomExists(n)) CheckRoom(n);
    for (int n = kFirstNoun; n <= w_.LastNoun; ++n)
      if (NounExists(n)) CheckNoun(n);
    for (int n = kFirstCreature; n <= w_.LastCreature; ++n)
      if (CreatureExists(n)) CheckCreature(n);
    CheckAlike();
    CheckVerbSynonyms();
    CheckQuestions();
    for (int i = 1; i <= static_cast<int>(w_.commands.size()); ++i) CheckCommand(i);
    CheckIndex();
    CheckReach();
    CheckTreasureRoom();
    return std::move(found_);
  }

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

  // The numbers that would have been valid, for a reference to nothing: " (the rooms are 2
  // to 5 and 7)".
  std::string Valid(Kind kind) const {
    std::vector<int> numbers;
    const char* what = "";
    auto add = [&](int low, int high, auto exists) {
      for (int n = low; n <= high; ++n)
        if (exists(n)) numbers.push_back(n);
    };
    switch (kind) {
      case Kind::Room:
        what = "rooms";
        add(kFirstRoom, w_.LastRoom, [&](int n) { return RoomExists(n); });
        break;
      case Kind::Noun:
        what = "nouns";
        add(kFirstNoun, w_.LastNoun, [&](int n) { return NounExists(n); });
        break;
      case Kind::Creature:
        what = "creatures";
        add(kFirstCreature, w_.LastCreature, [&](int n) { return CreatureExists(n); });
        break;
      case Kind::Thing:
        what = "nouns and creatures";
        add(kFirstNoun, w_.LastNoun, [&](int n) { return NounExists(n); });
        add(kFirstCreature, w_.LastCreature, [&](int n) { return CreatureExists(n); });
        break;
      case Kind::Message:
        what = "messages with a text";
        add(1, kMessageCount, [&](int n) { return MessageExists(n); });
        break;
      case Kind::Question:
        what = "questions";
        add(1, kQuestionCount, [&](int n) { return QuestionExists(n); });
        break;
      case Kind::Location:
        // 0 nowhere, 1 carried, 1000 worn, a room, a noun or a creature.
        what = "locations";
        add(kFirstRoom, w_.LastRoom, [&](int n) { return RoomExists(n); });
        add(kFirstNoun, w_.LastNoun, [&](int n) { return NounExists(n); });
        add(kFirstCreature, w_.LastCreature, [&](int n) { return CreatureExists(n); });
        break;
    }
    if (kind == Kind::Location)
      return " (the locations: 0 nowhere, 1 carried, 1000 worn" +
             (numbers.empty() ? std::string() : ", " + NumberRanges(numbers)) + ")";
    if (numbers.empty()) return std::string(" (the game has no ") + what + ")";
    return std::string(" (the ") + what + ": " + NumberRanges(numbers) + ")";
  }

  // The words a command's verb may be: ANY and the verb names.
  static std::vector<std::string> VerbWords() {
    std::vector<std::string> words = {"ANY"};
    for (const std::string& v : VerbNames())
      if (!v.empty() && v != "none") words.push_back(v);
    return words;
  }

  // The nearest things' names to a word, found once for each word: a game may name the same
  // missing thing in thousands of commands.
  const std::string& ThingHint(const std::string& word) const {
    auto found = thing_hints_.find(word);
    if (found == thing_hints_.end())
      found = thing_hints_.emplace(word, NearNames(word, ThingNames(), false)).first;
    return found->second;
  }

  // Made once: a game may name a missing thing in thousands of commands.
  const std::vector<std::string>& ThingNames() const {
    if (thing_names_) return *thing_names_;
    std::vector<std::string>& names = thing_names_.emplace();
    for (int n = kFirstNoun; n <= w_.LastNoun; ++n)
      if (NounExists(n)) names.push_back(w_.NounRec(n).name);
    for (int n = kFirstCreature; n <= w_.LastCreature; ++n)
      if (CreatureExists(n)) names.push_back(w_.CreatureRec(n).name);
    return names;
  }

  // --- Words the player types ---

  // One word of the parser's characters, in capitals; problem is empty when it is.
  static std::string WordProblem(const std::string& word) {
    if (word.empty()) return "is empty";
    if (word.find(' ') != std::string::npos)
      return "holds a blank, so the player can only type it as two words";
    for (char c : word)
      if (!IsWordChar(c))
        return std::string("holds the character '") + c +
               "', which the parser does not read as part of a word";
    for (char c : word)
      if (c >= 'a' && c <= 'z') return "is in lower case; the parser reads only capitals";
    return "";
  }

  void CheckWord(const std::string& where, const std::string& what, const std::string& word) {
    std::string problem = WordProblem(word);
    if (!problem.empty()) Error(where, what + " " + Quoted(word) + " " + problem);
  }

  // A list of words, each with a blank before and after it.
  void CheckWordList(const std::string& where, const std::string& what, const std::string& list) {
    if (list.empty() || list == "none") return;
    if (list.front() != ' ' || list.back() != ' ')
      Error(where, what + " " + Quoted(list) +
                       " must begin and end with a blank, or its first and last words never match");
    for (const std::string& word : Words(list)) CheckWord(where, "the word", word);
  }

  // --- Header ---

  void CheckHeader() {
    if (!RoomExists(w_.StartRoom))
      Error(at_.Game("start_room"),
            "the start room " + Str(w_.StartRoom) + " is not one of the rooms" + Valid(Kind::Room));
    if (w_.TreasureRoom != 0 && !RoomExists(w_.TreasureRoom))
      Error(at_.Game("treasure_room"), "the treasure room " + Str(w_.TreasureRoom) +
                                           " is not one of the rooms" + Valid(Kind::Room));
    if ((w_.ResurrectionRoom != 0 || w_.MaxLives > 0) && !RoomExists(w_.ResurrectionRoom))
      Error(at_.Game("resurrection_room"), "the resurrection room " + Str(w_.ResurrectionRoom) +
                                               " is not one of the rooms" + Valid(Kind::Room));
  }

  // --- Records ---

  void CheckRoom(int n) {
    const Room& r = w_.RoomRec(n);
    for (std::size_t d = 0; d < r.exits.size(); ++d) {
      int to = r.exits[d];
      std::string dir = kExitNames[d];
      if (to == 0 || to == 1 || to == 1000) continue;
      std::string where = at_.Thing(n, "exits." + dir);
      if (to > 1000) {
        if (!MessageExists(to - 1000))
          Error(where, "exit " + dir + " of " + Named(n) + " shows message " + Str(to - 1000) +
                           ", which has no text" + Valid(Kind::Message));
      } else if (!RoomExists(to)) {
        Error(where, "exit " + dir + " of " + Named(n) + " leads to " + Str(to) +
                         ", which is not one of the rooms" + Valid(Kind::Room));
      }
    }
    if (r.passage_room != 0 && !RoomExists(r.passage_room))
      Error(at_.Thing(n, "passage_room"),
            "the passage of " + Named(n) + " leads to " + Str(r.passage_room) +
                ", which is not one of the rooms" + Valid(Kind::Room));
    if (r.passage_key != 0 && !NounExists(r.passage_key))
      Error(at_.Thing(n, "passage_key"), "the passage key of " + Named(n) + " is " +
                                             Str(r.passage_key) + ", which is no noun" +
                                             Valid(Kind::Noun));
    if (r.light > 1 && !NounExists(r.light))
      Error(at_.Thing(n, "light"), "the light of " + Named(n) + " is noun " + Str(r.light) +
                                       ", which is no noun" + Valid(Kind::Noun));
    if (!r.local_verb_words.empty() && r.local_verb_words != "none") {
      CheckWordList(at_.Thing(n, "local_verb_words"), "the local verb words", r.local_verb_words);
      if (VerbNameIndex(r.local_verb) <= 0)
        Error(at_.Thing(n, "local_verb"), "the local verb " + Quoted(r.local_verb) + " of " +
                                              Named(n) + " is no verb name" +
                                              NearNames(r.local_verb, VerbWords(), false));
    }
    if (w_.refs.At(TextKind::RoomDescr, n).first <= 0)
      Warning(at_.Thing(n, ""), Named(n) + " has no room_descr: the player sees only its name");
  }

  void CheckNameAndSynonyms(int n, const std::string& name, const std::string& adjective,
                            bool has_synonyms, const std::string& synonyms) {
    CheckWord(at_.Thing(n, "name"), "the name", name);
    if (!adjective.empty() && adjective != " ")
      CheckWord(at_.Thing(n, "adjective"), "the adjective", adjective);
    CheckWordList(at_.Thing(n, "synonyms"), "the synonyms", synonyms);
    // With synonyms, the lookup reads only them.
    if (has_synonyms && synonyms.find(" " + name + " ") == std::string::npos)
      Warning(at_.Thing(n, "synonyms"), "the synonyms of " + Named(n) + " leave out its name, so " +
                                            "the player cannot call it " + name);
  }

  void CheckNoun(int n) {
    const Noun& r = w_.NounRec(n);
    CheckNameAndSynonyms(n, r.name, r.adjective, r.has_synonyms, r.synonyms);
    if (r.location != 0 && !LocationExists(r.location))
      Error(at_.Thing(n, "location"), "the location " + Str(r.location) + " of " + Named(n) +
                                          " is no valid location code" + Valid(Kind::Location));
    if (int through = ContainerCycle(n))
      Error(at_.Thing(n, "location"),
            Named(n) + " lies inside itself" +
                (through == n ? ": its location is its own number" : " through " + Named(through)));
    if (r.key == n)
      Warning(at_.Thing(n, "key"), Named(n) + " is its own key: it locks and unlocks only with " +
                                       "itself, so once locked it stays locked");
    CheckBulk(n);
    if (r.key != 0 && !NounExists(r.key))
      Error(at_.Thing(n, "key"), "the key of " + Named(n) + " is " + Str(r.key) +
                                     ", which is no noun" + Valid(Kind::Noun));
    if (r.anchor != 0 && !NounExists(r.anchor))
      Error(at_.Thing(n, "anchor"), "the anchor of " + Named(n) + " is " + Str(r.anchor) +
                                        ", which is no noun" + Valid(Kind::Noun));
    if (r.short_descr.empty())
      Warning(at_.Thing(n, ""), Named(n) + " has no short_descr: rooms list it as an empty line");
  }

  // The noun through which n's chain of containers comes back to n (n itself when n is its
  // own container), or 0.
  int ContainerCycle(int n) const {
    int at = w_.NounRec(n).location;
    for (int hops = 0; hops <= kMaxNoun - kFirstNoun && NounExists(at); ++hops) {
      int next = w_.NounRec(at).location;
      if (at == n) return n;
      if (next == n) return at;
      at = next;
    }
    return 0;
  }

  // A noun the player is meant to take must be light and small enough to carry, and must fit
  // into the container it starts in (a noun fits only into a bigger one).
  void CheckBulk(int n) {
    constexpr int kAllowance = 100;
    const Noun& r = w_.NounRec(n);
    if (!r.movable) return;
    if (r.weight > kAllowance)
      Warning(at_.Thing(n, "weight"), Named(n) + " is movable but weighs " + Str(r.weight) +
                                          ", more than the 100 the player can ever carry");
    if (r.size > kAllowance)
      Warning(at_.Thing(n, "size"), Named(n) + " is movable but has the size " + Str(r.size) +
                                        ", more than the 100 the player can ever carry");
    if (r.location != n && NounExists(r.location) && r.size >= w_.NounRec(r.location).size)
      Warning(at_.Thing(n, "size"),
              Named(n) + " has the size " + Str(r.size) + " and starts in " + Named(r.location) +
                  " of size " + Str(w_.NounRec(r.location).size) +
                  ": only a smaller noun fits into it, so once taken out it never goes back in");
  }

  // Two nouns or creatures of one name and adjective: whichever the player names, the parser
  // takes the same one.
  void CheckAlike() {
    std::map<std::pair<std::string, std::string>, int> first;
    auto check = [&](int n, const std::string& name, std::string adjective) {
      if (adjective == " ") adjective.clear();
      auto [it, fresh] = first.emplace(std::make_pair(name, adjective), n);
      if (fresh) return;
      std::string called = adjective.empty() ? name : adjective + " " + name;
      Warning(at_.Thing(n, "name"), Named(n) + " has the same name and adjective as " +
                                        Named(it->second) + " (" + called +
                                        "): the player cannot tell them apart");
    };
    for (int n = kFirstNoun; n <= w_.LastNoun; ++n)
      if (NounExists(n)) check(n, w_.NounRec(n).name, w_.NounRec(n).adjective);
    for (int n = kFirstCreature; n <= w_.LastCreature; ++n)
      if (CreatureExists(n)) check(n, w_.CreatureRec(n).name, w_.CreatureRec(n).adjective);
  }

  void CheckCreature(int n) {
    const Creature& r = w_.CreatureRec(n);
    CheckNameAndSynonyms(n, r.name, r.adjective, r.has_synonyms, r.synonyms);
    if (r.location != 0 && !RoomExists(r.location))
      Error(at_.Thing(n, "location"), "the location " + Str(r.location) + " of " + Named(n) +
                                          " is not one of the rooms" + Valid(Kind::Room));
    if (r.killer_weapon != 0 && !NounExists(r.killer_weapon))
      Error(at_.Thing(n, "killer_weapon"), "the killer weapon of " + Named(n) + " is " +
                                               Str(r.killer_weapon) + ", which is no noun" +
                                               Valid(Kind::Noun));
    if (r.short_descr.empty())
      Warning(at_.Thing(n, ""), Named(n) + " has no short_descr: rooms list it as an empty line");
  }

  // --- Vocabulary ---

  void CheckVerbSynonyms() {
    const auto& names = VerbNames();
    std::map<std::string, int> first_slot;
    for (int i = 1; i < kVerbSlots; ++i) {
      const std::string& line = w_.VerbSynonyms[static_cast<std::size_t>(i)];
      if (line == "none" || line.empty()) continue;
      std::string where = at_.Verb(i);
      CheckWordList(where, "the synonym line of " + names[static_cast<std::size_t>(i)], line);
      for (const std::string& word : Words(line)) {
        int taken = VerbNameIndex(word);
        if (taken > 0 && taken != i)
          Warning(where, "the synonym " + word + " of " + names[static_cast<std::size_t>(i)] +
                             " takes over the built-in verb " + word + ", which then never runs");
        auto [it, fresh] = first_slot.emplace(word, i);
        if (!fresh)
          Warning(where, "the synonym " + word + " stands under both " +
                             names[static_cast<std::size_t>(it->second)] + " and " +
                             names[static_cast<std::size_t>(i)] + "; it means " +
                             names[static_cast<std::size_t>(i)]);
      }
    }
  }

  void CheckQuestions() {
    for (int q = 1; q <= kQuestionCount; ++q) {
      if (!QuestionExists(q)) continue;
      const std::string& a = w_.Answers[static_cast<std::size_t>(q)];
      if (std::any_of(a.begin(), a.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        Error(at_.Question(q), "the answer " + Quoted(a) +
                                   " is in lower case; the player's answer is read in capitals");
      if (Words(a).empty()) Warning(at_.Question(q), "question " + Str(q) + " has no answer");
    }
  }

  // --- Custom commands ---

  // Words a command's noun or object may hold besides the name of a thing.
  static bool IsSpecialWord(const std::string& w) {
    static const std::set<std::string> special = {"ANY",  "ALL",  "EXITS",  "DOORS", "GAME",
                                                  "IT",   "THEM", "HIM",    "HER",   "VERB",
                                                  "NAME", "NOUN", "OBJECT", "DOOR"};
    if (special.contains(w)) return true;
    return !w.empty() &&
           std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; });
  }

  // A command's noun or object word is compared with the name of the thing the player meant.
  void CheckThingWord(const std::string& where, const std::string& what, const std::string& word) {
    if (IsSpecialWord(word)) return;
    CheckWord(where, what, word);
    // 2: the thing's name; 1: one of its synonyms.
    auto answers = [&](const std::string& name, bool has_syn, const std::string& syn) {
      if (name == word) return 2;
      return has_syn && syn.find(" " + word + " ") != std::string::npos ? 1 : 0;
    };
    std::string synonym_of;
    for (int n = kFirstNoun; n <= w_.LastNoun; ++n) {
      const Noun& r = w_.NounRec(n);
      int a = answers(r.name, r.has_synonyms, r.synonyms);
      if (a == 2) return;
      if (a == 1 && synonym_of.empty()) synonym_of = r.name;
    }
    for (int n = kFirstCreature; n <= w_.LastCreature; ++n) {
      const Creature& r = w_.CreatureRec(n);
      int a = answers(r.name, r.has_synonyms, r.synonyms);
      if (a == 2) return;
      if (a == 1 && synonym_of.empty()) synonym_of = r.name;
    }
    if (!synonym_of.empty())
      Warning(where, what + " " + word + " is a synonym of " + synonym_of +
                         "; commands see the name, so write " + synonym_of);
    else if (WordProblem(word).empty())
      Warning(where, what + " " + word + " names no noun or creature, so the command never fires" +
                         ThingHint(word));
  }

  void CheckParam(const std::string& where, std::string_view token, int p, ParamKind kind,
                  int value) {
    std::string what = "token " + std::string(token) + ": parameter " + Str(p) + " (" +
                       std::string(ParamKindName(kind)) + ") is " + Str(value) + ", ";
    switch (kind) {
      case ParamKind::Number:
        return;
      case ParamKind::Room:
        if (!RoomExists(value))
          Error(where, what + "which is not one of the rooms" + Valid(Kind::Room));
        return;
      case ParamKind::RoomOrNone:
        if (value != 0 && !RoomExists(value))
          Error(where, what + "which is not one of the rooms" + Valid(Kind::Room));
        return;
      case ParamKind::Noun:
        if (!NounExists(value)) Error(where, what + "which is no noun" + Valid(Kind::Noun));
        return;
      case ParamKind::Creature:
        if (!CreatureExists(value))
          Error(where, what + "which is no creature" + Valid(Kind::Creature));
        return;
      case ParamKind::Thing:
        if (!ThingExists(value))
          Error(where, what + "which is no noun or creature" + Valid(Kind::Thing));
        return;
      case ParamKind::ThingOrNone:
        if (value != 0 && !ThingExists(value))
          Error(where, what + "which is no noun or creature" + Valid(Kind::Thing));
        return;
      case ParamKind::Describable:
        if (!RoomExists(value) && !ThingExists(value))
          Error(where, what + "which is no room, noun or creature");
        return;
      case ParamKind::Location:
        if (!LocationExists(value))
          Error(where, what + "which is no valid location code" + Valid(Kind::Location));
        return;
      case ParamKind::Addressee:
        if (value != kAnybody && value != kEverybody && !CreatureExists(value))
          Error(where, what + "which is no creature, 106 (anybody) or 107 (everybody)" +
                           Valid(Kind::Creature));
        return;
      case ParamKind::Message:
        if (!MessageExists(value))
          Error(where, what + "which is no message with a text" + Valid(Kind::Message));
        return;
      case ParamKind::Question:
        if (!QuestionExists(value))
          Error(where, what + "which is no question" + Valid(Kind::Question));
        return;
      case ParamKind::Flag:
        if (value < 0 || value > 255) Error(where, what + "but flags run from 0 to 255");
        return;
      case ParamKind::Counter:
        if (value < 0 || value > 25) Error(where, what + "but counters run from 0 to 25");
        return;
      case ParamKind::Variable:
        if (value < 0 || value > 25) Error(where, what + "but variables run from 0 to 25");
        return;
      case ParamKind::Exit:
        if (value < 1 || value > kExitCount)
          Error(where, what + "but exits run from 1 (north) to 12 (exit)");
        return;
    }
  }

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

  void CheckCommand(int i) {
    const CmdEntry e = w_.commands[static_cast<std::size_t>(i - 1)].Decode();
    std::string where = at_.Command(i);
    if (e.cmd_verb >= 2000) {
      const std::string& v = e.cmd_verb_word;
      if (v != "VERB" && v != "NOUN" && v != "NAME" && VerbNameIndex(v) < 0)
        Error(where, "the redirection's verb " + Quoted(v) + " is no verb name" +
                         NearNames(v, VerbWords(), false));
      return;
    }
    if (VerbNameIndex(e.cmd_verb_word) < 0) {
      std::string hint;
      for (int s = 1; s < kVerbSlots; ++s)
        if (w_.VerbSynonyms[static_cast<std::size_t>(s)].find(" " + e.cmd_verb_word + " ") !=
            std::string::npos)
          hint =
              "; it is a synonym of " + VerbNames()[static_cast<std::size_t>(s)] + ", write that";
      if (hint.empty()) hint = NearNames(e.cmd_verb_word, VerbWords(), false);
      if (hint.empty()) hint = "; quorl-build --verbs lists them";
      Error(where, "the command's verb " + Quoted(e.cmd_verb_word) +
                       " is no verb name (ANY, a built-in verb or DUMMY_VERB1 to DUMMY_VERB50)" +
                       hint);
    }
    CheckThingWord(where, "the command's noun", e.cmd_noun_word);
    CheckThingWord(where, "the command's object", e.cmd_object_word);
    ForEachToken(e, [&](const TokenInfo* info, int word, std::array<int, 2> p) {
      if (!info) {
        Error(where, "token word " + Str(word) + " is no token (codes run from 0 to 171)");
        return;
      }
      for (int k = 0; k < info->params; ++k)
        CheckParam(where, info->mnemonic, k + 1, info->param_kinds[static_cast<std::size_t>(k)],
                   p[static_cast<std::size_t>(k)]);
    });
  }

  void CheckIndex() {
    for (int k = 0; k < kCmdKeyCount; ++k) {
      int first = std::max<int>(w_.CmdFirst[static_cast<std::size_t>(k)], 1);
      int last = w_.CmdLast[static_cast<std::size_t>(k)];
      if (last > kLastScannedEntry && first <= kLastScannedEntry && last >= first)
        Warning(at_.Command(kLastScannedEntry + 1),
                "the commands of key " + Str(k) + " run from entry " + Str(first) + " to " +
                    Str(last) + ", but a scan stops at entry 400: entries 401 to " + Str(last) +
                    " are never tried");
    }
  }

  // --- Reach ---

  void CheckReach() {
    // What the commands do anywhere: the rooms they send the player to or link, the things
    // they bring into play, and the numbers they put in variables (a variable may name either).
    std::set<int> sent, brought, var_values;
    bool goes_by_variable = false, brings_by_variable = false;
    for (const CommandView command : w_.commands) {
      const CmdEntry e = command.Decode();
      if (e.cmd_verb >= 2000) continue;
      ForEachToken(e, [&](const TokenInfo* info, int, std::array<int, 2> p) {
        if (!info) return;
        using A = ActionCode;
        switch (static_cast<A>(info->code)) {
          case A::GOTO:
            sent.insert(p[0]);
            break;
          case A::GOTO_RANDOM:
            for (int r = p[0]; r <= p[1] && r <= kMaxRoom; ++r) sent.insert(r);
            break;
          case A::LINK_EXIT:
            sent.insert(p[1]);
            break;
          case A::GOTO_VAR:
            goes_by_variable = true;
            break;
          case A::CARRY_VAR:
            brings_by_variable = true;
            break;
          case A::MOVE_TO_VAR:
            brings_by_variable = true;
            brought.insert(p[0]);
            break;
          case A::SET_VAR:
            var_values.insert(p[1]);
            break;
          case A::CARRY:
          case A::WEAR:
          case A::BRING:
          case A::FETCH:
          case A::SUMMON:
          case A::MOVE:
          case A::MOVE_TO_THING:
            brought.insert(p[0]);
            break;
          case A::SWAP:
            brought.insert(p[0]);
            brought.insert(p[1]);
            break;
          default:
            break;
        }
      });
    }
    if (goes_by_variable) sent.insert(var_values.begin(), var_values.end());
    if (brings_by_variable) brought.insert(var_values.begin(), var_values.end());

    std::set<int> reached;
    std::vector<int> todo;
    auto reach = [&](int r) {
      if (RoomExists(r) && reached.insert(r).second) todo.push_back(r);
    };
    reach(w_.StartRoom);
    if (w_.MaxLives > 0) reach(w_.ResurrectionRoom);
    for (int r : sent) reach(r);
    while (!todo.empty()) {
      const Room& room = w_.RoomRec(todo.back());
      todo.pop_back();
      for (int to : room.exits) reach(to);
      reach(room.passage_room);
    }
    for (int n = kFirstRoom; n <= w_.LastRoom; ++n)
      if (RoomExists(n) && !reached.contains(n))
        Warning(at_.Thing(n, ""), "no exit, passage or command leads to " + Named(n));
    for (int n = kFirstNoun; n <= w_.LastNoun; ++n)
      if (NounExists(n) && w_.NounRec(n).location == LOC_NOWHERE && !brought.contains(n))
        Warning(at_.Thing(n, "location"),
                Named(n) + " is nowhere, and no command brings it into play");
  }

  void CheckTreasureRoom() {
    if (!RoomExists(w_.TreasureRoom)) return;
    for (int n = kFirstNoun; n <= w_.LastNoun; ++n) {
      if (!NounExists(n) || w_.NounRec(n).points <= 0) continue;
      int at = w_.NounRec(n).location;
      for (int hops = 0; w_.IsNoun(at) && hops < 100; ++hops) at = w_.NounRec(at).location;
      if (at == w_.TreasureRoom)
        Warning(at_.Thing(n, "location"),
                Named(n) + " scores " + Str(w_.NounRec(n).points) +
                    " points from the start: it lies in the treasure room");
    }
  }

  const GameData& w_;
  const Places& at_;
  Findings found_;
  mutable std::optional<std::vector<std::string>> thing_names_;
  mutable std::map<std::string, std::string> thing_hints_;
};

}  // namespace

// --- Places in a source ---

SourcePlaces::SourcePlaces(const GameSource& source) : source_(source) {}

std::string SourcePlaces::At(std::string path) const {
  for (;;) {
    auto it = source_.lines.find(path);
    if (it != source_.lines.end() && it->second > 0)
      return source_.file + ":" + std::to_string(it->second);
    std::size_t dot = path.rfind('.');
    if (dot == std::string::npos) return source_.file;
    path.resize(dot);
  }
}

std::string SourcePlaces::Game(std::string_view field) const {
  return At("game." + std::string(field));
}
std::string SourcePlaces::Question(int q) const {
  return At("questions." + Str(q) + ".answer");
}
std::string SourcePlaces::Verb(int index) const {
  return At("verbs." + VerbNames()[static_cast<std::size_t>(index)]);
}
std::string SourcePlaces::Thing(int n, std::string_view field) const {
  std::string table = n < kFirstNoun ? "rooms." : n < kFirstCreature ? "nouns." : "creatures.";
  return At(table + Str(n) + (field.empty() ? "" : "." + std::string(field)));
}
std::string SourcePlaces::Command(int number) const {
  if (number < 1 || number > static_cast<int>(source_.command_ordinals.size()))
    return At("commands");
  return At("commands." + Str(source_.command_ordinals[static_cast<std::size_t>(number - 1)]));
}

// --- Places in a file set ---

std::string FilePlaces::Game(std::string_view field) const {
  int line = 1;
  for (const HeaderNumber& h : kHeaderNumbers) {
    if (h.name == field) return base_ + kHeaderExt + " line " + Str(line);
    ++line;
  }
  return base_ + kHeaderExt;
}
std::string FilePlaces::Question(int q) const {
  return base_ + kHeaderExt + " line " + Str(13 + 2 * q) + " (answer " + Str(q) + ")";
}
std::string FilePlaces::Verb(int index) const {
  int line = 13 + 50 + 1 + (world_.HasCustomCommands ? 2 * kCmdKeyCount : 0) + index + 1;
  return base_ + kHeaderExt + " line " + Str(line) + " (synonyms of " +
         VerbNames()[static_cast<std::size_t>(index)] + ")";
}
std::string FilePlaces::Thing(int n, std::string_view) const {
  const char* ext = n < kFirstNoun ? kRoomsExt : n < kFirstCreature ? kNounsExt : kCreaturesExt;
  int first = n < kFirstNoun ? kFirstRoom : n < kFirstCreature ? kFirstNoun : kFirstCreature;
  const char* kind = n < kFirstNoun ? "room" : n < kFirstCreature ? "noun" : "creature";
  return base_ + ext + " record " + Str(n - first) + " (" + kind + " " + Str(n) + ")";
}
std::string FilePlaces::Command(int number) const {
  return base_ + kCommandsExt + " record " + Str(number - 1) + " (command " + Str(number) + ")";
}

Findings CheckWorld(const GameData& world, const Places& places) {
  return Checker(world, places).Run();
}

Findings CheckSource(const GameSource& source) {
  Findings found = source.findings;
  // A source TOML could not read has nothing more to check.
  if (source.form_errors > 0 && source.lines.empty()) return found;
  if (!source.lines.contains("game"))
    found.push_back({Severity::Error, source.file, "the source has no [game] section"});
  else if (!source.lines.contains("game.start_room"))
    found.push_back(
        {Severity::Error, SourcePlaces(source).Game(""), "the [game] section names no start_room"});
  Findings world = CheckWorld(source.world, SourcePlaces(source));
  // Where a value could not be read, what the checks say of the value left in its place is
  // no news; but the exits of one line were each read on their own.
  std::set<std::string> unread;
  for (const Finding& f : source.findings)
    if (f.severity == Severity::Error) unread.insert(f.where);
  std::erase_if(world, [&](const Finding& f) {
    return unread.contains(f.where) && !f.problem.starts_with("exit ");
  });
  found.insert(found.end(), world.begin(), world.end());
  // In the order of the source's lines.
  auto line = [](const Finding& f) {
    std::size_t colon = f.where.rfind(':');
    return colon == std::string::npos ? 0L : std::atol(f.where.c_str() + colon + 1);
  };
  std::stable_sort(found.begin(), found.end(),
                   [&](const Finding& x, const Finding& y) { return line(x) < line(y); });
  return found;
}

Findings CheckGameFiles(const std::string& dir, const std::string& base) {
  GameData w = ReadFileSet(dir, base);
  return CheckWorld(w, FilePlaces(w, base));
}

}  // namespace quorl
