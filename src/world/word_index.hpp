// The words that name things and verbs, indexed once when a game is loaded: the names and
// synonyms of the nouns and creatures and the games's verb synonym lines never change in play.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorl {

struct World;

class WordIndex {
 public:
  // Indexes the things and verb synonym lines of the world as they stand now.
  void Build(const World& w);
  bool Built() const { return built_; }

  // The nouns and creatures that answer to the word (by the word-list rule for things with
  // synonyms, by the name for the others), in number order. Nothing when the index cannot
  // tell: it was not built, or the word is empty or holds a blank.
  std::optional<std::span<const int16_t>> ThingsAnswering(std::string_view word) const;

  // The highest verb slot whose synonym line holds the word, 0 when none does; nothing when
  // the index cannot tell (as above).
  std::optional<int> VerbSlotOf(std::string_view word) const;

  bool operator==(const WordIndex&) const = default;

 private:
  bool built_ = false;
  // Sorted words; the things of words[k] are things[starts[k]] up to things[starts[k + 1]].
  std::vector<std::string> words_;
  std::vector<uint16_t> starts_;
  std::vector<int16_t> things_;
  // Sorted synonym words with the highest slot that lists each.
  std::vector<std::pair<std::string, int>> verbs_;
};

// Calls add for every word of a word list that has a blank before and after it.
template <class Add>
void ForEachListedWord(std::string_view list, Add add) {
  std::size_t i = 0;
  while (i < list.size()) {
    if (list[i] == ' ') {
      ++i;
      continue;
    }
    std::size_t end = list.find(' ', i);
    if (end == std::string_view::npos) return;  // the last word has no blank after it
    if (i > 0) add(list.substr(i, end - i));
    i = end;
  }
}

}  // namespace quorl
