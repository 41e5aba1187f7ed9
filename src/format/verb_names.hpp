// The built-in verb names by their index. The index is the key under which the custom
// command index files a verb's commands, so these numbers are part of the game file format.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "format/game_data.hpp"

namespace quorl {

// The name of verb slot i (0 to 105); the fifty spare verbs are interleaved: DUMMY_VERBn has
// index 54 + 2n for n from 1 to 25 and 2n + 5 for n from 26 to 50.
const std::array<std::string, kVerbSlots>& VerbNames();

// The index of a verb name, or -1.
int VerbNameIndex(std::string_view name);

// The twelve directions (indices 1 to 12) or SPECIAL (13).
bool IsDirectionWord(std::string_view word);

}  // namespace quorl
