// Suggestions for a name that names nothing: the nearest names the author may have meant.
#pragma once

#include <string>
#include <vector>

namespace quorl {

// The edit distance between two words (insertions, deletions, changes and swaps of two
// neighbouring characters each count 1), case ignored.
int NameDistance(const std::string& a, const std::string& b);

// "; did you mean north?" (or "north or south?") when valid holds names near word; when
// nothing is near, "; the valid ones are a, b, c" if list_all (cut after a dozen), else "".
std::string NearNames(const std::string& word, const std::vector<std::string>& valid,
                      bool list_all = true);

// The numbers as short ranges: "2 to 5, 7 and 9".
std::string NumberRanges(const std::vector<int>& numbers);

}  // namespace quorl
