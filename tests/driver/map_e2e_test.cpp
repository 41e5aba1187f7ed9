// /map as a player sees it in the line mode: the boxes on the grid, the current room marked,
// what a RESTORE keeps, and that the map is no part of the game (--classic, saved games).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/fixture_game.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace quorl {
namespace {

using testing::BuildFixture;
using testing::RunQuorlPlain;
using testing::TempDir;

const char* kGame = R"(
[game]
name = "MAPS"
start_room = 2

[rooms.2]
name = "Hall"
room_descr = "A hall."
exits = { north = 3, up = 4 }

[rooms.3]
name = "Walled Kitchen Garden"
room_descr = "A garden."
exits = { south = 2, east = 5 }

[rooms.4]
name = "Attic"
room_descr = "An attic."
exits = { down = 2 }

[rooms.5]
name = "Shed"
room_descr = "A shed."
exits = { west = 3 }
)";

struct Session {
  Session() { BuildFixture(dir, kGame); }
  testing::ProgramResult Play(const std::string& lines, std::vector<std::string> options = {}) {
    options.push_back(dir.str() + "/MAPS");
    return RunQuorlPlain(options, lines, dir.str());
  }
  std::string Read(const std::string& name) {
    std::ifstream in(dir.path() / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  TempDir dir;
};

bool Has(const std::string& out, const std::string& text) {
  return out.find(text) != std::string::npos;
}

// SAVE and RESTORE ask whether to change the directory, then the name.
const char* kSave = "save\nn\nspot\n";
const char* kRestore = "restore\nn\nspot\n";

TEST(MapCommand, DrawsTheRoomsSeenAroundTheCurrentOneAfterARestore) {
  Session s;
  auto r = s.Play(std::string(kSave) + "n\ne\nw\n" + kRestore + "list exits\n/map\nu\n/map\n");
  EXPECT_EQ(r.status, 0);
  // Back in the hall, the rooms seen after the save are still on the map; the hall is the
  // double box, with its way up that the game listed.
  EXPECT_TRUE(Has(r.out,
                  "What Now? /map\n"
                  "The map around Hall (the double box):\n"
                  "┌───────────┐   ┌───────────┐\n"
                  "│  Walled   │───│   Shed    │\n"
                  "│Kitchen Gar│   │           │\n"
                  "└───────────┘   └───────────┘\n"
                  "      │\n"
                  "╔═════════U═╗\n"
                  "║   Hall    ║\n"
                  "║           ║\n"
                  "╚═══════════╝\n"
                  "U, D: a way up, down.  ?: an exit the game listed, not taken yet.\n"))
      << r.out;
  // Up is no step on the grid: the attic has a sheet of its own, and the move is listed.
  EXPECT_TRUE(Has(r.out,
                  "What Now? /map\n"
                  "The map around Attic (the double box):\n"
                  "╔═══════════╗\n"
                  "║   Attic   ║\n"
                  "║           ║\n"
                  "╚═══════════╝\n"
                  "Moves the grid does not show:\n"
                  "  Hall: up to Attic\n"
                  "Rooms on other sheets of the map: Hall, Walled Kitchen Garden, Shed.\n"))
      << r.out;
}

TEST(MapCommand, ShowsAnExitListedButNotTaken) {
  Session s;
  auto r = s.Play("list exits\n/map\n");
  EXPECT_TRUE(Has(r.out,
                  "The map around Hall (the double box):\n"
                  "      ?\n"
                  "╔═════════U═╗\n"
                  "║   Hall    ║\n"
                  "║           ║\n"
                  "╚═══════════╝\n"
                  "Exits listed, not taken yet: Hall: north.\n"))
      << r.out;
  // Nothing of the rooms beyond it.
  EXPECT_FALSE(Has(r.out, "Walled")) << r.out;
}

TEST(MapCommand, IsListedAndIsNoPartOfTheGame) {
  Session s;
  auto help = s.Play("/help\n");
  EXPECT_TRUE(Has(help.out, "  /map             draw the map of the rooms seen so far\n"))
      << help.out;
  // With --classic the line goes to the game's parser, and no map is drawn.
  auto classic = s.Play("/map\n", {"--classic"});
  EXPECT_FALSE(Has(classic.out, "The map around")) << classic.out;
  // The saved game's bytes are the same with the map and without it.
  s.Play("n\ne\n" + std::string(kSave));
  std::string saved = s.Read("SPOT.$AV");
  std::filesystem::remove(s.dir.path() / "SPOT.$AV");
  s.Play("n\ne\n" + std::string(kSave), {"--classic"});
  EXPECT_FALSE(saved.empty());
  EXPECT_EQ(s.Read("SPOT.$AV"), saved);
}

}  // namespace
}  // namespace quorl
