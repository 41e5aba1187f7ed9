// The map of what the player explored, after walks through small games: which rooms it holds
// and where, the lines between them, and the moves it lists because the grid cannot show them.
#include "world/map_layout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/sentences.hpp"
#include "support/test_game.hpp"
#include "world/exploring.hpp"

namespace quorl {
namespace {

using testing::Say;
using testing::StartPlaying;
using testing::TestGame;

// rooms: "number name | exits" or "number name | exits | more fields" lines; extra: more of
// the source.
std::string Game(const std::vector<std::string>& rooms, const std::string& extra = "") {
  std::string toml = "[game]\nname = \"MAP\"\nstart_room = 2\n" + extra + "\n";
  for (const std::string& r : rooms) {
    std::size_t blank = r.find(' '), bar = r.find('|'), more = r.find('|', bar + 1);
    std::string name = r.substr(blank + 1, bar - blank - 2);
    toml += "[rooms." + r.substr(0, blank) + "]\nname = \"" + name + "\"\nroom_descr = \"" + name +
            ".\"\nexits = {" + r.substr(bar + 1, more - bar - 1) + "}\n";
    if (more != std::string::npos) toml += r.substr(more + 1) + "\n";
  }
  return toml;
}

const char* kKinds[] = {"passage", "one way", "overlap", "apart", "up", "down", "enter", "exit"};

struct MapCase {
  const char* what;
  std::string toml;
  std::vector<std::string> walk;
  std::vector<std::string> rooms;  // "Name sheet x,y" with "*" for the current, "U", "D", "?N"
  std::vector<std::string> links;  // "From>To" or "From>To one way"
  std::vector<std::string> notes;  // "kind From>To"
};

std::vector<std::string> Rooms(const MapLayout& m) {
  std::vector<std::string> out;
  for (const MapRoom& r : m.rooms) {
    std::string s = r.name + " " + std::to_string(r.sheet) + " " + std::to_string(r.x) + "," +
                    std::to_string(r.y);
    if (r.current) s += " *";
    if (r.up) s += " U";
    if (r.down) s += " D";
    for (int i = 0; i < 8; ++i)
      if (r.unknown_exits & (1u << i))
        s +=
            std::string(" ?") + kExitWords[i][0] + (i >= 4 ? std::string(1, kExitWords[i][5]) : "");
    out.push_back(s);
  }
  return out;
}

std::vector<std::string> Links(const MapLayout& m) {
  std::vector<std::string> out;
  for (const MapLink& l : m.links)
    out.push_back(m.Find(l.from)->name + ">" + m.Find(l.to)->name + (l.one_way ? " one way" : ""));
  return out;
}

std::vector<std::string> Notes(const MapLayout& m) {
  std::vector<std::string> out;
  for (const MapNote& n : m.notes)
    out.push_back(std::string(kKinds[static_cast<int>(n.kind)]) + " " + m.Find(n.from)->name + ">" +
                  m.Find(n.to)->name);
  return out;
}

TEST(MapLayout, WalksThroughSmallGames) {
  const MapCase cases[] = {
      {"a ring of four rooms; the exit north of the first, listed, leads to an unseen room",
       Game({"2 Hall | east = 3, north = 6, south = 5", "3 Study | west = 2, south = 4",
             "4 Pantry | north = 3, west = 5", "5 Larder | east = 4, north = 2",
             "6 Tower | south = 2"}),
       {"list exits", "e", "s", "w", "n"},
       {"Hall 0 0,0 * ?N", "Study 0 1,0", "Pantry 0 1,1", "Larder 0 0,1"},
       {"Hall>Study", "Study>Pantry", "Pantry>Larder", "Larder>Hall"},
       {}},
      {"a special passage opened by the magic word",
       Game({"2 Hall | north = 3 | passage_room = 3", "3 Crypt | south = 2"},
            "[verbs]\nMAGIC_WORD = [\"PLUGH\"]\n"),
       {"plugh"},
       {"Hall 0 0,0", "Crypt 1 0,2 *"},
       {},
       {"passage Hall>Crypt"}},
      {"a one-way exit: the game says there is no way back south from the garden",
       Game({"2 Hall | north = 3", "3 Garden | east = 4", "4 Shed | west = 3"}),
       {"n", "s", "e"},
       {"Hall 0 0,1", "Garden 0 0,0", "Shed 0 1,0 *"},
       {"Hall>Garden one way", "Garden>Shed"},
       {"one way Hall>Garden"}},
      {"two rooms that would stand on one place",
       Game({"2 Hall | east = 3, north = 5", "3 Study | north = 4, west = 2", "4 Attic | south = 3",
             "5 Porch | south = 2, east = 6", "6 Loft | west = 5"}),
       {"e", "n", "s", "w", "n", "e"},
       {"Hall 0 0,1", "Study 0 1,1", "Attic 0 1,0", "Porch 0 0,0", "Loft 1 0,3 *"},
       {"Hall>Study", "Study>Attic", "Hall>Porch"},
       {"overlap Porch>Loft"}},
      {"up and down",
       Game({"2 Hall | up = 3, east = 4", "3 Attic | down = 2", "4 Yard | west = 2"}),
       {"u", "d"},
       {"Hall 0 0,0 * U", "Attic 1 0,2 D"},
       {},
       {"up Hall>Attic", "down Attic>Hall"}},
  };
  for (const MapCase& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame t;
    StartPlaying(t, c.toml);
    NoteSurroundings(t.g);
    for (const std::string& line : c.walk) Say(t, line);
    MapLayout m = LayOutMap(t.g.extras.explored, t.g.world, t.g.state.CurrentRoom);
    EXPECT_EQ(Rooms(m), c.rooms);
    EXPECT_EQ(Links(m), c.links);
    EXPECT_EQ(Notes(m), c.notes);
  }
}

// A way is drawn as going both ways until the player learns otherwise.
TEST(MapLayout, AWayIsOneWayOnlyOnceThePlayerKnows) {
  std::string no_south = Game({"2 Hall | north = 3", "3 Garden | east = 4", "4 Shed | west = 3"});
  std::string south_elsewhere =
      Game({"2 Hall | north = 3", "3 Garden | south = 4", "4 Orchard | north = 3"});
  struct Walk {
    const std::string& toml;
    std::vector<std::string> lines;
    bool one_way;
  };
  const Walk walks[] = {
      {no_south, {"n"}, false},               // nothing known of the way back
      {no_south, {"n", "list exits"}, true},  // the garden's exits listed have no south
      {no_south, {"n", "s"}, true},           // the game said there is no way
      {south_elsewhere, {"n", "list exits"}, false},
      {south_elsewhere, {"n", "s"}, true},  // south led elsewhere
  };
  for (const Walk& w : walks) {
    TestGame t;
    StartPlaying(t, w.toml);
    NoteSurroundings(t.g);
    std::string walked;
    for (const std::string& line : w.lines) {
      Say(t, line);
      walked += line + "; ";
    }
    SCOPED_TRACE(walked);
    MapLayout m = LayOutMap(t.g.extras.explored, t.g.world, t.g.state.CurrentRoom);
    ASSERT_FALSE(m.links.empty());
    EXPECT_EQ(m.links[0].one_way, w.one_way);
  }
}

TEST(MapLayout, WithClassicNothingIsRecorded) {
  TestGame t;
  StartPlaying(t, Game({"2 Hall | north = 3", "3 Garden | south = 2"}));
  t.g.extras.on = false;
  NoteSurroundings(t.g);
  Say(t, "list exits");
  Say(t, "n");
  EXPECT_EQ(t.g.extras.explored, Explored{});
}

}  // namespace
}  // namespace quorl
