// The built-in verbs as an author sees them: what each needs in a sentence and what it does.
#pragma once

#include <span>
#include <string_view>

namespace quorl {

struct VerbGuide {
  std::string_view name;     // the verb name of the verb table
  std::string_view needs;    // "", "noun", or "noun, preposition and object"
  std::string_view meaning;  // one line
};

// The built-in verbs 1 to 55 in verb-table order, then one line for the spare verbs.
std::span<const VerbGuide> VerbGuides();

}  // namespace quorl
