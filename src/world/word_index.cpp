// Building and reading the word indexes.
#include "world/word_index.hpp"

#include <algorithm>

#include "world/world.hpp"

namespace quorl {

namespace {

// Answers which things or which verb slot a word stands for, by binary search in sorted arrays
// filled once. Build gathers word and number pairs from the world, sorts them, and packs the
// things into one list that starts_ cuts into a run for each word. The lookups need that order:
// Build sorts with the standard comparison and they search with Before, so the two must agree. A
// lookup returns nothing when it cannot tell, and an empty run or 0 when the word is simply
// unknown.
bool Indexable(std::string_view word) {
  return !word.empty() && word.find(' ') == std::string_view::npos;
}

// The order of std::string (bytes as unsigned, then the shorter first), compared byte by byte
// in place: words are short and differ early, and the search compares a dozen of them.
bool Before(std::string_view a, std::string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    auto x = static_cast<unsigned char>(a[i]);
    auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

}  // namespace

void WordIndex::Build(const World& w) {
  // Views of the world's own texts, which outlast the building.
  std::vector<std::pair<std::string_view, int16_t>> pairs;
  auto add_thing = [&](int n, bool has_synonyms, const std::string& name,
                       const std::string& synonyms) {
    auto thing = static_cast<int16_t>(n);
    if (!has_synonyms) {
      // A name with a blank is left out, since a lookup refuses such a word anyway.
      if (Indexable(name)) pairs.emplace_back(name, thing);
      return;
    }
    ForEachListedWord(synonyms, [&](std::string_view word) { pairs.emplace_back(word, thing); });
  };
  for (int n = kFirstNoun; n <= w.LastNoun; ++n) {
    const Noun& noun = w.NounRec(n);
    add_thing(n, noun.has_synonyms, noun.name, noun.synonyms);
  }
  for (int c = kFirstCreature; c <= w.LastCreature; ++c) {
    const Creature& cr = w.CreatureRec(c);
    add_thing(c, cr.has_synonyms, cr.name, cr.synonyms);
  }
  std::sort(pairs.begin(), pairs.end());
  // A synonym line that lists a word twice gives two equal pairs; one must go, or the thing would
  // answer twice.
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  words_.clear();
  starts_.clear();
  things_.clear();
  words_.reserve(pairs.size());
  starts_.reserve(pairs.size() + 1);
  things_.reserve(pairs.size());
  for (const auto& [word, thing] : pairs) {
    if (words_.empty() || words_.back() != word) {
      words_.emplace_back(word);
      // With BOX for 201 and LAMP for 200 and 205, things_ is 201, 200, 205 and starts_ is 0, 1,
      // 3. The offsets have 16 bits.
      starts_.push_back(static_cast<uint16_t>(things_.size()));
    }
    things_.push_back(thing);
  }
  // Closes the last word's run, so that reading starts_[k + 1] is valid for it too.
  starts_.push_back(static_cast<uint16_t>(things_.size()));

  verbs_.clear();
  for (int i = 1; i < static_cast<int>(w.VerbSynonyms.size()); ++i)
    ForEachListedWord(w.VerbSynonyms[static_cast<std::size_t>(i)],
                      [&](std::string_view word) { verbs_.emplace_back(word, i); });
  // For each word the highest slot, which sorts last among its pairs.
  std::sort(verbs_.begin(), verbs_.end());
  // Of TAKE with slots 3 and 9, only the pair with 9 is kept.
  std::vector<std::pair<std::string, int>> highest;
  for (std::size_t k = 0; k < verbs_.size(); ++k)
    if (k + 1 == verbs_.size() || verbs_[k + 1].first != verbs_[k].first)
      highest.push_back(verbs_[k]);
  verbs_ = std::move(highest);
  built_ = true;
}

std::optional<std::span<const int16_t>> WordIndex::ThingsAnswering(std::string_view word) const {
  if (!built_ || !Indexable(word)) return std::nullopt;
  auto it = std::lower_bound(words_.begin(), words_.end(), word,
                             [](const std::string& a, std::string_view b) { return Before(a, b); });
  if (it == words_.end() || *it != word) return std::span<const int16_t>();
  auto k = static_cast<std::size_t>(it - words_.begin());
  // The span points into things_, so it holds only until the next Build.
  return std::span<const int16_t>(things_.data() + starts_[k], things_.data() + starts_[k + 1]);
}

std::optional<int> WordIndex::VerbSlotOf(std::string_view word) const {
  if (!built_ || !Indexable(word)) return std::nullopt;
  auto it = std::lower_bound(
      verbs_.begin(), verbs_.end(), word,
      [](const std::pair<std::string, int>& a, std::string_view b) { return Before(a.first, b); });
  // Slot 0 is free to mean no verb, because Build numbers from 1.
  if (it == verbs_.end() || it->first != word) return 0;
  return it->second;
}

}  // namespace quorl
