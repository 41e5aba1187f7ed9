// Choosing the mode, setting up the platform and running the game to its end.
#include "driver/run.hpp"

#include <memory>
#include <optional>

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

namespace {

// Standard error, written after standard output so that the two appear in order where they
// meet; while the full screen is up, its lines wait for the shell's screen.
class ErrorOutput {
 public:
  ErrorOutput(ByteSink& out, ByteSink& err) : out_(out), err_(err) {}
  void Write(const std::string& text) {
    out_.Flush();
    err_.Write(text);
  }
  void WriteLater(const std::string& text) { deferred_ += text; }
  void WriteDeferred() { Write(deferred_); }

 private:
  ByteSink& out_;
  ByteSink& err_;
  std::string deferred_;
};

// The help, the version or a usage error: the exit status when the options ask for no game.
std::optional<int> AnswerWithoutPlaying(const ParsedOptions& parsed, ByteSink& out,
                                        ErrorOutput& err) {
  switch (parsed.outcome) {
    case OptionsOutcome::Help:
      out.Write(HelpText());
      return 0;
    case OptionsOutcome::Version:
      out.Write("quorl " QUORL_VERSION "\n");
      return 0;
    case OptionsOutcome::Error:
      err.Write("quorl: " + parsed.error + "\n" + UsageLine() +
                "\nTry 'quorl --help' for more information.\n");
      return 2;
    case OptionsOutcome::Run:
      break;
  }
  return std::nullopt;
}

struct PlayerConsole {
  std::unique_ptr<Console> console;
  std::unique_ptr<Keyboard> keyboard;
  CursesConsole* terminal = nullptr;  // the full screen, when it is the console
};

// The full-screen terminal when both ends are terminals (and it is large enough), the line
// mode otherwise.
PlayerConsole ChooseConsole(const Options& o, ByteSource& in, ByteSink& out, bool in_is_terminal,
                            bool out_is_terminal, ErrorOutput& err) {
  PlayerConsole pc;
  if (in_is_terminal && out_is_terminal && !o.plain) {
    try {
      // Outside --classic, Ctrl-C ends the program: the game in progress is kept.
      auto curses = std::make_unique<CursesConsole>(o.mono, /*interrupt_ends=*/!o.classic);
      pc.terminal = curses.get();
      pc.keyboard = std::make_unique<CursesKeyboard>(*curses, /*extras=*/!o.classic);
      pc.console = std::move(curses);
      return pc;
    } catch (const TerminalUnusable& e) {
      // A terminal that cannot show the screen still plays the game, line by line.
      err.Write("quorl: " + EscapedControls(e.what()) + ": playing in the line mode\n");
    }
  }
  // On a terminal the keys come one by one, so that the history and line keys work, and the
  // game echoes them; --classic leaves the terminal its own line editing.
  bool keys_at_once = in_is_terminal && !o.classic;
  auto line = std::make_unique<LineConsole>(out, /*show_echo=*/!in_is_terminal || keys_at_once,
                                            o.mono, /*echo_at_once=*/keys_at_once);
  if (keys_at_once)
    pc.keyboard = std::make_unique<TerminalKeyboard>(*line);
  else
    pc.keyboard = std::make_unique<LineKeyboard>(in, *line, /*echo_lines=*/!in_is_terminal);
  pc.console = std::move(line);
  return pc;
}

// What goes beyond the original game, as the options set it.
void SetUpExtras(Session& g, const Options& o, Files& files, bool full_screen) {
  g.extras.on = !o.classic;
  g.session.full_screen = full_screen;
  g.session.keep_game = !o.classic;
  // The line mode never asks, so that a script plays the same each time; a saved game named
  // on the command line is the game to start from.
  g.session.resume = o.resume                             ? SessionState::Resume::Always
                     : o.no_resume                        ? SessionState::Resume::Afresh
                     : !full_screen || !o.restore.empty() ? SessionState::Resume::Never
                                                          : SessionState::Resume::Ask;
  // Start-up moves into the game's directory: a saved game named on the command line is
  // found from the directory the program was started in.
  g.session.restore_at_start = o.restore;
  if (!o.restore.empty() && !o.restore.starts_with("/") && !o.restore.starts_with("~"))
    g.session.restore_at_start = files.CurrentDirectory() + "/" + o.restore;
}

// The line for standard error on why the game stopped, if it stopped on an error.
std::string StopMessage(const PlayOutcome& outcome) {
  if (outcome.file_error) return "quorl: " + EscapedControls(*outcome.file_error) + "\n";
  if (!outcome.stop_reason.empty()) return "quorl: " + EscapedControls(outcome.stop_reason) + "\n";
  return "";
}

}  // namespace

int RunQuorl(const std::vector<std::string>& args, ByteSource& in, ByteSink& out, ByteSink& err,
             bool in_is_terminal, bool out_is_terminal) {
  ErrorOutput errors(out, err);
  ParsedOptions parsed = ParseOptions(args);
  if (auto status = AnswerWithoutPlaying(parsed, out, errors)) return *status;
  const Options& o = parsed.options;

  PlayerConsole pc = ChooseConsole(o, in, out, in_is_terminal, out_is_terminal, errors);
  CursesConsole* terminal = pc.terminal;
  PosixFiles files;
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
          errors.WriteLater(line);
        else
          errors.Write(line);
      });
  Session g(Platform{*pc.console, *pc.keyboard, printer, files, clock, sound, random});
  game = &g;
  SetUpExtras(g, o, files, terminal != nullptr);
  if (!o.transcript.empty() && !StartTranscript(g, o.transcript, /*announce=*/false)) {
    if (terminal) terminal->Finish();
    errors.Write("quorl: cannot write the transcript " + o.transcript + "\n");
    return 1;
  }
  g.screen.UseFullScreen();
  PlayOutcome outcome = PlayToEnd(g, o.positional, o.seed.has_value());
  FinishTranscript(g);
  // The messages go to the terminal as the shell has it again.
  if (terminal) terminal->Finish(/*keep_last_screen=*/true);
  errors.WriteDeferred();
  errors.Write(StopMessage(outcome));
  return outcome.status;
}

}  // namespace quorl
