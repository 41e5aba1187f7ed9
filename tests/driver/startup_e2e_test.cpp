// Start-up as the player sees it, run through quorl in the line mode.
#include <gtest/gtest.h>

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

const std::string kUsage =
    "\nCommand format: QUORL filename\n"
    " (where \"filename\" is 1..8 characters; do not specify any file extension.)\n\n";

const std::string kNotCompiled =
    "\nFinal version data file not present on default drive.\n"
    "You need to compile your adventure, before playing it.\n"
    "(i.e., First \"KRONDEL VASHTOR\")\n"
    "QUORL program terminated.\n";

const std::string kReadingData = "Reading data, please wait (should take 10 to 15 seconds)";

// The position of each part in the text, in order; npos where one is missing or out of order.
bool InOrder(const std::string& text, std::initializer_list<std::string> parts) {
  std::size_t at = 0;
  for (const std::string& p : parts) {
    at = text.find(p, at);
    if (at == std::string::npos) return false;
    at += p.size();
  }
  return true;
}

TEST(CommandLine, WrongCallsGiveTheUsageText) {
  TempDir dir;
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
    EXPECT_EQ(r.out, kUsage) << ::testing::PrintToString(args);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
  }
}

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
  std::string base = BuildFixture(dir, MinimalSource(), "Games/Old");
  // Files copied from old disks come in every case.
  for (const char* ext : {".DA1", ".DA3", ".D$$"}) {
    std::string lower = ext;
    for (char& c : lower) c = static_cast<char>(std::tolower(c));
    std::filesystem::rename(base + ext, dir.str() + "/Games/Old/tiny" + lower);
  }
  std::filesystem::rename(base + ".DA2", dir.str() + "/Games/Old/Tiny.Da2");
  for (const char* path : {"Games/Old/TINY", "Games/Old/tiny", "Games\\Old\\Tiny",
                           "Games/Old/"
                           "TINY "}) {
    auto r = RunQuorlPlain({path}, "", dir.str());
    EXPECT_NE(r.out.find("A bare cell."), std::string::npos) << path << r.out << r.err;
    EXPECT_NE(r.out.find(kReadingData), std::string::npos) << path;
  }
  // The full path works from anywhere, however long.
  auto r = RunQuorlPlain({base}, "", "/");
  EXPECT_NE(r.out.find("A bare cell."), std::string::npos) << r.out;
}

TEST(CommandLine, AMissingDirectoryIsNamedAsWritten) {
  TempDir dir;
  auto r = RunQuorlPlain({"No/Such\\Place\\CASTLE"}, "", dir.str());
  EXPECT_EQ(r.out, "Cannot find directory: No/Such\\Place\n");
  EXPECT_EQ(r.status, 0);
}

TEST(CommandLine, AGameWithoutItsDescriptionFileIsRefused) {
  TempDir dir;
  std::string base = BuildFixture(dir, MinimalSource());
  std::filesystem::remove(base + ".D$$");
  auto r = RunQuorlPlain({"TINY"}, "", dir.str());
  EXPECT_EQ(r.out, kNotCompiled);
  EXPECT_EQ(r.status, 0);
  auto none = RunQuorlPlain({"NOGAME"}, "", dir.str());
  EXPECT_EQ(none.out, kNotCompiled);
}

TEST(CommandLine, TheDescriptionFileAlonePassesTheCheckWithoutReadingData) {
  TempDir dir;
  std::string base = BuildFixture(dir, MinimalSource());
  std::filesystem::remove(base + ".DA1");
  auto r = RunQuorlPlain({"TINY"}, "", dir.str());
  EXPECT_EQ(r.out.find(kReadingData), std::string::npos);
  // The loader then stops on the missing header.
  EXPECT_NE(r.err.find("TINY.DA1"), std::string::npos) << r.err;
  EXPECT_EQ(r.status, 0);
}

TEST(CommandLine, ALoadErrorQuotesTheFileWithItsControlBytesEscaped) {
  TempDir dir;
  std::string base = BuildFixture(dir, MinimalSource());
  std::string header = dir.Read("TINY.DA1");
  std::string hostile = "\x1b[2J\x1b]0;owned\x07" + std::string(100, 'A');
  dir.Write("TINY.DA1", hostile + header.substr(header.find("\r\n")));
  auto r = RunQuorlPlain({"TINY"}, "", dir.str());
  EXPECT_NE(r.err.find("TINY.DA1: line 1 should hold"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("\"\\x1b[2J\\x1b]0;owned\\x07AAAA"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("AAA...\""), std::string::npos) << r.err;  // a long quote is cut
  EXPECT_EQ(r.err.find(std::string(100, 'A')), std::string::npos) << r.err;
  for (char c : r.err + r.out) EXPECT_FALSE(c == '\x1b' || c == '\x07') << r.err;
}

TEST(CommandLine, OurOwnOptions) {
  auto help = testing::RunProgram(QUORL_BINARY, {"--help"}, "");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--plain"), std::string::npos);
  EXPECT_NE(help.out.find("--seed N"), std::string::npos);
  auto version = testing::RunProgram(QUORL_BINARY, {"--version"}, "");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("quorl ", 0), 0u);
  auto bad = testing::RunProgram(QUORL_BINARY, {"--colour", "GAME"}, "");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err.substr(0, bad.err.find('\n')), "quorl: unknown option '--colour'");
  EXPECT_NE(bad.err.find("Usage: quorl"), std::string::npos);
  auto seed = testing::RunProgram(QUORL_BINARY, {"--seed", "x", "GAME"}, "");
  EXPECT_EQ(seed.status, 2);
}

std::string TitleGame(const std::string& title) {
  return MinimalSource("title = \"\"\"\n" + title + "\"\"\"");
}

TEST(TitleScreen, CentresLinesAndStopsAtEndOfFile) {
  TempDir dir;
  std::string line79(79, 'x');
  BuildFixture(dir, TitleGame("color white blue\n#GULL#\n\n     \n" + line79 +
                              "\nEND OF FILE\nnever shown\n"));
  auto r = RunQuorlPlain({"TINY"}, "", dir.str());
  std::string block = "\xE2\x96\x88";  // the solid block
  std::string expected_title =
      "\n"                                                    // the first blank line
      "\n"                                                    // the colour line
      + std::string(37, ' ') + block + "GULL" + block + "\n"  // centred
      + "\n"                                                  // an empty title line
      + std::string(40, ' ') + "\n"                           // a line of blanks
      + line79 + "\n";                                        // starts in column 1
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
  EXPECT_EQ(r.out.find("Last"), std::string::npos);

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
  EXPECT_NE(no.out.find("Would you like to read the instructions ? NOPE\n"), std::string::npos)
      << no.out;
  EXPECT_EQ(no.out.find("Read me"), std::string::npos);
  auto yes = RunQuorlPlain({"TINY"}, "yes\n\n", dir.str());
  EXPECT_TRUE(InOrder(yes.out, {"Read me\n", "END OF FILE\n", "-- Hit <RETURN> to continue --"}));
  EXPECT_EQ(yes.out.find("not this"), std::string::npos);
}

TEST(Instructions, LowerCaseEchoWithTheLSwitch) {
  TempDir dir;
  BuildFixture(dir, InstructionsGame("Read me\n"));
  auto r = RunQuorlPlain({"TINY", "L"}, "nope\n", dir.str());
  EXPECT_NE(r.out.find("instructions ? nope\n"), std::string::npos) << r.out;
}

TEST(Introduction, IsShownWithAPauseAfterReadingData) {
  TempDir dir;
  BuildFixture(dir, MinimalSource("intro = \"\"\"\nLong ago...\nand far away.\n\"\"\""));
  auto r = RunQuorlPlain({"TINY"}, "\n", dir.str());
  EXPECT_TRUE(
      InOrder(r.out, {kReadingData, "Long ago...\nand far away.\n",
                      "\n                    -- Hit <RETURN> to continue --\n", "A bare cell."}))
      << r.out;
}

TEST(EndOfInput, AtAPromptEndsTheGameWithTheReport) {
  TempDir dir;
  BuildFixture(dir, InstructionsGame("Read me\n"));
  auto r = RunQuorlPlain({"TINY"}, "", dir.str());
  EXPECT_TRUE(InOrder(r.out, {"Would you like to read the instructions ? \n",
                              "You have seen 0 locations (out of 1), in 0 turns.\n",
                              "Your score is 0 out of a possible 0 points.\n",
                              "(This game was saved 0 times and restored 0 times.)\n"}))
      << r.out;
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
}

TEST(Loading, ABrokenFileStopsBeforeTheFirstTurnNamingTheFile) {
  TempDir dir;
  std::string base = BuildFixture(dir, MinimalSource());
  std::filesystem::resize_file(base + ".DA2", 100);
  auto r = RunQuorlPlain({"TINY"}, "", dir.str());
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("TINY.DA2"), std::string::npos) << r.err;
  EXPECT_EQ(r.out.find("A bare cell."), std::string::npos);
}

}  // namespace
}  // namespace quorl
