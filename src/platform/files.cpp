// Matching file names against directory-search patterns.
#include "platform/files.hpp"

#include "text/text.hpp"

namespace quorl {

// Settles one pattern character per call and recurses on the rest; a star tries the name's tails,
// longest first, until one fits.
bool WildcardMatch(std::string_view pattern, std::string_view name) {
  if (pattern.empty()) return name.empty();
  if (pattern[0] == '*') {
    // The empty tail counts too, so "A*" matches "A".
    for (std::size_t i = 0; i <= name.size(); ++i)
      if (WildcardMatch(pattern.substr(1), name.substr(i))) return true;
    return false;
  }
  if (name.empty()) return false;
  if (pattern[0] != '?' && ToUpper(pattern[0]) != ToUpper(name[0])) return false;
  return WildcardMatch(pattern.substr(1), name.substr(1));
}

}  // namespace quorl
