// Micro-benchmarks of the hot paths of a turn, on the largest benchmark game: the analysis of
// a sentence, finding a thing by name, one text block, one custom-command scan, a whole turn.
// The game is the one `make bench` builds (or QUORL_BENCH_GAME: a directory and base name).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "commands/interpreter.hpp"
#include "driver/turn_loop.hpp"
#include "parser/analysis.hpp"
#include "platform/line_console.hpp"
#include "platform/line_keyboard.hpp"
#include "platform/posix_files.hpp"
#include "platform/system_clock.hpp"
#include "world/description_texts.hpp"
#include "world/loader.hpp"
#include "world/location.hpp"

namespace quorl {
namespace {

class NoPrinter : public Printer {
 public:
  uint8_t PrintChar(int, uint8_t) override { return kPrinterReadyStatus; }
  uint8_t Status(int) override { return kPrinterReadyStatus; }
};

// One loaded game whose screen is a string that the benchmarks empty as they go.
struct LoadedGame {
  LoadedGame()
      : console(out, true),
        keyboard(in, console, true),
        g(Platform{console, keyboard, printer, files, clock, sound, random}) {
    const char* env = std::getenv("QUORL_BENCH_GAME");
    std::filesystem::path game = env ? env : "build/bench/games/BENCHMAX/BENCHMAX";
    files.ChangeDirectory(game.parent_path().string());
    g.BaseName = game.filename().string();
    LoadGame(g);
    g.state.PlayStarted = true;
  }
  void ClearScreen() {
    console.Flush();
    out.Clear();
  }
  // A word of the last thing: the lookup goes through every noun and creature.
  std::string LastThingWord() const { return g.world.CreatureRec(g.world.LastCreature).name; }
  std::string FirstNounWord() const { return g.world.NounRec(kFirstNoun).name; }

  StringSource in;
  StringSink out;
  LineConsole console;
  LineKeyboard keyboard;
  NoPrinter printer;
  PosixFiles files;
  SystemClock clock{true};
  SilentSound sound;
  Random random{1};
  Game g;
};

LoadedGame& Loaded() {
  static auto* game = new LoadedGame();
  return *game;
}

void BM_AnalyseSentence(benchmark::State& state) {
  LoadedGame& lg = Loaded();
  std::string sentence = "EXAMINE THE " + lg.FirstNounWord();
  for (auto _ : state) {
    AnalyseSentence(lg.g, sentence);
    benchmark::DoNotOptimize(lg.g.sentence.NounNumber);
    if (state.iterations() % 1024 == 0) lg.ClearScreen();
  }
  lg.ClearScreen();
}
BENCHMARK(BM_AnalyseSentence);

void BM_FindThing(benchmark::State& state) {
  LoadedGame& lg = Loaded();
  lg.g.sentence = SentenceState{};
  std::string word = lg.LastThingWord();
  for (auto _ : state) benchmark::DoNotOptimize(FindThing(lg.g, word));
}
BENCHMARK(BM_FindThing);

void BM_ShowText(benchmark::State& state) {
  LoadedGame& lg = Loaded();
  for (auto _ : state) {
    lg.g.PageLineCount = 0;
    ShowText(lg.g, "ROOM_DESCR", 2);
    if (state.iterations() % 1024 == 0) lg.ClearScreen();
  }
  lg.ClearScreen();
}
BENCHMARK(BM_ShowText);

void BM_ScanCustomCommands(benchmark::State& state) {
  LoadedGame& lg = Loaded();
  lg.g.sentence = SentenceState{};
  for (auto _ : state) {
    std::string verb = "EXAMINE", noun = lg.FirstNounWord(), object;
    lg.g.sentence.Addressee = 0;
    ScanCustomCommands(lg.g, verb, noun, object);
  }
  lg.ClearScreen();
}
BENCHMARK(BM_ScanCustomCommands);

void BM_WholeTurn(benchmark::State& state) {
  LoadedGame& lg = Loaded();
  std::string line = "EXAMINE " + lg.FirstNounWord();
  for (auto _ : state) {
    lg.g.PageLineCount = 0;
    RunInputLine(lg.g, line);
    if (state.iterations() % 1024 == 0) lg.ClearScreen();
  }
  lg.ClearScreen();
}
BENCHMARK(BM_WholeTurn);

}  // namespace
}  // namespace quorl

BENCHMARK_MAIN();
