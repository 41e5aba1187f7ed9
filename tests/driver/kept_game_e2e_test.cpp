// The game in progress kept by itself, as the line mode leaves and resumes it: kept at the
// end of the input, resumed only with --resume, dropped at the game's end, nothing with
// --classic, stale, damaged and foreign autosaves, and the transcript kept beside it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/fixture_game.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace quorl {
namespace {

using testing::BuildFixture;
using testing::RunQuorlPlain;
using testing::TempDir;

std::string Game(const std::string& garden = "A garden.") {
  return R"(
[game]
name = "KEEP"
start_room = 2

[rooms.2]
name = "Hall"
room_descr = "A hall."
exits = { north = 3 }

[rooms.3]
name = "Garden"
room_descr = ")" +
         garden + R"("
exits = { south = 2 }

[nouns.200]
name = "LAMP"
short_descr = "A lamp."
location = 2
movable = true
)";
}

bool Has(const std::string& out, const std::string& text) {
  return out.find(text) != std::string::npos;
}

// A game, and the folder where the program keeps it.
struct Keeping {
  Keeping() {
    BuildFixture(dir, Game());
    state = dir.path() / "state";
    setenv("XDG_STATE_HOME", state.c_str(), 1);
  }
  testing::ProgramResult Play(const std::string& lines, std::vector<std::string> options = {}) {
    options.push_back(dir.str() + "/KEEP");
    return RunQuorlPlain(options, lines, dir.str());
  }
  // The kept files of a kind (".autosave", ".transcript.txt").
  std::vector<std::filesystem::path> Kept(const std::string& ending) const {
    std::vector<std::filesystem::path> found;
    if (!std::filesystem::exists(state / "quorl")) return found;
    for (const auto& entry : std::filesystem::directory_iterator(state / "quorl"))
      if (entry.path().string().ends_with(ending)) found.push_back(entry.path());
    return found;
  }
  TempDir dir;
  std::filesystem::path state;
};

const char* kResumed = "A garden.\nResumed the game kept at move 2, Garden.\n Garden ";

TEST(KeptGame, TheLineModeKeepsTheGameAndResumesItOnlyWithResume) {
  Keeping k;
  auto first = k.Play("get lamp\nnorth\n");
  EXPECT_EQ(first.status, 0);
  ASSERT_EQ(k.Kept(".autosave").size(), 1u);
  EXPECT_TRUE(k.Kept(".autosave")[0].filename().string().starts_with("KEEP-"));
  // Without --resume the line mode starts afresh and asks nothing.
  auto plain = k.Play("look\n");
  EXPECT_FALSE(Has(plain.out, "Resume")) << plain.out;
  EXPECT_TRUE(Has(plain.out, "A hall.")) << plain.out;
  // That session was kept in its turn, and the next one again.
  k.Play("get lamp\nnorth\n");
  auto resumed = k.Play("look\n/undo 3\nlook\n", {"--resume"});
  EXPECT_TRUE(Has(resumed.out, kResumed)) << resumed.out;
  // The undo levels go back past the resume, to the lamp in the hall.
  EXPECT_TRUE(Has(resumed.out, "Undone: back to move 0.\n Hall ")) << resumed.out;
  EXPECT_TRUE(Has(resumed.out, "What Now? LOOK\n\nA hall.\n  A lamp.\n")) << resumed.out;
  EXPECT_TRUE(Has(resumed.out, "in 1 turns.")) << resumed.out;
}

// The map of the rooms seen is kept with the game: after a resume it still holds the rooms
// seen before.
TEST(KeptGame, TheMapIsKeptWithTheGame) {
  Keeping k;
  k.Play("north\n");
  auto resumed = k.Play("/map\n", {"--resume"});
  std::size_t map = resumed.out.find("The map around Garden");
  ASSERT_NE(map, std::string::npos) << resumed.out;
  EXPECT_TRUE(Has(resumed.out.substr(map), "Hall")) << resumed.out;
}

TEST(KeptGame, HowTheSessionEndsDecidesWhatIsKept) {
  struct Case {
    const char* what;
    std::string lines;
    std::vector<std::string> options;
    bool kept;
  };
  const Case cases[] = {
      {"the input ends", "north\n", {}, true},
      {"QUIT confirmed", "north\nquit\ny\n", {}, false},
      {"QUIT declined", "north\nquit\nn\n", {}, true},
      {"/quit", "north\n/quit\n", {}, false},
      {"--classic", "north\n", {"--classic"}, false},
  };
  for (const Case& c : cases) {
    Keeping k;
    auto r = k.Play(c.lines, c.options);
    EXPECT_EQ(r.status, 0) << c.what;
    EXPECT_EQ(k.Kept(".autosave").size(), c.kept ? 1u : 0u) << c.what;
  }
  // An ended game drops the autosave an earlier session left.
  Keeping k;
  k.Play("north\n");
  k.Play("south\nquit\ny\n", {"--resume"});
  EXPECT_TRUE(k.Kept(".autosave").empty());
}

TEST(KeptGame, StaleDamagedAndForeignAutosavesAreNotResumed) {
  struct Case {
    const char* what;
    std::function<void(Keeping&)> spoil;
    std::string told;
  };
  auto overwrite = [](const std::string& bytes) {
    return [bytes](Keeping& k) {
      std::ofstream(k.Kept(".autosave").at(0), std::ios::binary) << bytes;
    };
  };
  const Case cases[] = {
      {"other files of the game",
       [](Keeping& k) { BuildFixture(k.dir, Game("A garden, changed.")); },
       "There is no kept game of KEEP to resume.\n"},
      {"a damaged autosave",
       [](Keeping& k) {
         auto path = k.Kept(".autosave").at(0);
         std::string bytes;
         {
           std::ifstream in(path, std::ios::binary);
           bytes.assign(std::istreambuf_iterator<char>(in), {});
         }
         bytes[bytes.size() / 2] ^= 1;
         std::ofstream(path, std::ios::binary) << bytes;
       },
       "The kept game is not resumed: it is damaged (its check sum is wrong).\n"},
      {"a cut autosave", overwrite("quorl autosave\n\x01"),
       "The kept game is not resumed: it is damaged (it is cut short).\n"},
      {"a foreign file", overwrite("KEEP.DAT\r\n"),
       "The kept game is not resumed: it is no autosave of quorl.\n"},
  };
  for (const Case& c : cases) {
    Keeping k;
    k.Play("north\n");
    c.spoil(k);
    auto r = k.Play("look\n", {"--resume"});
    EXPECT_EQ(r.status, 0) << c.what;
    EXPECT_TRUE(Has(r.out, "A hall.\n  A lamp.\n" + c.told + " Hall ")) << c.what << "\n" << r.out;
    EXPECT_TRUE(Has(r.out, "in 1 turns.")) << c.what << "\n" << r.out;
  }
}

TEST(KeptGame, NoResumeStartsAfreshAndDropsTheKeptGame) {
  Keeping k;
  k.Play("north\n");
  auto r = k.Play("", {"--no-resume"});
  EXPECT_TRUE(Has(r.out, "A hall.")) << r.out;
  EXPECT_TRUE(k.Kept(".autosave").empty());
  auto none = k.Play("", {"--resume"});
  EXPECT_TRUE(Has(none.out, "There is no kept game of KEEP to resume.")) << none.out;
  auto both = k.Play("", {"--resume", "--no-resume"});
  EXPECT_EQ(both.status, 2);
  auto classic = k.Play("", {"--classic", "--resume"});
  EXPECT_EQ(classic.status, 2);
  EXPECT_TRUE(Has(classic.err, "cannot be used with '--classic'")) << classic.err;
}

TEST(KeptGame, TheTranscriptOfTheSessionIsKeptBesideIt) {
  Keeping k;
  auto r = k.Play("north\n/transcript\n");
  ASSERT_EQ(k.Kept(".transcript.txt").size(), 1u);
  std::string path = k.Kept(".transcript.txt")[0].string();
  EXPECT_TRUE(Has(r.out, "The transcript of this session is kept in " + path + ".\n")) << r.out;
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_TRUE(Has(text, "What Now? NORTH\n\nA garden.\n")) << text;
  // A resumed session's transcript begins with the recent part of the one before.
  k.Play("south\n", {"--resume"});
  std::ifstream again(path);
  std::string resumed((std::istreambuf_iterator<char>(again)), {});
  EXPECT_TRUE(Has(resumed, "What Now? NORTH\n\nA garden.\n")) << resumed;
  EXPECT_TRUE(Has(resumed, "Resumed the game kept at move 1, Garden.")) << resumed;
  EXPECT_TRUE(Has(resumed, "What Now? SOUTH\n")) << resumed;
}

}  // namespace
}  // namespace quorl
