// The quorl program in a web page: the game on the page's platform, started by the page with
// the game's path (and --no-delay, --seed N, --mono, --classic) as its arguments.
#include <iterator>
#include <string>
#include <vector>

#include "driver/options.hpp"
#include "driver/play_to_end.hpp"
#include "platform/file_printer.hpp"
#include "platform/web_platform.hpp"

namespace {

// The page's keys, for /keys: the reading view's field and the classic screen's.
const char* const kPageKeys[] = {
    "Keys of the page, besides those that \"?\" shows:",
    "  In the reading view:",
    "  Up, Down                   the earlier or later lines entered",
    "  Escape                     empty the line",
    "  Return                     enter the line; after a pause, Continue",
    "  Page Up, Page Down         look back over the game's text (the wheel too)",
    "  On the classic screen:",
    "  Ctrl-P                     the previous of the last 100 lines",
    "  Ctrl-U                     empty the line",
    "  Ctrl-D                     on an empty line: quit (asks first)",
    "  Shift+PgUp, Shift+PgDn     look back over the last 1,000 lines (the wheel",
    "                             too); Escape or any key of the game's returns",
};

}  // namespace

int main(int argc, char** argv) {
  using namespace quorl;
  ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (parsed.outcome != OptionsOutcome::Run) {
    ReportGameOver("The page started the game with wrong options: " + parsed.error);
    return 0;
  }
  const Options& o = parsed.options;
  WebConsole console(o.mono);
  WebKeySource keys(console);
  QueuedKeyboard keyboard(console, keys);
  WebFiles files;
  WebClock clock(console, o.no_delay);
  WebSound sound;
  Random random(o.seed.value_or(0));
  const Game* game = nullptr;
  FilePrinter printer([&]() {
    return files.CurrentDirectory() + "/" + (game ? game->BaseName : std::string("QUORL")) + ".PRN";
  });
  Game g(Platform{console, keyboard, printer, files, clock, sound, random});
  game = &g;
  g.screen.UseFullScreen();
  // The page is a full screen: the game's end offers its last prompt there too.
  g.extras.on = !o.classic;
  g.extras.full_screen = true;
  g.extras.keys.assign(std::begin(kPageKeys), std::end(kPageKeys));
  PlayOutcome outcome = PlayToEnd(g, o.positional, o.seed.has_value());
  console.Present();
  ReportGameOver(outcome.file_error.value_or(""));
  return 0;
}
