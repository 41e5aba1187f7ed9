// The command line: switches, options with values, and the errors of a wrong one.
#include "driver/options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorl {
namespace {

// Calls ParseOptions on argument lists and checks the three things it can yield: options to run
// with, an early outcome such as help or version, or an error text. Parsing reads from the left,
// and at the first word that is no option everything left over becomes positional. That is how a
// game's own arguments pass through untouched.
TEST(Options, SwitchesValuesAndTheGamesOwnArguments) {
  // Both spellings of a value are mixed here: `--seed 7` takes the next argument,
  // `--transcript=t.txt` carries its own.
  ParsedOptions p = ParseOptions({"--plain", "--no-delay", "--mono", "--printer-pc", "--seed", "7",
                                  "--transcript=t.txt", "--printer", "p.prn", "GAME", "--x", "/L"});
  ASSERT_EQ(p.outcome, OptionsOutcome::Run) << p.error;
  const Options& o = p.options;
  EXPECT_TRUE(o.plain && o.no_delay && o.mono && o.printer_pc);
  EXPECT_FALSE(o.classic);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.transcript, "t.txt");
  EXPECT_EQ(o.printer, "p.prn");
  // The first name ends the options.
  EXPECT_EQ(o.positional, (std::vector<std::string>{"GAME", "--x", "/L"}));
  // A bare `--` ends the options too and is itself dropped, so the `--plain` after it is kept as a
  // plain word.
  EXPECT_EQ(ParseOptions({"--", "--plain"}).options.positional,
            std::vector<std::string>{"--plain"});
}

TEST(Options, HelpAndVersion) {
  // Help and version need no game name, and they win over options before them and names after
  // them.
  for (auto [args, outcome] : std::vector<std::pair<std::vector<std::string>, OptionsOutcome>>{
           {{"-h"}, OptionsOutcome::Help},
           {{"--help", "GAME"}, OptionsOutcome::Help},
           {{"-V"}, OptionsOutcome::Version},
           {{"--plain", "--version"}, OptionsOutcome::Version}})
    EXPECT_EQ(ParseOptions(args).outcome, outcome) << args[0];
}

TEST(Options, WrongOnesSayWhatIsWrong) {
  // A value given to a switch makes the whole word unknown, while a missing or empty value names
  // only the option. The clash with `--classic` is reported in either order.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--colour", "G"}, "unknown option '--colour'"},
      {{"--plain=yes", "G"}, "unknown option '--plain=yes'"},
      {{"--help=me"}, "unknown option '--help=me'"},
      {{"--seed"}, "option '--seed' needs a number"},
      {{"--seed=x", "G"}, "option '--seed' needs a number, not 'x'"},
      {{"--seed", "-1", "G"}, "option '--seed' needs a number, not '-1'"},
      {{"--restore"}, "option '--restore' needs a file name"},
      {{"--transcript="}, "option '--transcript' needs a file name"},
      {{"--printer=", "G"}, "option '--printer' needs a file name"},
      {{"--classic", "--restore", "s", "G"},
       "option '--restore' goes beyond the original player and cannot be used with '--classic'"},
      {{"--transcript", "t", "--classic", "G"},
       "option '--transcript' goes beyond the original player and cannot be used with "
       "'--classic'"},
  };
  for (const auto& [args, error] : cases) {
    ParsedOptions p = ParseOptions(args);
    EXPECT_EQ(p.outcome, OptionsOutcome::Error) << args[0];
    EXPECT_EQ(p.error, error) << args[0];
  }
}

}  // namespace
}  // namespace quorl
