// The loader target: one input split into a file set, loaded through the real start-up and
// played for a few turns.
#include "driver/startup.hpp"
#include "fuzz/harness.hpp"
#include "fuzz/targets.hpp"

namespace quorl::fuzz {

namespace {

// The answers start-up asks for (the intro's pause, the instructions), then a few turns.
constexpr const char* kKeys = "\nY\n\n\n\nLOOK\nINVENTORY\nGET ALL\nN\nE\n";

}  // namespace

int LoaderTarget(const uint8_t* data, std::size_t size) {
  MemoryFiles files;
  std::size_t at = 0;
  for (const char* ext : kLoaderFileOrder) {
    if (size - at < 2) break;
    std::size_t length = data[at] | static_cast<std::size_t>(data[at + 1]) << 8;
    at += 2;
    if (length == kLoaderAbsent) continue;
    length = std::min(length, size - at);
    files.Put(std::string("GAME") + ext, std::vector<uint8_t>(data + at, data + at + length));
    at += length;
  }
  MemoryGame m(files, kKeys);
  RunLikeTheProgram(m.g, [](Session& g) { GameMain(g, {"GAME"}, /*seeded=*/true); });
  return 0;
}

}  // namespace quorl::fuzz
