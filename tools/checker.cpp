// The checker's walk over a world, and what its checks share: valid numbers, near names.
#include "checker.hpp"

#include "format/verb_names.hpp"
#include "near_names.hpp"

namespace quorl::checking {

// Runs the checks over the whole world and gathers their findings, in a fixed order that decides
// the order of the messages: header, rooms, nouns, creatures, words, commands, then reach and
// treasures. The loops ask whether a record exists before its check reads it. The findings are
// moved out at the end, so a Checker is meant for a single Run. The other methods help with the
// messages: Valid lists the numbers that would have been right, and VerbWords and ThingHint supply
// words to compare a misspelt one with.
Findings Checker::Run() {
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

// Returns a text that starts with a blank and stands in brackets, so callers append it directly to
// a message. The numbers are gathered anew on each call, and only those that exist are listed.
std::string Checker::Valid(Kind kind) const {
  std::vector<int> numbers;
  const char* what = "";
  // Both bounds are included. Ranges are added from low to high, so the numbers reach NumberRanges
  // in rising order, with nouns before creatures.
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
  // Locations come before the test for an empty list, because 0, 1 and 1000 stay valid even in a
  // game without rooms or things.
  if (kind == Kind::Location)
    return " (the locations: 0 nowhere, 1 carried, 1000 worn" +
           (numbers.empty() ? std::string() : ", " + NumberRanges(numbers)) + ")";
  if (numbers.empty()) return std::string(" (the game has no ") + what + ")";
  return std::string(" (the ") + what + ": " + NumberRanges(numbers) + ")";
}

// ANY is put in by hand, and slots without a name are left out so that they are never offered as a
// suggestion.
std::vector<std::string> Checker::VerbWords() {
  std::vector<std::string> words = {"ANY"};
  for (const std::string& v : VerbNames())
    if (!v.empty() && v != "none") words.push_back(v);
  return words;
}

// Keeps the hint for each word, so a misspelling used in many commands is compared with all the
// names only once. An empty hint is kept as well. The reference returned points into that store
// and lasts no longer than the Checker.
const std::string& Checker::ThingHint(const std::string& word) const {
  auto found = thing_hints_.find(word);
  if (found == thing_hints_.end())
    found = thing_hints_.emplace(word, NearNames(word, ThingNames(), false)).first;
  return found->second;
}

// The list is built on the first call and then reused, so names changed in the world after that
// would not show up in the hints. emplace creates the empty list first, and the loops fill it in
// place through the reference.
const std::vector<std::string>& Checker::ThingNames() const {
  if (thing_names_) return *thing_names_;
  std::vector<std::string>& names = thing_names_.emplace();
  for (int n = kFirstNoun; n <= w_.LastNoun; ++n)
    if (NounExists(n)) names.push_back(w_.NounRec(n).name);
  for (int n = kFirstCreature; n <= w_.LastCreature; ++n)
    if (CreatureExists(n)) names.push_back(w_.CreatureRec(n).name);
  return names;
}

}  // namespace quorl::checking
