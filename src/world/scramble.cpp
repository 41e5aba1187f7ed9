// Scrambling and unscrambling description lines.
#include "world/scramble.hpp"

namespace quorl {

// Shifts each character by its position, counted from 1 and wrapping at 256, and leaves spaces
// alone: "AB" is stored as "BD". Unscramble takes the shift off again.
std::string Unscramble(std::string_view stored) {
  std::string plain(stored);
  for (std::size_t i = 0; i < plain.size(); ++i)
    if (plain[i] != ' ') plain[i] = static_cast<char>(static_cast<uint8_t>(plain[i]) - (i + 1));
  return plain;
}

std::string Scramble(std::string_view plain) {
  std::string stored(plain);
  for (std::size_t i = 0; i < stored.size(); ++i)
    if (stored[i] != ' ') stored[i] = static_cast<char>(static_cast<uint8_t>(stored[i]) + (i + 1));
  return stored;
}

// 'A' (65) at position 223 gives 288, which wraps to 32, a space that Unscramble would not turn
// back.
std::optional<std::size_t> UnstorablePosition(std::string_view plain) {
  for (std::size_t i = 0; i < plain.size(); ++i)
    if (plain[i] != ' ' && static_cast<uint8_t>(static_cast<uint8_t>(plain[i]) + (i + 1)) == ' ')
      return i + 1;
  return std::nullopt;
}

}  // namespace quorl
