// Scrambling and unscrambling description lines.
#include "format/scramble.hpp"

#include <array>
#include <cstdint>
#include <cstring>

namespace quorl {

namespace {

constexpr std::size_t kLine = 80;

// The shift of each position, as bytes: the loop below then works on whole vectors of them.
constexpr std::array<uint8_t, kLine> kShifts = [] {
  std::array<uint8_t, kLine> shifts{};
  for (std::size_t i = 0; i < kLine; ++i) shifts[i] = static_cast<uint8_t>(i + 1);
  return shifts;
}();

}  // namespace

std::string Unscramble(std::string_view stored) {
  if (stored.size() > kLine) {
    std::string plain(stored);
    for (std::size_t i = 0; i < plain.size(); ++i)
      if (plain[i] != ' ') plain[i] = static_cast<char>(static_cast<uint8_t>(plain[i]) - (i + 1));
    return plain;
  }
  // A stored line in a buffer of the full width, without a branch: the compiler takes
  // several characters at a time.
  std::array<uint8_t, kLine> line{};
  std::memcpy(line.data(), stored.data(), stored.size());
  for (std::size_t i = 0; i < kLine; ++i) {
    auto shifted = static_cast<uint8_t>(line[i] - kShifts[i]);
    line[i] = line[i] == ' ' ? line[i] : shifted;
  }
  return std::string(reinterpret_cast<const char*>(line.data()), stored.size());
}

std::string Scramble(std::string_view plain) {
  std::string stored(plain);
  for (std::size_t i = 0; i < stored.size(); ++i)
    if (stored[i] != ' ') stored[i] = static_cast<char>(static_cast<uint8_t>(stored[i]) + (i + 1));
  return stored;
}

std::optional<std::size_t> UnstorablePosition(std::string_view plain) {
  for (std::size_t i = 0; i < plain.size(); ++i)
    if (plain[i] != ' ' && static_cast<uint8_t>(static_cast<uint8_t>(plain[i]) + (i + 1)) == ' ')
      return i + 1;
  return std::nullopt;
}

}  // namespace quorl
