// The input ending at each kind of prompt ends the run with the score report and status 0.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace quorl {
namespace {

struct EndCase {
  const char* prompt;  // the kind of prompt
  const char* keys;    // the input up to the prompt, where it ends
  const char* shown;   // the end of the prompt as shown
};

// The game made for fuzzing has an introduction with its pause, instructions, questions and
// like-named guards; the keys "\n" and "n" pass the pause and refuse the instructions.
const EndCase kCases[] = {
    {"the introduction's pause", "", "-- Hit <RETURN> to continue --"},
    {"the instructions question", "\n", "Would you like to read the instructions ? "},
    {"the main prompt", "\nn\n", "What Now? "},
    {"a yes/no question of a command", "\nn\nprobe\n", "Please answer Yes or No: "},
    {"a number question", "\nn\nquiz\n", "What number (from 1 to 9) ? "},
    {"a question of the game", "\nn\nquiz\n3\n", "What colour is the sky?"},
    {"the resurrection offer", "\nn\ns\nse\n",
     "Would you like me to try to get you resurrected?.... "},
    {"a pause of a command", "\nn\ntally\n", "-- Hit <RETURN> to continue --"},
    {"the drive question of SAVE", "\nn\nsave\n",
     "Do you want to change either the Drive or the Directory? (Y or N): "},
    {"the name of a saved game", "\nn\nsave\nn\n",
     "Name to save under (1-8 characters, CR to abort): "},
    {"the pause of RESTORE with no saved game", "\nn\nrestore\nn\n",
     "-- Hit <RETURN> to continue --"},
    {"the name of a game to restore", "\nn\nsave\nn\nG1\nrestore\nn\n",
     "Name saved under (1-8 characters, CR to abort): "},
    {"disambiguation", "\nn\nexamine guard\n",
     "Which \"GUARD\", the RED GUARD or the BLUE GUARD?\n"},
};

TEST(EndOfInput, AtEveryKindOfPromptEndsWithTheScoreReport) {
  for (const EndCase& c : kCases) {
    SCOPED_TRACE(c.prompt);
    // A copy of the game, since saved games go beside it. A run that hangs is stopped, and
    // fails with the status 124.
    testing::TempDir dir;
    for (const auto& e : std::filesystem::directory_iterator(QUORL_GAMES "/gauntlet"))
      if (e.path().stem() == "GAUNTLET")
        std::filesystem::copy_file(e.path(), dir.path() / e.path().filename());
    auto r = testing::RunProgram(
        "/usr/bin/timeout", {"10", QUORL_BINARY, "--plain", "--no-delay", dir.str() + "/GAUNTLET"},
        c.keys);
    EXPECT_EQ(r.status, 0);
    std::size_t prompt = r.out.rfind(c.shown);
    std::size_t report = r.out.find("You have seen ", prompt == std::string::npos ? 0 : prompt);
    EXPECT_NE(prompt, std::string::npos) << r.out;
    EXPECT_NE(report, std::string::npos) << r.out;
    EXPECT_NE(r.out.find(" times and restored 0 times.)\n", report), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
  }
}

}  // namespace
}  // namespace quorl
