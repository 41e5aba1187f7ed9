// The words the parser knows: the verb table with the game's synonyms and the room's own
// verb, the noise words, the prepositions, the special nouns, and the verb normalisation.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "world/game.hpp"

namespace quorl {

// The index of the first verb table entry equal to the word; 0 when none is.
int VerbIndex(std::string_view word);
// The word is a verb table entry ("ANY" included) or "VERB".
bool IsVerb(std::string_view word);
bool IsNoiseWord(std::string_view word);
bool IsPreposition(std::string_view word);
bool NeedsPrepObject(std::string_view word);
bool IsSpecialNounWord(std::string_view word);
// The word reads as a 16-bit number, names a noun, or is a special noun word.
bool IsNounWord(const Game& g, std::string_view word);
bool IsKnownNounWord(const Game& g, std::string_view word);
// For the verbs that run after analysis: the word names a noun, either the one it was resolved
// to or as IsNounWord reads it.
bool NamesNoun(const Game& g, std::string_view word);

// The words of one sentence: at most 12, numbered from 1; positions past the count are empty.
struct WordList {
  std::array<std::string, 14> words;  // 0 unused; 13 stays empty
  int count = 0;
  std::string& operator[](int k) { return words[static_cast<std::size_t>(k)]; }
  const std::string& operator[](int k) const { return words[static_cast<std::size_t>(k)]; }
  void Delete(int k);
  void InsertFirst(const std::string& word);
};

// Turns the first word into a verb name (abbreviations, phrases, the game's synonyms and the
// room's own verb), may drop the second word, sets TypedVerb; true when the first word is
// now a verb.
bool NormaliseVerb(Game& g, WordList& list);

}  // namespace quorl
