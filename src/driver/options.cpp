// Our own options.
#include "driver/options.hpp"

#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

namespace quorl {

namespace {

// The whole text must be a number that fits 32 bits: "12x" stops at the "x", so ptr is short of
// end; "-1" and "" do not parse; 4294967296 is out of range. After "12x" the seed already holds
// 12, so use it only when this returns true.
bool ParseSeed(const std::string& text, uint32_t& seed) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, seed);
  return ec == std::errc() && ptr == end && !text.empty();
}

// The options without a value, and the field each one sets.
constexpr std::pair<std::string_view, bool Options::*> kSwitches[] = {
    {"--plain", &Options::plain},           {"--no-delay", &Options::no_delay},
    {"--printer-pc", &Options::printer_pc}, {"--mono", &Options::mono},
    {"--classic", &Options::classic},       {"--resume", &Options::resume},
    {"--no-resume", &Options::no_resume}};

// The options that take a file name.
constexpr std::pair<std::string_view, std::string Options::*> kFileOptions[] = {
    {"--restore", &Options::restore},
    {"--transcript", &Options::transcript},
    {"--printer", &Options::printer}};

// One option given as typed (a), its name and the value after its "=", if any; take_value
// gives the value, from the "=" or the next argument. The error, if it is wrong.
template <class TakeValue>
std::optional<std::string> TakeOption(Options& o, const std::string& a, const std::string& name,
                                      const std::optional<std::string>& value,
                                      TakeValue take_value) {
  for (auto [option, field] : kSwitches) {
    // A switch given with a value is passed over here, so "--plain=yes" matches nothing below
    // either and ends as an unknown option.
    if (name != option || value) continue;
    o.*field = true;
    return std::nullopt;
  }
  for (auto [option, field] : kFileOptions) {
    if (name != option) continue;
    // Called only once the name has matched, because it may use up the next argument.
    auto v = take_value();
    // "--restore=" gives an empty value, refused because an empty string in Options means that the
    // option was not given. The next argument is taken whatever it looks like: "--restore --plain"
    // names a file "--plain".
    if (!v || v->empty()) return "option '" + name + "' needs a file name";
    o.*field = *v;
    return std::nullopt;
  }
  if (name == "--seed") {
    auto v = take_value();
    uint32_t seed = 0;
    if (!v) return std::string("option '--seed' needs a number");
    if (!ParseSeed(*v, seed)) return "option '--seed' needs a number, not '" + *v + "'";
    // Stored only after a full parse, so an explicit seed of 0 stays distinct from no seed at all.
    o.seed = seed;
    return std::nullopt;
  }
  // Quotes the argument as typed, with any "=value", not just the name.
  return "unknown option '" + a + "'";
}

}  // namespace

// Has no line end of its own: the help text and the usage error each add theirs.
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
         "  --resume         resume the game in progress that quorl kept by itself\n"
         "                   (in $XDG_STATE_HOME/quorl, or ~/.local/state/quorl) without\n"
         "                   asking; the full screen asks, the line mode only resumes\n"
         "                   with --resume\n"
         "  --no-resume      start afresh without asking\n"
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

// One pass from left to right that stops at the first help, version or error, so "--bogus --help"
// is an error and "--help --bogus" shows the help. Conflicts between options wait until the pass
// is over, which makes their order irrelevant. A repeated option keeps its last value.
ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions result;
  Options& o = result.options;
  // Returns a copy of result, with the options read so far still in it; callers go by the outcome.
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
    // A lone "-" or a word such as "-x" counts as a name too, since only a leading "--" marks an
    // option here.
    if (options_done || a.size() < 2 || a.rfind("--", 0) != 0) {
      // The first name ends the options: what follows is the game's own.
      options_done = true;
      o.positional.push_back(a);
      continue;
    }
    if (a == "--") {
      // The "--" itself is dropped, and the next argument is positional even if it begins with
      // "--".
      options_done = true;
      continue;
    }
    std::string name = a;
    std::optional<std::string> value;
    // Splits at the first "=" only: "--printer=a=b" gives the value "a=b". "--seed=" gives an
    // empty value, which is not the same as none.
    if (auto eq = a.find('='); eq != std::string::npos) {
      name = a.substr(0, eq);
      value = a.substr(eq + 1);
    }
    auto take_value = [&]() -> std::optional<std::string> {
      if (value) return value;
      // Moves the loop's own index, so the value is not read again as an option; a second call for
      // one option would swallow another argument.
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    // With a value, as in "--help=x", this is left to TakeOption, which reports it as unknown.
    if ((name == "--help" || name == "--version") && !value) {
      result.outcome = name == "--help" ? OptionsOutcome::Help : OptionsOutcome::Version;
      return result;
    }
    if (auto error = TakeOption(o, a, name, value, take_value)) return fail(*error);
  }
  if (o.classic && (!o.restore.empty() || !o.transcript.empty() || o.resume || o.no_resume)) {
    // Names one culprit in this fixed order, not the typed one: "--classic --resume --transcript
    // F" blames "--transcript". The last branch is reached only when no_resume is what made the
    // condition true.
    const char* option = !o.restore.empty()      ? "--restore"
                         : !o.transcript.empty() ? "--transcript"
                         : o.resume              ? "--resume"
                                                 : "--no-resume";
    return fail(std::string("option '") + option +
                "' goes beyond the original player and cannot be used with '--classic'");
  }
  if (o.resume && o.no_resume) return fail("options '--resume' and '--no-resume' contradict");
  // "--no-resume" with "--restore" passes, as only one of them names a game to start from.
  if (o.resume && !o.restore.empty())
    return fail("options '--resume' and '--restore' each choose the game to start from");
  // The outcome is still Run, its default. An empty positional list is not refused here.
  return result;
}

}  // namespace quorl
