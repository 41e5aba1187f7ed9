// The demo game played from the jetty to the medal, with the screen and the printed
// transcript checked.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace quorl {
namespace {

// Each part must follow the one before it.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& parts) {
  std::size_t at = 0;
  for (const std::string& p : parts) {
    std::size_t found = text.find(p, at);
    ASSERT_NE(found, std::string::npos) << "missing after position " << at << ": " << p << "\n"
                                        << text;
    at = found + p.size();
  }
}

TEST(DemoWalkthrough, TakesOpensUnlocksPutsAndWearsItsWayToTheMedal) {
  testing::TempDir dir;
  std::string printer = dir.str() + "/demo.prn";
  const std::string commands =
      "\n"   // the introduction's pause
      "n\n"  // no instructions
      "script\nget lantern\nn\nn\nget logbook\nwear coat\nd\nget key\nup\ne\nget can\n"
      "put logbook in crate\nopen chest\nunlock chest with key\nopen chest\ninventory\nget medal\n";
  auto r = testing::RunQuorlPlain({"--printer", printer, QUORL_GAMES "/demo/DEMO"}, commands);
  ASSERT_EQ(r.status, 0) << r.err;
  ExpectInOrder(r.out,
                {
                    "What Now? SCRIPT\n\nOK.\n",
                    "What Now? GET LANTERN\n\nYou are now carrying the storm lantern.\n",
                    "What Now? N\n\n",
                    "Cliff Path",
                    "What Now? N\n\n",
                    "Lighthouse Base",
                    "What Now? GET LOGBOOK\n\nYou are now carrying the  logbook.\n",
                    "What Now? WEAR COAT\n\nYou are now wearing the oilskin coat.\n",
                    "What Now? D\n\n<< Cellar >>\nA low cellar",  // lit by the lantern; the heading
                                                                  // while scripting
                    "What Now? GET KEY\n\nYou are now carrying the brass key.\n",
                    "What Now? E\n\n",
                    "    A can of lamp oil (in the crate)\n",
                    "What Now? GET CAN\n\nYou are now carrying the oil can.\n",
                    "What Now? PUT LOGBOOK IN CRATE\n\nYou have put the logbook in the crate.\n",
                    "What Now? OPEN CHEST\n\nYou need to unlock it first!\n",
                    "What Now? UNLOCK CHEST WITH KEY\n\nYou have now unlocked the iron chest, "
                    "using the key.\n",
                    "What Now? OPEN CHEST\n\nThe iron chest is now open.\n",
                    "What Now? INVENTORY\n\nYou are carrying the following:\n  storm lantern\n  "
                    "oil can\n  brass key\n"
                    "You are wearing the following:\n  oilskin coat\n",
                    "What Now? GET MEDAL\n\nYou are now carrying the golden medal.\n\n"
                    "*** Congratulations. You have won the game. ***\n\n"
                    "You have seen 5 locations (out of 10), in 17 turns.\n"
                    "Your score is 18 out of a possible 36 points.\n"
                    "(This game was saved 0 times and restored 0 times.)\n",
                });

  std::ifstream in(printer, std::ios::binary);
  std::stringstream transcript;
  transcript << in.rdbuf();
  // The printer gets what the screen shows but the status line, with each room's name as a
  // heading, as lines of a text file.
  ExpectInOrder(transcript.str(),
                {
                    "OK.\n",
                    "\nWhat Now? GET LANTERN\n\nYou are now carrying the storm lantern.\n",
                    "What Now? N\n\n<< Cliff Path >>\nThe path winds up the cliff",
                    "<< Lighthouse Base >>\n",
                    "What Now? PUT LOGBOOK IN CRATE\n\nYou have put the logbook in the crate.\n",
                    "*** Congratulations. You have won the game. ***\n",
                });
  EXPECT_EQ(transcript.str().find("SCORE:"), std::string::npos);
}

TEST(DemoWalkthrough, LightsTheGreatLampWithTheGamesOwnCommands) {
  const std::string commands =
      "\nn\nget lantern\nn\nn\nget logbook\nread logbook\ne\nget can\nw\nup\nkindle\nfill "
      "lamp\nkindle\n";
  auto r = testing::RunQuorlPlain({QUORL_GAMES "/demo/DEMO"}, commands);
  ASSERT_EQ(r.status, 0) << r.err;
  ExpectInOrder(r.out,
                {
                    "What Now? READ LOGBOOK\n\nThe last entry reads:",
                    "What Now? KINDLE\n\nThe lamp is dry. It will need oil before it will light.\n",
                    "What Now? FILL LAMP\n\nYou pour the oil into the great lamp's reservoir.",
                    "What Now? KINDLE\n\nYou step out onto the gallery",
                    "*** Congratulations. You have won the game. ***\n",
                });
}

}  // namespace
}  // namespace quorl
