// Choosing the mode, setting up the platform and running the game to its end.
#include "driver/run.hpp"

#include <memory>

#include "driver/options.hpp"
#include "driver/play_to_end.hpp"
#include "driver/slash_commands.hpp"
#include "platform/curses_console.hpp"
#include "platform/curses_keyboard.hpp"
#include "platform/file_printer.hpp"
#include "platform/line_console.hpp"
#include "platform/line_keyboard.hpp"
#include "platform/posix_files.hpp"
#include "platform/system_clock.hpp"
#include "platform/terminal_keyboard.hpp"
#include "text/text.hpp"

#ifndef QUORL_VERSION
#define QUORL_VERSION "0"
#endif

namespace quorl {

int RunQuorl(const std::vector<std::string>& args, ByteSource& in, ByteSink& out, ByteSink& err,
             bool in_is_terminal, bool out_is_terminal) {
  // Standard output goes out first, so that the two appear in order where they meet.
  auto to_err = [&](const std::string& text) {
    out.Flush();
    err.Write(text);
  };
  ParsedOptions parsed = ParseOptions(args);
  switch (parsed.outcome) {
    case OptionsOutcome::Help:
      out.Write(HelpText());
      return 0;
    case OptionsOutcome::Version:
      out.Write("quorl " QUORL_VERSION "\n");
      return 0;
    case OptionsOutcome::Error:
      to_err("quorl: " + parsed.error + "\n" + UsageLine() +
             "\nTry 'quorl --help' for more information.\n");
      return 2;
    case OptionsOutcome::Run:
      break;
  }
  const Options& o = parsed.options;

  // The full-screen terminal when both ends are terminals (and it is large enough), the line
  // mode otherwise.
  std::unique_ptr<Console> console_owner;
  std::unique_ptr<Keyboard> keyboard_owner;
  CursesConsole* terminal = nullptr;
  if (in_is_terminal && out_is_terminal && !o.plain) {
    try {
      auto curses = std::make_unique<CursesConsole>(o.mono);
      terminal = curses.get();
      keyboard_owner = std::make_unique<CursesKeyboard>(*curses, /*scrolling=*/!o.classic);
      console_owner = std::move(curses);
    } catch (const TerminalUnusable& e) {
      // A terminal that cannot show the screen still plays the game, line by line.
      to_err("quorl: " + EscapedControls(e.what()) + ": playing in the line mode\n");
    }
  }
  if (!console_owner) {
    // On a terminal the keys come one by one, so that the history and line keys work, and
    // the game echoes them; --classic leaves the terminal its own line editing.
    bool keys_at_once = in_is_terminal && !o.classic;
    auto line = std::make_unique<LineConsole>(out, /*show_echo=*/!in_is_terminal || keys_at_once,
                                              o.mono, /*echo_at_once=*/keys_at_once);
    if (keys_at_once)
      keyboard_owner = std::make_unique<TerminalKeyboard>(*line);
    else
      keyboard_owner = std::make_unique<LineKeyboard>(in, *line, /*echo_lines=*/!in_is_terminal);
    console_owner = std::move(line);
  }
  Console& console = *console_owner;
  Keyboard& keyboard = *keyboard_owner;
  PosixFiles files;
  std::string deferred_errors;  // lines for standard error once the terminal is given back
  // A script on standard input answers every pause at once: waiting would only slow it.
  SystemClock clock(o.no_delay || !in_is_terminal);
  SilentSound sound;
  Random random(o.seed.value_or(0));
  const Game* game = nullptr;
  FilePrinter printer(
      [&]() {
        if (!o.printer.empty()) return o.printer;
        return files.CurrentDirectory() + "/" + (game ? game->BaseName : std::string("QUORL")) +
               ".PRN";
      },
      o.printer_pc ? PrinterEncoding::PcBytes : PrinterEncoding::Utf8Lines,
      [&](const std::string& path, const std::string& why) {
        // On the full screen the line would be drawn over; it stays for the shell's screen.
        std::string line =
            "quorl: cannot open the printer file " + EscapedControls(path) + ": " + why + "\n";
        if (terminal)
          deferred_errors += line;
        else
          to_err(line);
      });
  Game g(Platform{console, keyboard, printer, files, clock, sound, random});
  game = &g;
  g.extras.on = !o.classic;
  g.extras.full_screen = terminal != nullptr;
  // Start-up moves into the game's directory: a saved game named on the command line is
  // found from the directory the program was started in.
  g.extras.restore_at_start = o.restore;
  if (!o.restore.empty() && !o.restore.starts_with("/") && !o.restore.starts_with("~"))
    g.extras.restore_at_start = files.CurrentDirectory() + "/" + o.restore;
  if (!o.transcript.empty() && !StartTranscript(g, o.transcript, /*announce=*/false)) {
    if (terminal) terminal->Finish();
    to_err("quorl: cannot write the transcript " + o.transcript + "\n");
    return 1;
  }
  g.screen.UseFullScreen();
  PlayOutcome outcome = PlayToEnd(g, o.positional, o.seed.has_value());
  std::string error;
  if (outcome.file_error)
    error = "quorl: " + EscapedControls(*outcome.file_error) + "\n";
  else if (!outcome.stop_reason.empty())
    error = "quorl: " + EscapedControls(outcome.stop_reason) + "\n";
  FinishTranscript(g);
  // The messages go to the terminal as the shell has it again.
  if (terminal) terminal->Finish(/*keep_last_screen=*/true);
  to_err(deferred_errors + error);
  return outcome.status;
}

}  // namespace quorl
