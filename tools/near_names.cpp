// Suggestions for a name that names nothing.
#include "near_names.hpp"

#include <algorithm>

#include "text/text.hpp"

namespace quorl {

int NameDistance(const std::string& a_in, const std::string& b_in) {
  std::string a = UpperCased(a_in), b = UpperCased(b_in);
  const std::size_t n = a.size(), m = b.size();
  // Three rows of the table are enough for the swap of neighbours.
  std::vector<int> before(m + 1), last(m + 1), row(m + 1);
  for (std::size_t j = 0; j <= m; ++j) last[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= n; ++i) {
    row[0] = static_cast<int>(i);
    for (std::size_t j = 1; j <= m; ++j) {
      int change = last[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, change});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        row[j] = std::min(row[j], before[j - 2] + 1);
    }
    before = last;
    last = row;
  }
  return last[m];
}

std::string NearNames(const std::string& word, const std::vector<std::string>& valid,
                      bool list_all) {
  // Near: a third of the word's letters wrong at most, and at least one allowed; a word that
  // is the start of a valid one (SHORT for SHORT_DESCR) counts too.
  int allowed = std::max<int>(1, static_cast<int>(word.size()) / 3);
  // Scores in halves: a near start counts just after the names that are near as a whole.
  int best = 2 * allowed + 2;
  std::vector<std::string> near;
  const std::string w = UpperCased(word);
  for (const std::string& v : valid) {
    std::string up = UpperCased(v);
    // The distance is at least the difference of the lengths: a name far longer or shorter
    // is not near as a whole, and its distance need not be counted.
    std::size_t apart = up.size() > w.size() ? up.size() - w.size() : w.size() - up.size();
    int score =
        apart > static_cast<std::size_t>(allowed) ? 2 * allowed + 2 : 2 * NameDistance(w, up);
    // The word may be the start of a longer name, itself misspelt (STRAT for START_ROOM).
    if (score > 2 * allowed && w.size() >= 4 && up.size() > w.size() &&
        NameDistance(w, up.substr(0, w.size())) <= 1)
      score = 2 * allowed + 1;
    if (score > 2 * allowed + 1 || score > best) continue;
    if (score < best) near.clear(), best = score;
    if (std::find(near.begin(), near.end(), v) == near.end()) near.push_back(v);
  }
  if (!near.empty() && near.size() <= 3) {
    std::string s = "; did you mean ";
    for (std::size_t i = 0; i < near.size(); ++i)
      s += (i == 0 ? "" : i + 1 == near.size() ? " or " : ", ") + near[i];
    return s + "?";
  }
  if (!list_all || valid.empty()) return "";
  constexpr std::size_t kShown = 12;
  std::string s = valid.size() == 1 ? "; the only valid one is " : "; the valid ones are ";
  for (std::size_t i = 0; i < valid.size() && i < kShown; ++i) s += (i == 0 ? "" : ", ") + valid[i];
  if (valid.size() > kShown) s += " and " + std::to_string(valid.size() - kShown) + " more";
  return s;
}

std::string NumberRanges(const std::vector<int>& numbers_in) {
  std::vector<int> numbers = numbers_in;
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  std::vector<std::string> parts;
  for (std::size_t i = 0; i < numbers.size();) {
    std::size_t j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
    std::string part = std::to_string(numbers[i]);
    if (j == i + 1) {
      parts.push_back(part);
      part = std::to_string(numbers[j]);
    } else if (j > i) {
      part += " to " + std::to_string(numbers[j]);
    }
    parts.push_back(part);
    i = j + 1;
  }
  std::string s;
  for (std::size_t i = 0; i < parts.size(); ++i)
    s += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
  return s;
}

}  // namespace quorl
