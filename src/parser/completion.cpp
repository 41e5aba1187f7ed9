// The game's words at hand.
#include "parser/completion.hpp"

#include <algorithm>
#include <utility>

#include "format/verb_names.hpp"
#include "text/text.hpp"

namespace quorl {

namespace {

// The verb table's names that are no words a player types: the wildcard, the special passage,
// the names behind phrases, the magic word and the spare verbs.
bool PlayersVerb(int index, const std::string& name) {
  // Slot 0 fails the index test, and the underscore test drops names such as DUMMY_VERB1.
  return index >= 1 && name != "SPECIAL" && name.find('_') == std::string::npos;
}

// The abbreviations and phrase words of the verb normalisation, two letters and more.
constexpr const char* kBuiltInWords[] = {
    "EX", "NE", "SE", "NW", "SW", "EXT", "LEAVE", "PICK", "TAKE", "DUMP", "CAST", "SHOUT", "SCREAM",
    "CHECK", "INSPECT", "FIGHT", "HIT", "KILL", "TOUCH", "SHOOT", "SHUT", "GO", "TALK", "PLACE",
    "ALL", "EXITS",
    // The prepositions.
    "TO", "INTO", "WITH", "FOR", "FROM", "AT", "ABOUT", "BEHIND", "ACROSS", "OVER", "UNDER", "BY",
    "BESIDE", "NEAR", "INSIDE", "THROUGH", "OFF", "ON", "IN"};

// The verb slot whose synonyms KnownWords passes over, so that Tab does not give a game's magic
// words away.
constexpr int kMagicWord = 55;

// The words of a blank-separated list, as the word-list rule reads them.
void AddListWords(std::vector<std::string>& words, std::string_view list) {
  // A run of blanks gives empty pieces, which the test on end skips. After the last word, at
  // becomes the size plus one and the loop ends.
  std::size_t at = 0;
  while (at < list.size()) {
    std::size_t end = list.find(' ', at);
    if (end == std::string_view::npos) end = list.size();
    if (end > at) words.emplace_back(list.substr(at, end - at));
    at = end + 1;
  }
}

void AddThing(std::vector<std::string>& words, bool has_synonyms, const std::string& synonyms,
              const std::string& name, const std::string& adjective) {
  // A thing with synonyms is offered by these alone: its name is added only if the list repeats
  // it.
  if (has_synonyms)
    AddListWords(words, synonyms);
  else
    words.push_back(name);
  AddListWords(words, adjective);
}

}  // namespace

std::vector<std::string> KnownWords(const Game& g) {
  std::vector<std::string> words;
  const auto& names = VerbNames();
  for (int i = 0; i < kVerbSlots; ++i)
    if (PlayersVerb(i, names[static_cast<std::size_t>(i)]))
      words.push_back(names[static_cast<std::size_t>(i)]);
  for (const char* w : kBuiltInWords) words.emplace_back(w);
  const World& w = g.world;
  for (int i = 1; i < kVerbSlots; ++i) {
    const std::string& list = w.VerbSynonyms[static_cast<std::size_t>(i)];
    if (i != kMagicWord && list != "none") AddListWords(words, list);
  }
  // Only explored things are read, so that a completion does not betray something the player has
  // yet to meet.
  for (int16_t n : g.extras.explored.things) {
    if (w.IsNoun(n)) {
      const Noun& noun = w.NounRec(n);
      AddThing(words, noun.has_synonyms, noun.synonyms, noun.name, noun.adjective);
    } else if (w.IsCreature(n)) {
      const Creature& c = w.CreatureRec(n);
      AddThing(words, c.has_synonyms, c.synonyms, c.name, c.adjective);
    }
  }
  // Capitals come first: the "NONE" test, the sorting and the removal of duplicates all compare
  // exact characters, and std::unique drops only neighbours that are equal.
  for (std::string& word : words) word = UpperCased(word);
  std::erase_if(words, [](const std::string& word) { return word.empty() || word == "NONE"; });
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}

std::vector<std::string> Completions(const Game& g, std::string_view prefix) {
  std::string p = UpperCased(prefix);
  std::vector<std::string> out;
  // Every word begins with an empty prefix, so without this a Tab after a blank would offer the
  // whole vocabulary.
  if (p.empty()) return out;
  for (std::string& word : KnownWords(g))
    if (word.size() > p.size() && word.starts_with(p)) out.push_back(std::move(word));
  return out;
}

std::string CommonBeginning(const std::vector<std::string>& words) {
  if (words.empty()) return "";
  std::string common = words.front();
  // The beginning only ever shrinks: INSIDE, INSPECT, INTO leave INSIDE, then INS, then IN. Words
  // from Completions share at least the prefix, so the line editor can cut that many characters
  // off the result.
  for (const std::string& w : words) {
    std::size_t n = 0;
    while (n < common.size() && n < w.size() && common[n] == w[n]) ++n;
    common.resize(n);
  }
  return common;
}

}  // namespace quorl
