// Start-up as the player sees it, run through quorl in the line mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "support/fixture_game.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace quorl {
namespace {

using testing::BuildFixture;
using testing::MinimalSource;
using testing::RunQuorlPlain;
using testing::TempDir;

// Compared whole with EXPECT_EQ, so the leading newline and the blank line at the end count as
// much as the words. The call without arguments is expected to print this text with kTryHelp
// straight after it.
const std::string kUsage =
    "\nCommand format: QUORL filename\n"
    " (where \"filename\" is 1..8 characters; do not specify any file extension.)\n\n";

// Serves both as the whole expected output and as the start of a longer one: tests append an
// explanation to it, which begins on its own line because this text ends in a newline.
const std::string kNotCompiled =
    "\nFinal version data file not present on default drive.\n"
    "You need to compile your adventure, before playing it.\n"
    "(i.e., First \"KRONDEL VASHTOR\")\n"
    "QUORL program terminated.\n";

const std::string kTryHelp = "Try 'quorl --help' for more information.\n";

// Has no newline at either end because it is looked for inside the output and not compared with it
// whole.
const std::string kReadingData = "Reading data, please wait (should take 10 to 15 seconds)";

// The position of each part in the text, in order; npos where one is missing or out of order.
bool InOrder(const std::string& text, std::initializer_list<std::string> parts) {
  // Offset just past the last match, from which the next search starts.
  std::size_t at = 0;
  for (const std::string& p : parts) {
    // Taking the earliest match leaves the most text for the parts still to come, so a valid order
    // is not missed. Other text may stand between two parts.
    at = text.find(p, at);
    if (at == std::string::npos) return false;
    // Stepping over the match keeps parts from overlapping and makes a repeated part need a second
    // occurrence. With the text "ins 1\nins 2\n" and its two lines as parts, the first match moves
    // the offset from 0 to 6, and the second is found there.
    at += p.size();
  }
  // Reached when no search failed, so an empty list of parts also gives true.
  return true;
}

TEST(CommandLine, WrongCallsGiveTheUsageText) {
  TempDir dir;
  // The game exists in the working directory, so the usage text cannot be put down to a missing
  // TINY.
  BuildFixture(dir, MinimalSource());
  for (std::vector<std::string> args :
       std::vector<std::vector<std::string>>{{},
                                             {"?"},
                                             {"HELP"},
                                             {"help"},
                                             {"TINY", "EXTRA"},
                                             {"L", "TINY"},
                                             {"TINY", "L", "B", "X"}}) {
    auto r = RunQuorlPlain(args, "", dir.str());
    // Called with nothing at all, the player is pointed to the options too.
    EXPECT_EQ(r.out, args.empty() ? kUsage + kTryHelp : kUsage) << ::testing::PrintToString(args);
    // Asked for, the usage text is an answer; for a wrong call it explains a failure.
    bool asked = args.size() == 1;
    // The one-word calls in the list are "?", "HELP" and "help", so the count of words is enough
    // to tell a request from a mistake. A one-word call of another kind would need a different
    // test here.
    EXPECT_EQ(r.status, asked ? 0 : 2) << ::testing::PrintToString(args);
    EXPECT_EQ(r.err.empty(), asked) << r.err;
  }
}

// What a call that cannot start a game writes and ends with: its usual text on standard
// output, one line on standard error that names what was looked for, and a status of 1 (2
// for a wrong command line); a game played to its end ends with 0.
TEST(CommandLine, ExitStatusAndTheLineOnStandardError) {
  // One call with everything it must write and return. The removed member is a suffix such as
  // ".D$$", joined to the path of the built game; when it is empty nothing is removed.
  struct Case {
    std::vector<std::string> args;
    std::string removed;  // a file of the game TINY taken away first
    std::string out;      // empty: the game starts
    std::string err;
    int status;
  };
  const std::vector<Case> cases = {
      {{}, "", kUsage + kTryHelp, "quorl: no game name given\n", 2},
      {{"TINY", "EXTRA"},
       "",
       kUsage,
       "quorl: one game name expected, then the L and B switches: TINY EXTRA\n",
       2},
      {{"?"}, "", kUsage, "", 0},
      {{"NOGAME"}, "", kNotCompiled, "quorl: no game NOGAME: NOGAME.DA1 not found\n", 1},
      {{"Games/Demo"}, "", kNotCompiled, "quorl: no game Games/Demo: DEMO.DA1 not found\n", 1},
      {{"Games"},
       "",
       kNotCompiled + "Games is a folder, not a game: name the game after it, as in Games/NAME\n",
       "quorl: no game Games: GAMES.DA1 not found\n",
       1},
      {{"Games/"},
       "",
       kNotCompiled + "Games is a folder, not a game: name the game after it, as in Games/NAME\n",
       "quorl: no game name in Games/\n",
       1},
      {{"TINY.DA1"},
       "",
       kNotCompiled,
       "quorl: no game TINY.DA1: TINY.DA1.DA1 not found (give the name without an extension)\n",
       1},
      {{"TINY"}, ".D$$", kNotCompiled, "quorl: no game TINY: TINY.D$$ not found\n", 1},
      {{"No/Such/TINY"},
       "",
       "Cannot find directory: No/Such\n",
       "quorl: no directory No/Such\n",
       1},
      {{"TINY"}, "", "", "", 0},
  };
  for (const Case& c : cases) {
    // A fresh directory for each case, since a case may delete a file that the next one needs.
    TempDir dir;
    std::string base = BuildFixture(dir, MinimalSource());
    // An empty folder that exists, so "Games/Demo" fails for want of the game while "No/Such/TINY"
    // fails for want of the directory.
    std::filesystem::create_directory(dir.path() / "Games");
    if (!c.removed.empty()) std::filesystem::remove(base + c.removed);
    auto r = RunQuorlPlain(c.args, "", dir.str());
    std::string call = ::testing::PrintToString(c.args) + " without " + c.removed;
    // A started game prints more than the table could sensibly hold, so there the room's
    // description is enough; the other outputs must match to the last character.
    if (c.out.empty())
      EXPECT_NE(r.out.find("A bare cell."), std::string::npos) << call << r.out;
    else
      EXPECT_EQ(r.out, c.out) << call;
    // Compared whole in both branches, so a game that starts must leave standard error empty.
    EXPECT_EQ(r.err, c.err) << call;
    EXPECT_EQ(r.status, c.status) << call;
  }
  // A later file of the game missing: the loader names it, and the game does not start.
  for (const char* ext : {".DA1", ".DA3"}) {
    TempDir dir;
    std::string base = BuildFixture(
        dir, MinimalSource() + "[nouns.200]\nname = \"BOX\"\nshort_descr = \"A box.\"\n");
    std::filesystem::remove(base + ext);
    auto r = RunQuorlPlain({"TINY"}, "", dir.str());
    EXPECT_EQ(r.status, 1) << ext;
    // Searching backwards from position 0 can match at the very start and nowhere else, which
    // makes this a test for the prefix.
    EXPECT_EQ(r.err.rfind("quorl: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(std::string("TINY") + ext), std::string::npos) << r.err;
    // Exactly one newline means that the whole report is a single line.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

// A game's source or a folder named where a game belongs: after the game's own message, the
// command that makes or plays the game. Only the game's own message with --classic.
TEST(CommandLine, ASourceOrAFolderIsNoGameAndTheRightCommandIsShown) {
  TempDir dir;
  BuildFixture(dir, MinimalSource());
  std::filesystem::create_directories(dir.path() / "src" / "tiny");
  // The header file is copied without the rest of the game. That is enough for the folder "src" to
  // be answered with the command that plays src/TINY, and no call here starts that copy.
  std::filesystem::copy_file(dir.path() / "TINY.DA1", dir.path() / "src" / "TINY.DA1");
  dir.Write("src/tiny/tiny.toml", MinimalSource());
  dir.Write("src/tiny.toml", MinimalSource());
  // Each pair holds the argument and the text expected after kNotCompiled. "src/tiny/" expects the
  // same words as "src/tiny", so the closing slash must not show up in the message.
  const std::pair<std::string, std::string> cases[] = {
      {"src/tiny.toml",
       "src/tiny.toml is a game's source, not a game: make the game with\n"
       "  quorl-build src/tiny.toml OUTDIR\n"
       "and play it with quorl OUTDIR/NAME.\n"},
      {"src/tiny",
       "src/tiny is a folder that holds a game's source: make the game with\n"
       "  quorl-build src/tiny/tiny.toml OUTDIR\n"
       "and play it with quorl OUTDIR/NAME.\n"},
      {"src/tiny/",
       "src/tiny is a folder that holds a game's source: make the game with\n"
       "  quorl-build src/tiny/tiny.toml OUTDIR\n"
       "and play it with quorl OUTDIR/NAME.\n"},
      {"src", "src is a folder: play the game in it with\n  quorl src/TINY\n"},
  };
  for (const auto& [named, explained] : cases) {
    auto r = RunQuorlPlain({named}, "", dir.str());
    EXPECT_EQ(r.out, kNotCompiled + explained) << named;
    EXPECT_EQ(r.status, 1) << named;
    // The same call with --classic before the name must lose the explanation and keep the game's
    // own message.
    r = RunQuorlPlain({"--classic", named}, "", dir.str());
    EXPECT_EQ(r.out, kNotCompiled) << named;
  }
  // Unlike the empty call without --classic, this one must not add the kTryHelp line.
  EXPECT_EQ(RunQuorlPlain({"--classic"}, "", dir.str()).out, kUsage);
}

// The switches are accepted with or without a slash, in either case, in either order and even
// repeated; the name of the game may be in lower case too.
TEST(CommandLine, TheSwitchesInSecondAndThirdPlaceStartTheGame) {
  TempDir dir;
  BuildFixture(dir, MinimalSource());
  for (std::vector<std::string> args : std::vector<std::vector<std::string>>{{"TINY"},
                                                                             {"tiny"},
                                                                             {"TINY", "L"},
                                                                             {"TINY", "/L"},
                                                                             {"TINY", "/B", "L"},
                                                                             {"TINY", "L", "L"},
                                                                             {"TINY", "b"}}) {
    auto r = RunQuorlPlain(args, "", dir.str());
    EXPECT_NE(r.out.find("A bare cell."), std::string::npos)
        << ::testing::PrintToString(args) << r.out;
    EXPECT_EQ(r.status, 0);
  }
}

TEST(CommandLine, TheGameIsFoundInItsDirectoryInAnyCase) {
  TempDir dir;
  // The third argument places the game in a subfolder, and the returned path is the game's path
  // without an extension, ready for a suffix to be added.
  std::string base = BuildFixture(dir, MinimalSource(), "Games/Old");
  // Files copied from old disks come in every case.
  for (const char* ext : {".DA1", ".DA3", ".D$$"}) {
    std::string lower = ext;
    // Digits and dollar signs stay as they are, so ".D$$" becomes ".d$$" and ".DA1" becomes
    // ".da1".
    for (char& c : lower) c = static_cast<char>(std::tolower(c));
    std::filesystem::rename(base + ext, dir.str() + "/Games/Old/tiny" + lower);
  }
  // This file gets a mixed spelling while its companions are in lower case, so finding one file
  // does not give the spelling of the others.
  std::filesystem::rename(base + ".DA2", dir.str() + "/Games/Old/Tiny.Da2");
  // Besides the case of the name, the calls vary the separator, with backslashes, and end one name
  // in a blank. The two adjacent literals join into "Games/Old/TINY ".
  for (const char* path : {"Games/Old/TINY", "Games/Old/tiny", "Games\\Old\\Tiny",
                           "Games/Old/"
                           "TINY "}) {
    auto r = RunQuorlPlain({path}, "", dir.str());
    EXPECT_NE(r.out.find("A bare cell."), std::string::npos) << path << r.out << r.err;
    EXPECT_NE(r.out.find(kReadingData), std::string::npos) << path;
  }
  // The full path works from anywhere, however long.
  auto r = RunQuorlPlain({base}, "", "/");
  // The files were renamed above while this path kept its first spelling, so the search in any
  // case must hold for a full path as well.
  EXPECT_NE(r.out.find("A bare cell."), std::string::npos) << r.out;
}

TEST(CommandLine, AMissingDirectoryIsNamedAsWritten) {
  TempDir dir;
  auto r = RunQuorlPlain({"No/Such\\Place\\CASTLE"}, "", dir.str());
  // The directory is what stands before the last separator, here the backslash before CASTLE. Its
  // mixed separators must come back unchanged.
  EXPECT_EQ(r.out, "Cannot find directory: No/Such\\Place\n");
  EXPECT_EQ(r.status, 1);
}

TEST(CommandLine, AGameWithoutItsDescriptionFileIsRefused) {
  TempDir dir;
  std::string base = BuildFixture(dir, MinimalSource());
  std::filesystem::remove(base + ".D$$");
  auto r = RunQuorlPlain({"TINY"}, "", dir.str());
  EXPECT_EQ(r.out, kNotCompiled);
  EXPECT_EQ(r.status, 1);
  // A game that lacks one file and a game that does not exist at all get the same message.
  auto none = RunQuorlPlain({"NOGAME"}, "", dir.str());
  EXPECT_EQ(none.out, kNotCompiled);
}

TEST(CommandLine, TheDescriptionFileAlonePassesTheCheckWithoutReadingData) {
  TempDir dir;
  std::string base = BuildFixture(dir, MinimalSource());
  std::filesystem::remove(base + ".DA1");
  auto r = RunQuorlPlain({"TINY"}, "", dir.str());
  // The line about reading data must not appear when the header is missing, although the
  // description file is there.
  EXPECT_EQ(r.out.find(kReadingData), std::string::npos);
  // The loader then stops on the missing header.
  EXPECT_NE(r.err.find("TINY.DA1"), std::string::npos) << r.err;
  EXPECT_EQ(r.status, 1);
}

TEST(CommandLine, ALoadErrorQuotesTheFileWithItsControlBytesEscaped) {
  TempDir dir;
  std::string base = BuildFixture(dir, MinimalSource());
  std::string header = dir.Read("TINY.DA1");
  // These are terminal sequences that clear the screen and set the window title, followed by
  // enough letters to make the quoted line too long to show whole.
  std::string hostile = "\x1b[2J\x1b]0;owned\x07" + std::string(100, 'A');
  // Replaces the first line and keeps the rest from its line break on. The file must contain a CR
  // LF pair, or substr would throw on npos.
  dir.Write("TINY.DA1", hostile + header.substr(header.find("\r\n")));
  auto r = RunQuorlPlain({"TINY"}, "", dir.str());
  EXPECT_NE(r.err.find("TINY.DA1: line 1 should hold"), std::string::npos) << r.err;
  // The doubled backslashes make this look for the visible characters \x1b, four of them, and not
  // for the escape byte.
  EXPECT_NE(r.err.find("\"\\x1b[2J\\x1b]0;owned\\x07AAAA"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("AAA...\""), std::string::npos) << r.err;  // a long quote is cut
  EXPECT_EQ(r.err.find(std::string(100, 'A')), std::string::npos) << r.err;
  // Both streams are checked byte by byte, so a raw escape or bell is caught wherever it is
  // printed.
  for (char c : r.err + r.out) EXPECT_FALSE(c == '\x1b' || c == '\x07') << r.err;
}

TEST(CommandLine, OurOwnOptions) {
  for (const char* option : {"--help", "-h"}) {
    // No game called GAME is built here, so status 0 and an empty standard error show that the
    // help is answered without needing one.
    auto help = testing::RunProgram(QUORL_BINARY, {option, "GAME"}, "");
    EXPECT_EQ(help.status, 0) << option;
    EXPECT_NE(help.out.find("--plain"), std::string::npos) << option;
    EXPECT_NE(help.out.find("--seed N"), std::string::npos) << option;
    EXPECT_NE(help.out.find("--printer-pc"), std::string::npos) << option;
    EXPECT_NE(help.out.find("-h, --help"), std::string::npos) << option;
    EXPECT_EQ(help.err, "") << option;
  }
  for (const char* option : {"--version", "-V"}) {
    auto version = testing::RunProgram(QUORL_BINARY, {option}, "");
    EXPECT_EQ(version.status, 0) << option;
    EXPECT_EQ(version.out.rfind("quorl ", 0), 0u) << option;
  }
  auto bad = testing::RunProgram(QUORL_BINARY, {"--colour", "GAME"}, "");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
  // Compares the first line alone, because the usage that follows it may change.
  EXPECT_EQ(bad.err.substr(0, bad.err.find('\n')), "quorl: unknown option '--colour'");
  EXPECT_NE(bad.err.find("Usage: quorl"), std::string::npos);
  auto seed = testing::RunProgram(QUORL_BINARY, {"--seed", "x", "GAME"}, "");
  // The value after --seed must be a number; a letter counts as a wrong command line and gives the
  // same status as an unknown option.
  EXPECT_EQ(seed.status, 2);
}

TEST(CommandLine, APipedScriptDoesNotWaitThroughTheTitle) {
  // Without --no-delay: the title alone would wait five seconds if the waits were kept.
  auto started = std::chrono::steady_clock::now();
  // The input is an empty line, then n, quit and y, which must carry the demo game through to its
  // final score.
  auto r = testing::RunProgram(QUORL_BINARY, {QUORL_GAMES "/demo/DEMO"}, "\nn\nquit\ny\n");
  auto took = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Your score is"), std::string::npos) << r.out;
  // The limit lies half a second under the five seconds of the title's wait, and the measured time
  // includes starting the program and playing the script.
  EXPECT_LT(took, std::chrono::milliseconds(4500));
}

// Puts the text into a TOML multi-line string. TOML drops the newline right after the opening
// quotes, so the title begins with the caller's first line. The text must not contain three quotes
// in a row, and a backslash would be read as an escape.
std::string TitleGame(const std::string& title) {
  return MinimalSource("title = \"\"\"\n" + title + "\"\"\"");
}

TEST(TitleScreen, CentresLinesAndStopsAtEndOfFile) {
  TempDir dir;
  std::string line79(79, 'x');
  BuildFixture(dir, TitleGame("color white blue\n#GULL#\n\n     \n" + line79 +
                              "\nEND OF FILE\nnever shown\n"));
  auto r = RunQuorlPlain({"TINY"}, "", dir.str());
  // Three bytes in UTF-8 but one column on the screen, and it must replace each # of the title.
  std::string block = "\xE2\x96\x88";  // the solid block
  // The padding is half of what is left of 80 columns. The line with GULL is 6 columns wide,
  // giving (80 - 6) / 2 = 37; counting its 10 bytes would give 35. The five blanks count as an
  // empty text, giving 80 / 2 = 40 and nothing after it. For 79 columns the half rounds down to 0.
  std::string expected_title =
      "\n"                                                    // the first blank line
      "\n"                                                    // the colour line
      + std::string(37, ' ') + block + "GULL" + block + "\n"  // centred
      + "\n"                                                  // an empty title line
      + std::string(40, ' ') + "\n"                           // a line of blanks
      + line79 + "\n";                                        // starts in column 1
  // The output goes on after the title, so just its beginning is compared; a shorter output simply
  // fails to match.
  EXPECT_EQ(r.out.substr(0, expected_title.size()), expected_title) << r.out;
  EXPECT_EQ(r.out.find("never shown"), std::string::npos);
  EXPECT_EQ(r.out.find("END OF FILE"), std::string::npos);
  EXPECT_TRUE(InOrder(r.out, {line79, "quorl ", kReadingData, "A bare cell."}));
}

TEST(TitleScreen, TheLastLineOfAFileWithoutTheEndMarkIsNotShown) {
  TempDir dir;
  BuildFixture(dir, TitleGame("First\nSecond\nLast\n"));
  auto r = RunQuorlPlain({"TINY"}, "", dir.str());
  EXPECT_TRUE(InOrder(r.out, {"First\n", "Second\n"}));
  // Without an END OF FILE line the last line itself is dropped, whatever it says.
  EXPECT_EQ(r.out.find("Last"), std::string::npos);

  // With a single line, the last line is also the first, so nothing of the title may appear.
  TempDir one;
  BuildFixture(one, TitleGame("Only line\n"));
  auto single = RunQuorlPlain({"TINY"}, "", one.str());
  EXPECT_EQ(single.out.find("Only line"), std::string::npos);
}

TEST(TitleScreen, PausesBeforeTheTwentyFourthLine) {
  TempDir dir;
  std::string title;
  for (int i = 1; i <= 30; ++i) title += "line " + std::to_string(i) + "\n";
  title += "END OF FILE\n";
  BuildFixture(dir, TitleGame(title));
  // The one newline in the input answers the pause.
  auto r = RunQuorlPlain({"TINY"}, "\n", dir.str());
  // The count starts at 1 with the first blank line; line 22 brings it to 23.
  EXPECT_TRUE(InOrder(r.out, {"line 22\n", "-- Hit <RETURN> to continue --", "line 23\n"}))
      << r.out;
  EXPECT_EQ(r.out.find("line 21\n\n                    -- Hit"), std::string::npos);
}

std::string InstructionsGame(const std::string& text) {
  return MinimalSource("instructions = \"\"\"\n" + text + "\"\"\"");
}

TEST(Instructions, AnEmptyAnswerShowsThemWithPagesOfTwentyOneAndTwentyTwoLines) {
  TempDir dir;
  std::string text;
  for (int i = 1; i <= 50; ++i) text += "ins " + std::to_string(i) + "\n";
  BuildFixture(dir, InstructionsGame(text));
  auto r = RunQuorlPlain({"TINY"}, "\n\n\n\n\n", dir.str());
  const std::string pause = "\n                    -- Hit <RETURN> to continue --\n\n";
  EXPECT_TRUE(InOrder(r.out, {"Would you like to read the instructions ? \n", "ins 1\n",
                              "ins 21\n" + pause + "ins 22\n", "ins 43\n" + pause + "ins 44\n",
                              "ins 50\n" + pause, "A bare cell."}))
      << r.out;
}

TEST(Instructions, AnAnswerBeginningWithNSkipsThem) {
  TempDir dir;
  BuildFixture(dir, InstructionsGame("Read me\nEND OF FILE\nnot this\n"));
  auto no = RunQuorlPlain({"TINY"}, "nope\n", dir.str());
  // The typed answer is echoed in capitals, and its first letter is enough to count as no.
  EXPECT_NE(no.out.find("Would you like to read the instructions ? NOPE\n"), std::string::npos)
      << no.out;
  EXPECT_EQ(no.out.find("Read me"), std::string::npos);
  auto yes = RunQuorlPlain({"TINY"}, "yes\n\n", dir.str());
  // Unlike in the title, the END OF FILE line is itself shown here, and the text after it is not.
  EXPECT_TRUE(InOrder(yes.out, {"Read me\n", "END OF FILE\n", "-- Hit <RETURN> to continue --"}));
  EXPECT_EQ(yes.out.find("not this"), std::string::npos);
}

TEST(Instructions, LowerCaseEchoWithTheLSwitch) {
  TempDir dir;
  BuildFixture(dir, InstructionsGame("Read me\n"));
  auto r = RunQuorlPlain({"TINY", "L"}, "nope\n", dir.str());
  // The same answer as in the test above, but L keeps its small letters in the echo.
  EXPECT_NE(r.out.find("instructions ? nope\n"), std::string::npos) << r.out;
}

TEST(Introduction, IsShownWithAPauseAfterReadingData) {
  TempDir dir;
  BuildFixture(dir, MinimalSource("intro = \"\"\"\nLong ago...\nand far away.\n\"\"\""));
  // The newline answers the pause after the introduction, before the room is described.
  auto r = RunQuorlPlain({"TINY"}, "\n", dir.str());
  EXPECT_TRUE(
      InOrder(r.out, {kReadingData, "Long ago...\nand far away.\n",
                      "\n                    -- Hit <RETURN> to continue --\n", "A bare cell."}))
      << r.out;
}

TEST(EndOfInput, AtAPromptEndsTheGameWithTheReport) {
  TempDir dir;
  BuildFixture(dir, InstructionsGame("Read me\n"));
  // With no input at all, the question about the instructions already meets the end of the input.
  // No turn has been played, hence 0 locations and 0 turns in the report.
  auto r = RunQuorlPlain({"TINY"}, "", dir.str());
  EXPECT_TRUE(InOrder(r.out, {"Would you like to read the instructions ? \n",
                              "You have seen 0 locations (out of 1), in 0 turns.\n",
                              "Your score is 0 out of a possible 0 points.\n",
                              "(This game was saved 0 times and restored 0 times.)\n"}))
      << r.out;
  // Running out of input counts as a normal end, so the status is 0 and standard error stays
  // empty.
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
}

TEST(Loading, ABrokenFileStopsBeforeTheFirstTurnNamingTheFile) {
  TempDir dir;
  std::string base = BuildFixture(dir, MinimalSource());
  // Cuts the file to 100 bytes. It is still present, so the failure must come from reading its
  // contents and not from looking for it.
  std::filesystem::resize_file(base + ".DA2", 100);
  auto r = RunQuorlPlain({"TINY"}, "", dir.str());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("TINY.DA2"), std::string::npos) << r.err;
  EXPECT_EQ(r.out.find("A bare cell."), std::string::npos);
}

}  // namespace
}  // namespace quorl
