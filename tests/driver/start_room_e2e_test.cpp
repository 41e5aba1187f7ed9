// The start room as the first look shows it after start-up, in the line mode.
#include <gtest/gtest.h>

#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace quorl {
namespace {

TEST(StartRoom, IsDescribedBelowTwoBlankLinesWithEverythingInIt) {
  testing::TempDir dir;
  auto built = testing::RunProgram(QUORL_BUILD_BINARY, {QUORL_FIXTURES "/start_room.toml", dir.str()}, "");
  ASSERT_EQ(built.status, 0) << built.err;
  auto r = testing::RunQuorlPlain({dir.str() + "/START"}, "");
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
  EXPECT_NE(r.out.find(expected + " Workshop"), std::string::npos) << r.out;
  EXPECT_EQ(r.err, "");
}

}  // namespace
}  // namespace quorl
