// Choosing the mode, setting up the platform and running the game to its end.
#include "driver/run.hpp"

#include <iostream>

#include "driver/end_game.hpp"
#include "driver/options.hpp"
#include "driver/startup.hpp"
#include "platform/file_printer.hpp"
#include "platform/line_console.hpp"
#include "platform/line_keyboard.hpp"
#include "platform/posix_files.hpp"
#include "platform/system_clock.hpp"
#include "world/game_file_error.hpp"

#ifndef QUORL_VERSION
#define QUORL_VERSION "0"
#endif

namespace quorl {

int RunQuorl(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
             std::ostream& err, bool in_is_terminal, bool out_is_terminal) {
  ParsedOptions parsed = ParseOptions(args);
  switch (parsed.outcome) {
    case OptionsOutcome::Help:
      out << HelpText();
      return 0;
    case OptionsOutcome::Version:
      out << "quorl " QUORL_VERSION "\n";
      return 0;
    case OptionsOutcome::Error:
      err << "quorl: " << parsed.error << "\n" << UsageLine() << "\n"
          << "Try 'quorl --help' for more information.\n";
      return 2;
    case OptionsOutcome::Run:
      break;
  }
  const Options& o = parsed.options;
  (void)out_is_terminal;

  // The line mode; the full-screen terminal is chosen only when both ends are terminals.
  LineConsole console(out, /*show_echo=*/!in_is_terminal, o.mono);
  LineKeyboard keyboard(in, console, /*echo_lines=*/!in_is_terminal);
  PosixFiles files;
  SystemClock clock(o.no_delay);
  SilentSound sound;
  Random random(o.seed.value_or(0));
  const Game* game = nullptr;
  FilePrinter printer([&]() {
    if (!o.printer.empty()) return o.printer;
    return files.CurrentDirectory() + "/" + (game ? game->BaseName : std::string("QUORL")) + ".PRN";
  });
  Game g(Platform{console, keyboard, printer, files, clock, sound, random});
  game = &g;
  g.screen.UseFullScreen();
  try {
    try {
      GameMain(g, o.positional, o.seed.has_value());
    } catch (const InputEnded&) {
      g.out.WriteLine("");
      EndGame(g);
    }
  } catch (const StopProgram&) {
  } catch (const GameFileError& e) {
    console.Flush();
    err << "quorl: " << e.what() << "\n";
  } catch (const InputEnded&) {
    // The input ended inside the score report's own pauses: nothing more to do.
  }
  g.screen.RestoreCursor();
  console.Flush();
  return 0;
}

}  // namespace quorl
