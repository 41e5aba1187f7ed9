// The map of a game: quorl-dump --map writes a graph that Graphviz renders, with a node for
// every room and an edge for every exit.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "file_set.hpp"
#include "game_source.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace quorl {
namespace {

// Graphviz's plain output: "node NAME ..." and "edge TAIL HEAD ... LABEL STYLE COLOUR".
struct Plain {
  std::set<std::string> nodes;
  std::set<std::string> edges;  // "r2 r3 north solid", "r2 r3 north / south solid"
};

Plain ParsePlain(const std::string& text) {
  Plain p;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string kind, a, b;
    words >> kind >> a;
    if (kind == "node") p.nodes.insert(a);
    if (kind != "edge") continue;
    words >> b;
    int points = 0;
    words >> points;
    std::string skip;
    for (int i = 0; i < 2 * points; ++i) words >> skip;
    // A label of several words comes in quotes.
    std::string label, x, y, style;
    words >> label;
    if (label.front() == '"')
      while (label.size() < 2 || label.back() != '"') {
        std::string more;
        if (!(words >> more)) break;
        label += " " + more;
      }
    if (label.front() == '"') label = label.substr(1, label.size() - 2);
    words >> x >> y >> style;
    p.edges.insert(a + " " + b + " " + label + " " + style);
  }
  return p;
}

TEST(Map, TheDemosMapRendersWithEveryRoomAndExit) {
  testing::TempDir dir;
  auto dot = testing::RunProgram(QUORL_DUMP_BINARY, {"--map", QUORL_GAMES "/demo/DEMO"}, "");
  ASSERT_EQ(dot.status, 0) << dot.err;
  dir.Write("demo.dot", dot.out);
  auto plain = testing::RunProgram("/usr/bin/dot", {"-Tplain", dir.str() + "/demo.dot"}, "");
  ASSERT_EQ(plain.status, 0) << plain.err << dot.out;
  Plain map = ParsePlain(plain.out);

  GameData w = ReadFileSet(QUORL_GAMES "/demo", "DEMO");
  std::size_t rooms = 0, exits = 0;
  for (int n = kFirstRoom; n <= w.LastRoom; ++n) {
    const Room& r = w.RoomRec(n);
    if (r.name == "none") continue;
    ++rooms;
    EXPECT_TRUE(map.nodes.contains("r" + std::to_string(n))) << r.name;
    for (std::size_t d = 0; d < r.exits.size(); ++d) {
      if (!w.IsRoom(r.exits[d])) continue;
      ++exits;
      // Drawn from this room (alone, or first of a passage both ways) or from the other.
      std::string there = "r" + std::to_string(n), to = "r" + std::to_string(r.exits[d]);
      std::string dir = kExitNames[d];
      bool found = false;
      for (const std::string& e : map.edges)
        found |= e == there + " " + to + " " + dir + " solid" ||
                 (e.starts_with(there + " " + to + " " + dir + " / ") && e.ends_with(" solid")) ||
                 (e.starts_with(to + " " + there + " ") && e.ends_with(" / " + dir + " solid"));
      EXPECT_TRUE(found) << there << " " << dir << " " << to << "\n" << plain.out;
    }
  }
  EXPECT_EQ(map.nodes.size(), rooms);
  EXPECT_GT(exits, 10u);
  // The start room is marked, and the lamp room's passage is dashed.
  EXPECT_NE(dot.out.find("r2 [label=\"Jetty\\n2 (start)\""), std::string::npos) << dot.out;
  EXPECT_NE(dot.out.find("style=dashed"), std::string::npos) << dot.out;
}

TEST(Map, CommandLinkedExitsAreDashedBothWays) {
  testing::TempDir dir;
  GameSource s = ParseGameSource(R"([game]
start_room = 2
[rooms.2]
name = "Hall"
[rooms.3]
name = "Vault"
[rooms.4]
name = "Pit"
kills_player = true
light = 1
[[commands]]
verb = "PUSH"
tokens = "IN_ROOM 2 LINK_EXIT 3 3 DONE"
)",
                                 "m.toml", "M");
  WriteGame(s, dir.str());
  auto dot = testing::RunProgram(QUORL_DUMP_BINARY, {"--map", dir.str() + "/M"}, "");
  ASSERT_EQ(dot.status, 0) << dot.err;
  EXPECT_NE(dot.out.find("r2 -> r3 [label=\"east / west\", dir=both, style=dashed]"),
            std::string::npos)
      << dot.out;
  EXPECT_NE(dot.out.find("r4 [label=\"Pit\\n4 (dark, deadly)\""), std::string::npos) << dot.out;
}

// The records hold the PC character set; Graphviz reads UTF-8.
TEST(Map, NamesAreWrittenInUtf8) {
  testing::TempDir dir;
  GameSource s = ParseGameSource(R"([game]
name = "CAFÉ"
start_room = 2
[rooms.2]
name = "Café"
)",
                                 "m.toml", "M");
  WriteGame(s, dir.str());
  // The path uses the name as the parser stored it, whose bytes need not be the UTF-8 of the
  // source text.
  auto dot = testing::RunProgram(QUORL_DUMP_BINARY, {"--map", dir.str() + "/" + s.name}, "");
  ASSERT_EQ(dot.status, 0) << dot.err;
  EXPECT_NE(dot.out.find("digraph \"CAFÉ\""), std::string::npos) << dot.out;
  EXPECT_NE(dot.out.find("r2 [label=\"Café\\n2"), std::string::npos) << dot.out;
}

// Each exit once: a passage both ways is one line with two arrows, and an exit that a command
// links where an exit leads already is not drawn a second time.
TEST(Map, EachExitIsDrawnOnce) {
  testing::TempDir dir;
  GameSource s = ParseGameSource(R"([game]
start_room = 2
[rooms.2]
name = "Hall"
exits = { north = 3, east = 4 }
[rooms.3]
name = "Yard"
exits = { south = 2 }
[rooms.4]
name = "Shed"
exits = { west = 2 }
[[commands]]
verb = "PUSH"
tokens = "IN_ROOM 2 LINK_EXIT 3 4 DONE"
)",
                                 "m.toml", "M");
  WriteGame(s, dir.str());
  auto dot = testing::RunProgram(QUORL_DUMP_BINARY, {"--map", dir.str() + "/M"}, "");
  ASSERT_EQ(dot.status, 0) << dot.err;
  EXPECT_NE(dot.out.find("r2 -> r3 [label=\"north / south\", dir=both];"), std::string::npos)
      << dot.out;
  EXPECT_NE(dot.out.find("r2 -> r4 [label=\"east / west\", dir=both];"), std::string::npos)
      << dot.out;
  std::size_t lines = 0;
  for (std::size_t at = dot.out.find("->"); at != std::string::npos;
       at = dot.out.find("->", at + 1))
    ++lines;
  EXPECT_EQ(lines, 2u) << dot.out;
}

}  // namespace
}  // namespace quorl
