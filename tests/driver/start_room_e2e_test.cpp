// The start room as the first look shows it after start-up, in the line mode.
#include <gtest/gtest.h>

#include "support/fixture_game.hpp"
#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace quorl {
namespace {

// Builds small games, runs the program on them in plain mode and compares what the first look at a
// room prints. One test pins the full layout of a lit room, the other checks that a dark room
// gives away nothing it holds.
TEST(StartRoom, IsDescribedBelowTwoBlankLinesWithEverythingInIt) {
  testing::TempDir dir;
  auto built =
      testing::RunProgram(QUORL_BUILD_BINARY, {QUORL_FIXTURES "/start_room.toml", dir.str()}, "");
  ASSERT_EQ(built.status, 0) << built.err;
  // With no input the session ends at once, so the output is the start-up and the first look.
  auto r = testing::RunQuorlPlain({dir.str() + "/START"}, "");
  // Indentation follows nesting: the nail is in the tin, the tin in the box, so it stands two
  // steps deeper than the box.
  const std::string expected =
      "\n\n"
      "A cluttered workshop. Sawdust covers the floor.\n"
      "  A heavy bench stands here.\n"
      "  A tool box lies open.\n"
      "    A chisel (in the box)\n"
      "    A tin of nails (in the box)\n"
      "      A bent nail (in the tin)\n"
      "  A saw (under the bench)\n"
      "  A closed jar.\n"
      "  A mouse scurries about.\n";
  EXPECT_NE(r.out.find("quorl"), std::string::npos);
  // Joining the room name to the list proves that nothing more is listed between the last creature
  // and the line after it.
  EXPECT_NE(r.out.find(expected + " Workshop"), std::string::npos) << r.out;
  EXPECT_EQ(r.err, "");
}

TEST(StartRoom, ADarkStartRoomShowsOnlyTheDarkness) {
  testing::TempDir dir;
  testing::BuildFixture(dir, R"(
[game]
name = "DARK"
start_room = 2
[rooms.2]
name = "Crypt"
room_descr = "Never shown."
light = 1
[rooms.3]
name = "Vault"
room_descr = "Never shown either."
light = 3
[nouns.200]
name = "BONE"
short_descr = "A bone."
location = 2
[creatures.300]
name = "BAT"
short_descr = "A bat."
location = 2
)");
  // The typed lines move the player on to room 3, so one run covers both light values, each with
  // its own message.
  auto r = testing::RunQuorlPlain({dir.str() + "/DARK"}, "moveplayer\n3\n");
  EXPECT_NE(r.out.find("\n\nIt is pitch black. You can see nothing, not even your hands.\n Crypt"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("For some reason, you can't see anything here.\n Vault"), std::string::npos)
      << r.out;
  // Searched in the whole output, because the texts must not turn up at any point, neither at the
  // start nor after the move.
  EXPECT_EQ(r.out.find("Never shown"), std::string::npos);
  EXPECT_EQ(r.out.find("A bone."), std::string::npos);
  EXPECT_EQ(r.out.find("A bat."), std::string::npos);
}

}  // namespace
}  // namespace quorl
