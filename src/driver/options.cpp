// Our own options.
#include "driver/options.hpp"

#include <charconv>

namespace quorl {

namespace {

bool ParseSeed(const std::string& text, uint32_t& seed) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, seed);
  return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

std::string UsageLine() {
  return "Usage: quorl [options] NAME [L|/L] [B|/B]";
}

std::string HelpText() {
  return UsageLine() +
         "\n"
         "Plays the adventure game whose files are NAME.DA1 to NAME.DA5 and NAME.D$$\n"
         "(NAME without an extension, with or without a directory).\n"
         "\n"
         "  L or /L          echo typed letters as they are typed (not in capitals)\n"
         "  B or /B          accepted; it changes nothing here\n"
         "\n"
         "Options:\n"
         "  --plain          line mode: plain lines on standard output, one input line\n"
         "                   per prompt (chosen by itself when input or output is not\n"
         "                   a terminal, or the terminal is smaller than 80 by 24)\n"
         "  --no-delay       every timed wait takes no time (so it does when the input\n"
         "                   is not a terminal)\n"
         "  --seed N         seed the random numbers with N, so that a session replays\n"
         "  --printer FILE   where the printer copy goes (default NAME.PRN beside the game)\n"
         "  --printer-pc     write the printer copy in the PC's bytes (its character set,\n"
         "                   CR LF line ends) instead of UTF-8 lines\n"
         "  --mono           use the monochrome colours\n"
         "  --restore FILE   start from the game saved in FILE\n"
         "  --transcript FILE\n"
         "                   write everything shown and typed into FILE (UTF-8)\n"
         "  --classic        only what the original player did: no \"/\" commands\n"
         "                   (/undo, /save, /help, ...), no history or scrolling keys\n"
         "  -h, --help       show this help and stop\n"
         "  -V, --version    show the version and stop\n"
         "\n"
         "Exit status: 0 when the game was played to its end, 1 when it cannot start,\n"
         "2 for a wrong command line. See quorl(6).\n";
}

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions result;
  Options& o = result.options;
  auto fail = [&](const std::string& message) {
    result.outcome = OptionsOutcome::Error;
    result.error = message;
    return result;
  };
  bool options_done = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (!options_done && (a == "-h" || a == "-V")) {
      result.outcome = a == "-h" ? OptionsOutcome::Help : OptionsOutcome::Version;
      return result;
    }
    if (options_done || a.size() < 2 || a.rfind("--", 0) != 0) {
      // The first name ends the options: what follows is the game's own.
      options_done = true;
      o.positional.push_back(a);
      continue;
    }
    if (a == "--") {
      options_done = true;
      continue;
    }
    std::string name = a;
    std::optional<std::string> value;
    if (auto eq = a.find('='); eq != std::string::npos) {
      name = a.substr(0, eq);
      value = a.substr(eq + 1);
    }
    auto take_value = [&]() -> std::optional<std::string> {
      if (value) return value;
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    if (name == "--help" && !value) {
      result.outcome = OptionsOutcome::Help;
      return result;
    } else if (name == "--version" && !value) {
      result.outcome = OptionsOutcome::Version;
      return result;
    } else if (name == "--plain" && !value) {
      o.plain = true;
    } else if (name == "--no-delay" && !value) {
      o.no_delay = true;
    } else if (name == "--printer-pc" && !value) {
      o.printer_pc = true;
    } else if (name == "--mono" && !value) {
      o.mono = true;
    } else if (name == "--seed") {
      auto v = take_value();
      uint32_t seed = 0;
      if (!v) return fail("option '--seed' needs a number");
      if (!ParseSeed(*v, seed)) return fail("option '--seed' needs a number, not '" + *v + "'");
      o.seed = seed;
    } else if (name == "--classic" && !value) {
      o.classic = true;
    } else if (name == "--restore" || name == "--transcript") {
      auto v = take_value();
      if (!v || v->empty()) return fail("option '" + name + "' needs a file name");
      (name == "--restore" ? o.restore : o.transcript) = *v;
    } else if (name == "--printer") {
      auto v = take_value();
      if (!v || v->empty()) return fail("option '--printer' needs a file name");
      o.printer = *v;
    } else {
      return fail("unknown option '" + a + "'");
    }
  }
  if (o.classic && (!o.restore.empty() || !o.transcript.empty()))
    return fail(std::string("option '") + (o.restore.empty() ? "--transcript" : "--restore") +
                "' goes beyond the original player and cannot be used with '--classic'");
  return result;
}

}  // namespace quorl
