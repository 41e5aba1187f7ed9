// The quorl program in a web page: the game on the page's platform, started by the page with
// the game's path (and --no-delay, --seed N, --mono, --classic) as its arguments.
#include <string>
#include <vector>

#include "driver/options.hpp"
#include "driver/play_to_end.hpp"
#include "platform/file_printer.hpp"
#include "platform/web_platform.hpp"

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
  // The game in progress is kept after every line beside the game's folder, and the page
  // resumes it (--resume) unless it starts afresh (--no-resume).
  g.extras.keep_game = !o.classic;
  g.extras.resume = o.resume      ? Extras::Resume::WhenKept
                    : o.no_resume ? Extras::Resume::Afresh
                                  : Extras::Resume::Ask;
  if (!o.positional.empty()) {
    const std::string& game = o.positional.front();
    files.SetStateDirectory(game.substr(0, game.rfind('/')) + ".kept");
  }
  // A quit there leaves the page open: its last prompt still offers /undo.
  g.extras.last_prompt_after_quit = true;
  PlayOutcome outcome = PlayToEnd(g, o.positional, o.seed.has_value());
  console.Present();
  ReportGameOver(outcome.file_error.value_or(""));
  return 0;
}
