// The shared parts of the fuzz targets.
#include "fuzz/harness.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "driver/end_game.hpp"
#include "driver/startup.hpp"
#include "format/game_file_error.hpp"
#include "format/game_files.hpp"
#include "format/paged_file.hpp"
#include "format/record_layout.hpp"
#include "game_source.hpp"
#include "world/loader.hpp"

#ifndef QUORL_SOURCE_DIR
// The fallback is relative to the working directory, so without the build's definition the sources
// are found only when the run starts at the root of the repository.
#define QUORL_SOURCE_DIR "."
#endif

namespace quorl::fuzz {

// g is declared last in the struct, so the console, keyboard and other devices it is handed are
// already constructed.
MemoryGame::MemoryGame(const MemoryFiles& file_set, const std::string& keys)
    : files(file_set),
      in(keys),
      g(Platform{console, keyboard, printer, files, clock, sound, random}) {}

MemoryFiles BuildInMemory(const std::string& toml, std::string& base) {
  GameSource source = ParseGameSource(toml, "fuzz.toml", "FUZZ");
  MemoryFiles files;
  for (FileImage& image : GameImages(source)) files.Put(image.name, std::move(image.bytes));
  // Set only once everything is built: when the parser throws, base keeps its old value.
  base = source.name;
  return files;
}

namespace {

std::string ReadSource(const char* path) {
  std::ifstream in(std::string(QUORL_SOURCE_DIR) + "/" + path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

LoadedGame Load(const char* path) {
  LoadedGame loaded;
  loaded.files = BuildInMemory(ReadSource(path), loaded.base);
  MemoryGame m(loaded.files, "");
  m.g.BaseName = loaded.base;
  LoadGame(m.g);
  loaded.world = m.g.world;
  loaded.state = m.g.state;
  return loaded;
}

}  // namespace

const LoadedGame& FixedGame(int which) {
  // The first call builds both games, whichever one is asked for; later calls only index the
  // array.
  static const LoadedGame games[kFixedGameCount] = {Load("games/demo/demo.toml"),
                                                    Load("games/gauntlet/gauntlet.toml")};
  // Any non-negative number picks a game, so a target can pass a raw input byte: 5 gives 5 % 2 =
  // 1.
  return games[which % kFixedGameCount];
}

void ResetTo(Game& g, const LoadedGame& loaded) {
  g.BaseName = loaded.base;
  g.DataFilesPresent = true;
  g.world = loaded.world;
  g.state = loaded.state;
  // As the loader opens it.
  std::string description = g.FileName(kDescriptionExt);
  // The record size of 1 makes Size() a count of bytes, which the next statement divides into
  // description lines.
  g.DescriptionFile =
      std::make_unique<PagedFile>(g.platform.files.OpenRecords(description, 1), description);
  g.DescriptionLines = static_cast<int32_t>(g.DescriptionFile->Size() / kDescriptionRecordSize);
}

void RunLikeTheProgram(Session& g, void (*start)(Session&)) {
  // Two levels are needed because EndGame runs inside the inner handler: if it asks for input too,
  // its InputEnded reaches the outer one.
  try {
    try {
      (start ? start : PlayGame)(g);
    } catch (const InputEnded&) {
      g.out.WriteLine("");
      EndGame(g);
    }
  } catch (const InputEnded&) {
  } catch (const StopProgram&) {
  } catch (const GameFileError&) {
  }
}

std::string FirstLines(std::string_view text, int lines) {
  std::size_t end = 0;
  // With "A\nB\nC" and 2 lines, end goes 0, 2, 4 and the result is "A\nB\n"; a last line without a
  // newline is kept whole.
  for (int k = 0; k < lines && end < text.size(); ++k) {
    std::size_t line_end = text.find('\n', end);
    end = line_end == std::string_view::npos ? text.size() : line_end + 1;
  }
  return std::string(text.substr(0, end));
}

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz property failed: %s\n", what);
  std::abort();
}

}  // namespace quorl::fuzz
