// What every fuzz target shares: a game in memory with a scripted keyboard and a captured
// screen, and the fixed games built once from their sources.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "driver/session.hpp"
#include "platform/byte_streams.hpp"
#include "platform/line_console.hpp"
#include "platform/line_keyboard.hpp"
#include "platform/memory_files.hpp"
#include "platform/system_clock.hpp"

namespace quorl::fuzz {

// A printer that is always ready and prints nowhere.
class NullPrinter : public Printer {
 public:
  uint8_t PrintChar(int, uint8_t) override { return kPrinterReadyStatus; }
  uint8_t Status(int) override { return kPrinterReadyStatus; }
};

// One game on memory files: the keys are the input's lines, the screen is the line mode's.
struct MemoryGame {
  MemoryGame(const MemoryFiles& file_set, const std::string& keys);

  MemoryFiles files;
  StringSource in;
  StringSink out;
  LineConsole console{out, true};
  LineKeyboard keyboard{in, console, true};
  NullPrinter printer;
  SystemClock clock{true};
  SilentSound sound;
  Random random{1};
  Session g;
};

// The files of a source's file set, in memory. Throws SourceError for a bad source.
MemoryFiles BuildInMemory(const std::string& toml, std::string& base);

// A game of the repository, built and loaded once: its files, and its world and state as
// loading leaves them.
struct LoadedGame {
  std::string base;
  MemoryFiles files;
  World world;
  GameState state;
};

// The demo (0) and the game made for fuzzing (1), loaded on first use.
const LoadedGame& FixedGame(int which);
inline constexpr int kFixedGameCount = 2;

// Sets a game up as its fixed game has just been loaded, without reading the files again.
void ResetTo(Game& g, const LoadedGame& loaded);

// Runs a game as the program does: start (PlayGame when not given) until the input ends, then
// the score report. Game-file errors and the stops of start-up end it as they end the program.
void RunLikeTheProgram(Session& g, void (*start)(Session&) = nullptr);

// The input's text cut after a number of lines, so that one input stays short.
std::string FirstLines(std::string_view text, int lines);

// Stops the run with a message when a property fails: the fuzzer reports it as a crash.
void Require(bool holds, const char* what);

}  // namespace quorl::fuzz
