// The checks of the words the player types: names, word lists, verb synonyms, answers.
#include <algorithm>

#include "checker.hpp"
#include "format/verb_names.hpp"
#include "text/text.hpp"

namespace quorl::checking {

// Tests the words against what the player can type. WordProblem only returns a phrase, empty when
// the word is fine, so that CheckWord can report it and CheckThingWord can ask without reporting.
// CheckWordList splits a list and passes each word to CheckWord, and CheckVerbSynonyms uses it
// before comparing the words across verbs. A word gets one problem at most, the first found in the
// order empty, blank, odd character, lower case.
std::string Checker::WordProblem(const std::string& word) {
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

void Checker::CheckWord(const std::string& where, const std::string& what,
                        const std::string& word) {
  std::string problem = WordProblem(word);
  if (!problem.empty()) Error(where, what + " " + Quoted(word) + " " + problem);
}

void Checker::CheckWordList(const std::string& where, const std::string& what,
                            const std::string& list) {
  // Both forms mean that there is no list. The return also guards front() and back() below, which
  // must not be called on an empty string.
  if (list.empty() || list == "none") return;
  // Lists are searched for a word with a blank on each side. In "LAMP LIGHT " the search for "
  // LAMP " finds nothing, while " LIGHT " is found. The words are still tested one by one after
  // this error.
  if (list.front() != ' ' || list.back() != ' ')
    Error(where, what + " " + Quoted(list) +
                     " must begin and end with a blank, or its first and last words never match");
  for (const std::string& word : Words(list)) CheckWord(where, "the word", word);
}

void Checker::CheckVerbSynonyms() {
  const auto& names = VerbNames();
  std::map<std::string, int> first_slot;
  for (int i = 1; i < kVerbSlots; ++i) {
    const std::string& line = w_.VerbSynonyms[static_cast<std::size_t>(i)];
    if (line == "none" || line.empty()) continue;
    std::string where = at_.Verb(i);
    CheckWordList(where, "the synonym line of " + names[static_cast<std::size_t>(i)], line);
    for (const std::string& word : Words(line)) {
      // A verb's own name in its synonym line is fine; the warning is for a word that is the name
      // of another slot.
      int taken = VerbNameIndex(word);
      if (taken > 0 && taken != i)
        Warning(where, "the synonym " + word + " of " + names[static_cast<std::size_t>(i)] +
                           " takes over the built-in verb " + word + ", which then never runs");
      // The map keeps the first slot and is not updated later. With one word under slots 3, 7 and
      // 9, the warnings name 3 and 7, then 3 and 9, each time giving the later verb as its
      // meaning.
      auto [it, fresh] = first_slot.emplace(word, i);
      if (!fresh)
        Warning(where, "the synonym " + word + " stands under both " +
                           names[static_cast<std::size_t>(it->second)] + " and " +
                           names[static_cast<std::size_t>(i)] + "; it means " +
                           names[static_cast<std::size_t>(i)]);
    }
  }
}

// Numbers without a question are skipped, so an answer is looked at only where a question exists.
void Checker::CheckQuestions() {
  for (int q = 1; q <= kQuestionCount; ++q) {
    if (!QuestionExists(q)) continue;
    const std::string& a = w_.Answers[static_cast<std::size_t>(q)];
    if (std::any_of(a.begin(), a.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
      Error(at_.Question(q), "the answer " + Quoted(a) +
                                 " is in lower case; the player's answer is read in capitals");
    // Splitting into words also catches an answer made of blanks, which a plain test for an empty
    // string would let pass.
    if (Words(a).empty()) Warning(at_.Question(q), "question " + Str(q) + " has no answer");
  }
}

}  // namespace quorl::checking
