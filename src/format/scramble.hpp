// The scrambling of the description file's lines: a blank stays a blank, every other
// character is stored as its code plus its position in the line (from 1), modulo 256.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorl {

std::string Unscramble(std::string_view stored);
std::string Scramble(std::string_view plain);

// The first position (from 1) whose character would be stored as a blank and so read back
// as one; nothing when the line can be stored faithfully.
std::optional<std::size_t> UnstorablePosition(std::string_view plain);

}  // namespace quorl
