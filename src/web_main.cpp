// The quorl program in a web page: the game on the page's platform, started by the page with
// the game's path (and --no-delay, --seed N, --mono, --classic) as its arguments; and what the
// page asks of the game: the keys that stand for commands, and while it waits the map's layout
// and the words at hand.
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "driver/map_json.hpp"
#include "driver/options.hpp"
#include "driver/play_to_end.hpp"
#include "platform/file_printer.hpp"
#include "platform/pc_keys.hpp"
#include "platform/web_platform.hpp"

// The game in play for the page's questions, or none (0) once it has ended.
EM_JS(void, quorl_js_playing, (const void* game), { Module.quorlGame = game; });

namespace {

// A copy the page reads and frees (with _free).
char* ForThePage(const std::string& text) {
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (copy) std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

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
    "  Shift+PgUp, Shift+PgDn     scroll back 1,000 lines (the mouse wheel too)",
    "  Escape, any game key       return to the live screen",
};

}  // namespace

// The map of what the player explored, laid out as the text window's /map lays it out.
extern "C" EMSCRIPTEN_KEEPALIVE char* quorl_map(const quorl::Game* game) {
  return ForThePage(game ? quorl::MapJson(*game) : "{}");
}

// The words the player may know, for the suggestions above the keyboard.
extern "C" EMSCRIPTEN_KEEPALIVE char* quorl_words(const quorl::Game* game) {
  return ForThePage(game ? quorl::WordsJson(*game) : "[]");
}

// The page's keys that stand for commands: the browser's name of each and its scan code, read
// from the one table of the keys.
extern "C" EMSCRIPTEN_KEEPALIVE int quorl_key_count() {
  return static_cast<int>(std::size(quorl::kPcKeys));
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* quorl_key_name(int i) {
  return quorl::kPcKeys[i].browser_key;
}

extern "C" EMSCRIPTEN_KEEPALIVE int quorl_key_scan_code(int i) {
  return quorl::kPcKeys[i].scan_code;
}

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
  Session g(Platform{console, keyboard, printer, files, clock, sound, random});
  game = &g;
  g.screen.UseFullScreen();
  // The page is a full screen: the game's end offers its last prompt there too.
  g.extras.on = !o.classic;
  g.session.full_screen = true;
  quorl_js_playing(&g);
  g.session.keys.assign(std::begin(kPageKeys), std::end(kPageKeys));
  g.session.transcript_offered =
      "The menu's \"Download the transcript\" gives the transcript of this session.";
  // The game in progress is kept after every line beside the game's folder, and the page
  // resumes it (--resume) unless it starts afresh (--no-resume).
  g.session.keep_game = !o.classic;
  g.session.resume = o.resume      ? SessionState::Resume::WhenKept
                     : o.no_resume ? SessionState::Resume::Afresh
                                   : SessionState::Resume::Ask;
  if (!o.positional.empty()) {
    const std::string& game = o.positional.front();
    files.SetStateDirectory(game.substr(0, game.rfind('/')) + ".kept");
  }
  // A quit there leaves the page open: its last prompt still offers /undo.
  g.session.last_prompt_after_quit = true;
  PlayOutcome outcome = PlayToEnd(g, o.positional, o.seed.has_value());
  quorl_js_playing(nullptr);
  console.Present();
  ReportGameOver(outcome.file_error.value_or(""));
  return 0;
}
