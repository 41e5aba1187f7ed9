// Where things are, whether the player can reach them, whether the room is lit, how much he
// carries, and which thing a word names. The walks up the containment chain are bounded, so
// data with a noun inside itself can never hang the program.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "world/game.hpp"

namespace quorl {

// The location, following open containers upwards; 0 for a number that names no thing.
int16_t EffectiveLocation(const Game& g, int n);
// Carried, worn or in the current room (through open containers).
bool IsHere(const Game& g, int n);
// The room, 1, 1000 or 0 at the top of the chain, through open and closed containers alike.
int16_t OutermostHolder(const Game& g, int n);
int16_t CarriedWeight(const Game& g);
int16_t CarriedSize(const Game& g);

void AdjustItemCount(Game& g, int loc, int delta);
int16_t ItemCount(const Game& g, int loc);

// True when putting noun n at loc would make it end up inside itself.
bool WouldContainItself(const Game& g, int n, int loc);
// Moves a thing and keeps the item counts; a move that would put a noun inside itself, or of
// a number that names no noun or creature, changes nothing.
void MoveThing(Game& g, int n, int loc);
void MoveFollowers(Game& g, int from_room, int to_room);
// The built-in verbs' own move of noun n: the old location's count down, the new one's up.
void RelocateNoun(Game& g, int n, int16_t loc);

// The noun's position becomes "none", and nouns placed relative to it are released.
void ClearPlacement(Game& g, int n);

bool HasLight(const Game& g);

// A thing answers to a word: through its synonyms when it has them, otherwise its name.
bool AnswersTo(const Game& g, int n, std::string_view word);
// The nouns and creatures that answer to the word, in number order: from the loader's word
// index, or (for a word the index cannot tell) found in the records and kept in scratch.
std::span<const int16_t> ThingsAnswering(const Game& g, std::string_view word,
                                         std::vector<int16_t>& scratch);
// The thing a word names (the word trimmed and upper-cased; an empty word names none, 0).
// Reads the sentence: a word equal to SentenceNoun (SentenceObject) while NounNumber
// (ObjectNumber) is set gives that number at once; otherwise the nouns, then the creatures, are
// tried in number order, and the first that answers to the word with LookupAdjective as its
// adjective is taken. Failing that, a word that one thing answers to gives it, and none gives 0.
// Writes the lookup state: NameAmbiguous is cleared at every call. When several things answer
// and no adjective decided, those at hand are counted in CandidateCount and the first five kept
// in Candidates[1..5] (number, adjective, name); NameAmbiguous is set when there are two or
// more, and the result is the last of them (the first thing answering when no later one is at
// hand). Nothing else changes.
int16_t FindThing(Game& g, std::string_view word);
int16_t FindCreature(Game& g, std::string_view word);
bool IsCreatureWord(const Game& g, std::string_view word);
// The thing that sentence analysis resolved the word to, when the word is the sentence's noun
// or object (analysis writes a synonym as the thing's name); 0 otherwise.
int16_t ResolvedThing(const Game& g, std::string_view word);
// For the verbs and conditions that run after analysis: the word names a creature, either the
// one it was resolved to or any creature that answers to it.
bool NamesCreature(const Game& g, std::string_view word);

// The name of a room, noun or creature in lower case, at most 22 characters.
std::string ListName(const Game& g, int n);
// "is"/"are" and "it"/"them" for a thing: by the noun's plural, "is" and "it" otherwise.
std::string_view IsAre(const Game& g, int n);
std::string_view ItThem(const Game& g, int n);

}  // namespace quorl
