// The builder target: a game source through the real builder. A bad source is a message,
// never a crash; a source that builds must load, and its dump must build to the same files.
#include "format/game_file_error.hpp"
#include "fuzz/harness.hpp"
#include "fuzz/targets.hpp"
#include "game_check.hpp"
#include "game_dump.hpp"
#include "game_source.hpp"
#include "world/loader.hpp"

namespace quorl::fuzz {

int BuilderTarget(const uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string base;
  MemoryFiles files;
  try {
    // As quorl-build does: the source's checks decide whether it builds.
    GameSource source = ParseGameSource(text, "fuzz.toml", "FUZZ");
    if (ErrorCount(CheckSource(source), /*strict=*/false) > 0) return 0;
    files = BuildInMemory(text, base);
  } catch (const SourceError&) {
    return 0;
  }

  MemoryGame m(files, "");
  m.g.BaseName = base;
  try {
    LoadGame(m.g);
  } catch (const InputEnded&) {
    // A long introduction pauses after the files are read and checked.
  } catch (const GameFileError&) {
    Require(false, "a game that builds does not load");
  }

  std::string again_base;
  MemoryFiles again;
  try {
    again = BuildInMemory(DumpGame(files, base), again_base);
  } catch (const SourceError&) {
    Require(false, "the dump of a game does not build");
  } catch (const GameFileError&) {
    Require(false, "a game that builds cannot be dumped");
  }
  Require(again_base == base, "the dump names another game");
  Require(again.All() == files.All(), "the dump builds to other files");
  return 0;
}

}  // namespace quorl::fuzz
