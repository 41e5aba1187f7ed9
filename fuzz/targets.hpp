// The fuzz targets: each takes one input of any bytes and must never crash, hang, leak or
// break a property; and the seed inputs each starts from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace quorl::fuzz {

// The game's file set, length-prefixed, loaded and started through the real start-up.
int LoaderTarget(const uint8_t* data, std::size_t size);
// A saved game restored against a fixed game; a refused one changes nothing.
int RestoreTarget(const uint8_t* data, std::size_t size);
// An autosave resumed in a fixed game; a refused one changes nothing.
int AutosaveTarget(const uint8_t* data, std::size_t size);
// The player's keys in a fixed game, or custom commands made of the input's tokens.
int SessionTarget(const uint8_t* data, std::size_t size);
// A game source through the builder, the loader and the dumper.
int BuilderTarget(const uint8_t* data, std::size_t size);
// A map record's bytes read against a fixed game, laid out and drawn when accepted.
int MapTarget(const uint8_t* data, std::size_t size);

struct Target {
  std::string_view name;
  int (*run)(const uint8_t* data, std::size_t size);
};

std::span<const Target> Targets();

// The seed inputs of a target, made from the games of the repository and the test fixtures.
std::vector<std::vector<uint8_t>> Seeds(std::string_view target);

// The loader's input for a file set: each file of the set in a fixed order, as a 16-bit
// length (low byte first) and its bytes; the length kLoaderAbsent, and the end of the input,
// leave a file missing.
inline constexpr const char* kLoaderFileOrder[] = {".DA1", ".DA2", ".DA3", ".DA4",
                                                   ".DA5", ".D$$", ".TTL", ".INS"};
inline constexpr std::size_t kLoaderAbsent = 0xFFFF;

// The words of the formats, for the fuzzer's dictionary.
std::vector<std::string_view> DictionaryWords();

}  // namespace quorl::fuzz
