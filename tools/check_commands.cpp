// The checks of the custom commands: their words, their tokens' parameters, their keys' scans.
#include <algorithm>
#include <set>

#include "checker.hpp"
#include "format/verb_names.hpp"
#include "near_names.hpp"

namespace quorl::checking {

namespace {

// Tests commands one entry at a time. CheckCommand decodes an entry, looks at its verb, then at
// its noun and object words, and hands each token parameter to CheckParam, which picks the test by
// the parameter's kind. Problems leave through Error and Warning under the place text of the
// command, so none of these methods returns a result to act on. CheckIndex stands apart: it looks
// at the first and last entry of each key, not at what the entries hold. Commands are numbered
// from 1 here, while the vector that holds them starts at 0.
constexpr int kAnybody = 106;
constexpr int kEverybody = 107;
// The scan of one key tests no entry after this one.
constexpr int kLastScannedEntry = 400;

}  // namespace

// Accepts the listed words and words made of digits only, such as "106". The test for an empty
// word is needed because all_of is true for an empty range, so "" would otherwise pass as a
// number.
bool Checker::IsSpecialWord(const std::string& w) {
  static const std::set<std::string> special = {"ANY",  "ALL",  "EXITS",  "DOORS", "GAME",
                                                "IT",   "THEM", "HIM",    "HER",   "VERB",
                                                "NAME", "NOUN", "OBJECT", "DOOR"};
  if (special.contains(w)) return true;
  return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Searches nouns first, then creatures. A thing whose name is the word ends the search without a
// message, even when an earlier thing has it as a synonym, so the synonym warning appears only
// when no name matches. If several things share the synonym, the first one found is the one named.
void Checker::CheckThingWord(const std::string& where, const std::string& what,
                             const std::string& word) {
  if (IsSpecialWord(word)) return;
  CheckWord(where, what, word);
  // 2: the thing's name; 1: one of its synonyms.
  auto answers = [&](const std::string& name, bool has_syn, const std::string& syn) {
    if (name == word) return 2;
    // The blanks on both sides make this a whole-word search: " LAMP " is found in " LAMP LIGHT "
    // but not in " LAMPS ".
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
  // A malformed word gets no second message about naming nothing, because CheckWord above has
  // already reported it.
  if (!synonym_of.empty())
    Warning(where, what + " " + word + " is a synonym of " + synonym_of +
                       "; commands see the name, so write " + synonym_of);
  else if (WordProblem(word).empty())
    Warning(where, what + " " + word + " names no noun or creature, so the command never fires" +
                       ThingHint(word));
}

// Tests value by kind alone; p counts from 1 and serves only the message. Number takes whatever
// value comes, and the two OrNone kinds let 0 through before they look anything up.
void Checker::CheckParam(const std::string& where, std::string_view token, int p, ParamKind kind,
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
    // The two group codes are tried before the creature lookup, so they pass although no creature
    // need have those numbers.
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
    // Both ends belong to the range: 255 passes, 256 and -1 are errors.
    case ParamKind::Flag:
      if (value < 0 || value > 255) Error(where, what + "but flags run from 0 to 255");
      return;
    case ParamKind::Counter:
      if (value < 0 || value > 25) Error(where, what + "but counters run from 0 to 25");
      return;
    case ParamKind::Variable:
      if (value < 0 || value > 25) Error(where, what + "but variables run from 0 to 25");
      return;
    // Exits count from 1, so 0 is an error here, unlike for flags, counters and variables. The
    // message spells out the 12, so it must be changed together with kExitCount.
    case ParamKind::Exit:
      if (value < 1 || value > kExitCount)
        Error(where, what + "but exits run from 1 (north) to 12 (exit)");
      return;
  }
}

// Needs i from 1 to the number of commands, since i - 1 indexes the vector unchecked. A verb code
// of 2000 or more marks a redirection: only its verb word is tested, and its tokens are not
// walked.
void Checker::CheckCommand(int i) {
  const CmdEntry e = w_.commands[static_cast<std::size_t>(i - 1)].Decode();
  std::string where = at_.Command(i);
  if (e.cmd_verb >= 2000) {
    const std::string& v = e.cmd_verb_word;
    // A redirection may name its verb through VERB, NOUN or NAME, which an ordinary command's verb
    // may not.
    if (v != "VERB" && v != "NOUN" && v != "NAME" && VerbNameIndex(v) < 0)
      Error(where, "the redirection's verb " + Quoted(v) + " is no verb name" +
                       NearNames(v, VerbWords(), false));
    return;
  }
  // Only a negative index means unknown. Index 0 passes here, whereas CheckRoom refuses it for a
  // local verb.
  if (VerbNameIndex(e.cmd_verb_word) < 0) {
    std::string hint;
    // The loop has no break, so when a word stands under several verbs the last slot wins. That
    // agrees with CheckVerbSynonyms, which says such a word means the later verb.
    for (int s = 1; s < kVerbSlots; ++s)
      if (w_.VerbSynonyms[static_cast<std::size_t>(s)].find(" " + e.cmd_verb_word + " ") !=
          std::string::npos)
        hint = "; it is a synonym of " + VerbNames()[static_cast<std::size_t>(s)] + ", write that";
    // The hints are tried from the most exact to the most general: a synonym's verb, then similar
    // names, then the pointer to the full list.
    if (hint.empty()) hint = NearNames(e.cmd_verb_word, VerbWords(), false);
    if (hint.empty()) hint = "; quorl-build --verbs lists them";
    Error(where, "the command's verb " + Quoted(e.cmd_verb_word) +
                     " is no verb name (ANY, a built-in verb or DUMMY_VERB1 to DUMMY_VERB50)" +
                     hint);
  }
  CheckThingWord(where, "the command's noun", e.cmd_noun_word);
  CheckThingWord(where, "the command's object", e.cmd_object_word);
  ForEachToken(e, [&](const TokenInfo* info, int word, std::array<int, 2> p) {
    // An unknown token code arrives as a null info, so this return has to come before info->params
    // is read.
    if (!info) {
      Error(where, "token word " + Str(word) + " is no token (codes run from 0 to 171)");
      return;
    }
    // Only the parameters the token declares are tested. The array p holds two, so a token with
    // more would need a larger array here and in CheckReach.
    for (int k = 0; k < info->params; ++k)
      CheckParam(where, info->mnemonic, k + 1, info->param_kinds[static_cast<std::size_t>(k)],
                 p[static_cast<std::size_t>(k)]);
  });
}

// With first 390 and last 420, the warning says that entries 401 to 420 are never tried. It is
// placed at entry 401, the first one the scan does not get to. A range with last below first is
// empty and passes.
void Checker::CheckIndex() {
  for (int k = 0; k < kCmdKeyCount; ++k) {
    // A first entry of 0 is raised to 1, so that the message names a real entry number.
    int first = std::max<int>(w_.CmdFirst[static_cast<std::size_t>(k)], 1);
    int last = w_.CmdLast[static_cast<std::size_t>(k)];
    if (last > kLastScannedEntry && first <= kLastScannedEntry && last >= first)
      Warning(at_.Command(kLastScannedEntry + 1),
              "the commands of key " + Str(k) + " run from entry " + Str(first) + " to " +
                  Str(last) + ", but a scan stops at entry 400: entries 401 to " + Str(last) +
                  " are never tried");
  }
}

}  // namespace quorl::checking
