// The vocabulary.
#include "parser/vocabulary.hpp"

#include <algorithm>
#include <initializer_list>

#include "format/verb_names.hpp"
#include "text/text.hpp"
#include "world/location.hpp"

namespace quorl {

// Entry 0 and a miss both give 0 here. IsVerb keeps them apart by testing the raw index, which is
// negative only for a miss.
int VerbIndex(std::string_view word) {
  int index = VerbNameIndex(word);
  return index < 0 ? 0 : index;
}

bool IsVerb(std::string_view word) {
  return VerbNameIndex(word) >= 0 || word == "VERB";
}

bool IsNoiseWord(std::string_view w) {
  return IsOneOf(w, {"MY", "ITS", "AN", "A", "NOW", "PLEASE", "THE"});
}

bool IsPreposition(std::string_view w) {
  return IsOneOf(w, {"TO",      "INTO",   "WITH", "FOR",   "FROM", "AT",     "ABOUT", "ANY",
                     "BEHIND",  "ACROSS", "OVER", "UNDER", "BY",   "BESIDE", "NEAR",  "INSIDE",
                     "THROUGH", "THRU",   "DOWN", "UP",    "OFF",  "ON",     "IN"});
}

bool NeedsPrepObject(std::string_view w) {
  return IsOneOf(w, {"UNLOCK", "LOCK", "ASK", "TELL", "PUT", "FIRE"});
}

bool IsSpecialNounWord(std::string_view w) {
  return IsOneOf(w, {"ALL", "EXITS", "DOORS", "GAME", "IT", "THEM", "HIM", "HER", "VERB", "NAME",
                     "NOUN", "OBJECT", "ANY", "DOOR"});
}

bool IsNounWord(const Game& g, std::string_view word) {
  std::string w = TrimmedUpper(word);
  // A number passes as a noun at once, with or without a plus sign, and no thing need answer to
  // it.
  if (ReadInt16(w, {.plus_sign = true})) return true;
  std::vector<int16_t> scratch;
  // Things that are not nouns can answer to a word too, so each number is checked; one noun among
  // them is enough.
  for (int16_t n : ThingsAnswering(g, w, scratch))
    if (g.world.IsNoun(n)) return true;
  return IsSpecialNounWord(w);
}

// The resolved thing is asked first, so a word already tied to a noun counts even where IsNounWord
// would not read it as one.
bool NamesNoun(const Game& g, std::string_view word) {
  return g.world.IsNoun(ResolvedThing(g, word)) || IsNounWord(g, word);
}

bool IsKnownNounWord(const Game& g, std::string_view word) {
  return IsNounWord(g, word) || IsCreatureWord(g, word);
}

// A position outside 1 to count is ignored. With three words, Delete(2) moves word 3 to position
// 2, empties position 3 and sets count to 2, which keeps the positions past the count empty.
void WordList::Delete(int k) {
  if (k < 1 || k > count) return;
  for (int i = k; i < count; ++i) (*this)[i] = (*this)[i + 1];
  (*this)[count].clear();
  --count;
}

void WordList::InsertFirst(const std::string& word) {
  // Runs from the top down, so that each word is copied before its place is overwritten. Starting
  // no higher than 11 makes 12 the last place written: a full list loses its twelfth word.
  for (int i = std::min(count, 11); i >= 1; --i) (*this)[i + 1] = (*this)[i];
  (*this)[1] = word;
  count = std::min(count + 1, 12);
}

namespace {

// The abbreviations of the commonest verbs ("N", "EX", "EXT") in full.
void ExpandAbbreviation(std::string& w1) {
  if (w1.size() == 1) {
    static const std::pair<const char*, const char*> kOneLetter[] = {
        {"E", "EAST"}, {"S", "SOUTH"}, {"N", "NORTH"},     {"W", "WEST"}, {"U", "UP"},
        {"D", "DOWN"}, {"L", "LOOK"},  {"I", "INVENTORY"}, {"H", "HELP"}, {"Q", "QUIT"}};
    for (const auto& [from, to] : kOneLetter)
      if (w1 == from) w1 = to;
  }
  // The "UP" just made from "U" gets here as well, and matches nothing in this table.
  if (w1.size() == 2) {
    static const std::pair<const char*, const char*> kTwoLetter[] = {{"EX", "EXAMINE"},
                                                                     {"NE", "NORTHEAST"},
                                                                     {"SE", "SOUTHEAST"},
                                                                     {"NW", "NORTHWEST"},
                                                                     {"SW", "SOUTHWEST"}};
    for (const auto& [from, to] : kTwoLetter)
      if (w1 == from) w1 = to;
  }
  if (w1 == "EXT") w1 = "EXTINGUISH";
  // The typed verb is not set here, so unless a later step sets it, "LEAVE" is recorded as "exit".
  if (w1 == "LEAVE") w1 = "EXIT";
}

// The first built-in phrase ("PICK UP") or synonym group ("SHUT", "CLOSE") that applies, and
// no other; typed becomes what the player typed for the verb.
void JoinPhraseOrGroup(WordList& list, std::string& typed) {
  std::string& w1 = list[1];
  const std::string w2 = list[2];
  // Deleting the second word brings the object up to position 2: "TAKE OFF HAT" becomes "REMOVE
  // HAT", with "TAKE OFF" as the typed verb.
  auto phrase = [&](const char* verb, const char* typed_as) {
    w1 = verb;
    typed = typed_as;
    list.Delete(2);
  };
  // The player's word has to be saved before the group's verb replaces it.
  auto group = [&](const char* verb) {
    typed = w1;
    w1 = verb;
  };
  // The order matters: the two-word phrases with TAKE and PUT stand before the groups holding
  // those words alone. Were the GET group tested first, "TAKE OFF" would end as GET with OFF left
  // in the list.
  if (w2 == "UP" && w1 == "PICK")
    phrase("GET", "PICK UP");
  else if (w2 == "OFF" && w1 == "TAKE")
    phrase("REMOVE", "TAKE OFF");
  else if (IsOneOf(w1, {"GET", "TAKE"}))
    group("GET");
  else if (IsOneOf(w1, {"DUMP", "CAST", "THROW"}))
    group("THROW");
  else if (IsOneOf(w1, {"SHOUT", "YELL", "SCREAM"}))
    group("YELL");
  else if (IsOneOf(w1, {"CHECK", "INSPECT", "EXAMINE"}))
    group("EXAMINE");
  else if (IsOneOf(w1, {"FIGHT", "HIT", "ATTACK", "KILL"}))
    group("ATTACK");
  else if (IsOneOf(w1, {"TOUCH", "PUSH"}))
    group("PUSH");
  else if (IsOneOf(w1, {"FIRE", "SHOOT"}))
    group("FIRE");
  else if (IsOneOf(w1, {"SHUT", "CLOSE"}))
    group("CLOSE");
  else if (IsOneOf(w2, {"IN", "AT"}) && w1 == "LOOK")
    phrase("EXAMINE", "LOOK AT");
  else if (IsOneOf(w2, {"INTO", "IN"}) && w1 == "GO")
    phrase("ENTER", "GO INTO");
  else if (w2 == "TO" && w1 == "TALK")
    phrase("TELL", "TALK TO");
  else if (w2 == "WITH" && w1 == "TALK")
    phrase("TELL", "TALK WITH");
  else if (w2 == "DOWN" && w1 == "PUT")
    phrase("DROP", "PUT DOWN");
  else if (w2 == "ON" && w1 == "PUT")
    phrase("WEAR", "PUT ON");
  else if (w2 == "OUT" && w1 == "PUT")
    phrase("EXTINGUISH", "PUT OUT");
  else if (IsOneOf(w1, {"PLACE", "PUT"}))
    group("PUT");
}

// The game's synonyms, the highest matching verb winning; the room's own verb overrides them
// while play goes on.
void ApplyGameSynonyms(const Game& g, std::string& w1, std::string& typed) {
  // A copy, because w1 may change below while the room's words must still be compared with the
  // verb as it came in.
  const std::string v = w1;
  const auto& names = VerbNames();
  int slot = 0;
  if (auto indexed = g.world.words.VerbSlotOf(v)) {
    slot = *indexed;
  } else {
    // There is no break, so a later slot replaces an earlier match. Slot 0 is left out of the scan
    // because 0 stands for no match.
    for (int i = 1; i < kVerbSlots; ++i)
      if (InWordList(v, g.world.VerbSynonyms[static_cast<std::size_t>(i)])) slot = i;
  }
  if (slot != 0) {
    w1 = names[static_cast<std::size_t>(slot)];
    typed = v;
  }
  // Tested after the game's synonyms and against v, so the room's verb wins even when a synonym
  // has already changed w1. IsRoom comes first because RoomRec is then asked for that room.
  if (g.state.PlayStarted && g.world.IsRoom(g.state.CurrentRoom)) {
    const Room& room = g.world.RoomRec(g.state.CurrentRoom);
    if (InWordList(v, room.local_verb_words)) {
      w1 = room.local_verb;
      typed = v;
    }
  }
}

}  // namespace

bool NormaliseVerb(Game& g, WordList& list) {
  std::string& w1 = list[1];
  std::string& typed = g.sentence.TypedVerb;
  // A single blank marks that no step has recorded a typed verb yet; it is tested again below.
  typed = " ";
  // Each step works on the result of the one before. "L AT LAMP" first becomes "LOOK AT LAMP",
  // which the phrases can then join to "EXAMINE LAMP".
  ExpandAbbreviation(w1);
  JoinPhraseOrGroup(list, typed);
  ApplyGameSynonyms(g, w1, typed);
  if (w1 == "CHANGE_LOCATION") w1 = "CHANGE_LOCATIONS";
  bool verb = IsVerb(w1);
  if (verb) {
    if (typed == " ") typed = w1;
  } else {
    // Without a verb, the previous one takes the place of whatever the steps above recorded.
    typed = g.turn.PreviousVerb;
  }
  LowerCase(typed);
  return verb;
}

}  // namespace quorl
