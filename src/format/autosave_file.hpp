// The autosave file: the game in progress that quorl keeps by itself, as named sections of
// bytes in a checked container. The game's state, its undo levels and the recent transcript
// are sections; any other part may add a section of its own, which is carried as it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorl {

struct AutosaveSection {
  std::string name;  // 1 to 40 of a to z, 0 to 9, "-", "_" and "."
  std::string bytes;
  bool operator==(const AutosaveSection&) const = default;
};

inline constexpr uint8_t kAutosaveVersion = 1;
// No autosave is larger: a file beyond it is refused unread.
inline constexpr std::size_t kAutosaveLimit = std::size_t{64} << 20;
inline constexpr std::size_t kAutosaveSectionLimit = 64;

// The file: "quorl autosave" and a line feed; the version byte; the number of sections
// (16 bits); each section as its name's length (one byte), its name, its length (32 bits) and
// its bytes; then the CRC-32 of everything before it. Numbers are little-endian.
std::string PackAutosave(const std::vector<AutosaveSection>& sections);

struct UnpackedAutosave {
  std::vector<AutosaveSection> sections;
  // Why the bytes are no autosave of this version, as one line: empty when they are.
  std::string problem;
  // The bytes are no autosave at all (another file), rather than a damaged one.
  bool foreign = false;

  // The section of that name, if there is one.
  const AutosaveSection* Find(std::string_view name) const;
};

UnpackedAutosave UnpackAutosave(std::string_view bytes);

// Reads an autosave's little-endian numbers and runs of bytes, never past their end: a read
// past it sets failed and gives nothing.
struct AutosaveReader {
  std::string_view bytes;
  std::size_t at = 0;
  bool failed = false;

  uint64_t Number(int size);
  std::string_view Take(std::size_t size);
};

// The CRC-32 of IEEE 802.3 (as zip files use it).
uint32_t Crc32(std::string_view bytes);

}  // namespace quorl
