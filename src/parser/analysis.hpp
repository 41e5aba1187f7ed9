// Sentence analysis: one sentence of a line into verb, noun, preposition and object, with
// adjectives, pronouns and the choice between like-named things, or the reply that says what
// was not understood.
#pragma once

#include <string>
#include <string_view>

#include "parser/vocabulary.hpp"
#include "world/game.hpp"

namespace quorl {

// Splits a text into at most 12 words and drops the noise words; more words give the reply
// "Too many words in sentence" and ParseFailed.
WordList SplitWords(Game& g, std::string_view text);

// The adjective at position k when it and the word after it name one particular thing; it is
// then taken out of the list.
std::string TakeAdjective(const Game& g, WordList& list, int k);

struct PrepPhrase {
  std::string preposition;
  std::string object;
};
// The first preposition of a text and the known noun word after it; ParseFailed when either
// is missing.
PrepPhrase FindPrepPhrase(Game& g, std::string_view text);

// Analyses one sentence into the sentence state of the game.
void AnalyseSentence(Game& g, std::string_view sentence);

}  // namespace quorl
