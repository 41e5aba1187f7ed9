// The demo game played from the jetty to the win with the full score, with the screen and the
// printed transcript checked; and two of its dangers.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace quorl {
namespace {

// Each part must follow the one before it.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& parts) {
  // Where the next search starts. It only moves forward, so parts are matched left to right and a
  // repeated part needs a second occurrence of its own.
  std::size_t at = 0;
  for (const std::string& p : parts) {
    std::size_t found = text.find(p, at);
    // ASSERT_NE returns from this helper alone, not from the test that called it. The first
    // missing part is therefore the only one reported, and the caller goes on with its next check.
    ASSERT_NE(found, std::string::npos) << "missing after position " << at << ": " << p << "\n"
                                        << text;
    // Stepping past the whole match keeps two parts from sharing text. The rat's "getting angrier"
    // line, listed twice in a row below, must really be printed twice.
    at = found + p.size();
  }
}

// The route is a chain in which each find opens the next step: the coat gets the player past the
// gulls to Maggie, her pistol removes the rat, the key from the cellar opens the oak door and the
// chest, and the can from the store room fills the great lamp. Moving a command can break those
// that follow it.
TEST(DemoWalkthrough, TakesOpensUnlocksShootsAndWearsItsWayToTheWinWithFullScore) {
  testing::TempDir dir;
  // The transcript goes to the temporary directory, since the game itself is played where it lies
  // among the source's games.
  std::string printer = dir.str() + "/demo.prn";
  // One line of input for each prompt. GET LAMP AND NORTH does two things, so the N after it
  // already leads from the Cliff Path to the Lighthouse Base. THE MAINLAND is no command but the
  // answer to Maggie's question. An added or dropped command shifts the turn count, and with it
  // the horn expected right after the first U from the cellar and the total of 39 turns.
  const std::string commands =
      "\n"   // the introduction's pause
      "n\n"  // no instructions
      "script\nget lamp and north\nn\nget logbook\nread logbook\ns\nne\nn\nwear coat\ns\nne\n"
      "talk to maggie\nthe mainland\nask maggie about rat\nsw\nn\ne\nd\nget key\nu\n"
      "shoot rat with pistol\nu\nopen door\nunlock door with key\nopen door\ne\nget can\n"
      "put logbook in crate\nopen chest\nunlock chest with key\nopen chest\ninventory\n"
      "get medal\nw\nup\nkindle\nfill lamp\nscore\nkindle\n";
  // The input stops at the second KINDLE, which wins the game, so no line is needed to quit.
  auto r = testing::RunQuorlPlain({"--printer", printer, QUORL_GAMES "/demo/DEMO"}, commands);
  ASSERT_EQ(r.status, 0) << r.err;
  // The parts are excerpts, and replies between them may go unlisted. Typed lines show in
  // capitals. The inventory is one unbroken part, so it also proves that the logbook has left the
  // player's hands for the crate and that the worn coat is listed apart. The score stands at 36
  // before the last KINDLE and at 46 after it, so lighting the lamp is worth the last 10 points.
  ExpectInOrder(
      r.out,
      {
          "What Now? SCRIPT\n\nOK.\n",
          "What Now? GET LAMP AND NORTH\n\nYou are now carrying the storm lantern.\n",
          "Cliff Path",
          "What Now? N\n\n",
          "Lighthouse Base",
          "What Now? GET LOGBOOK\n\nYou are now carrying the  logbook.\n",
          "What Now? READ LOGBOOK\n\nThe last entry reads: \"Oil low. Gone to the mainland",
          // The wrong way first: the gulls turn back a visitor without a coat.
          "What Now? NE\n\nThe gulls rise in a shrieking cloud",
          "What Now? WEAR COAT\n\nYou are now wearing the oilskin coat.\n",
          "What Now? NE\n\n<< Gull Colony >>\nHundreds of gulls",
          "What Now? TALK TO MAGGIE\n\nMaggie fixes you with a pale eye. \"Where did my Tom go?\" "
          "THE MAINLAND\n\"Aye, that's my Tom.\" Maggie presses a flare pistol into your hands.\n",
          "What Now? ASK MAGGIE ABOUT RAT\n\n\"Lives in the cellar.",
          "What Now? E\n\nThe oak door is shut.\n",
          "What Now? D\n\n<< Cellar >>\nA low cellar",  // lit by the lantern
          "A grey rat as big as a dog",
          "What Now? GET KEY\n\nYou are now carrying the brass key.\n",
          "  The rat seems to be getting angrier!\n",
          "What Now? U\n\nFar out in the rain a ship's horn sounds",  // the timed event, at turn 20
          "The rat blocks your way and will not let you leave!\n",
          "  The rat seems to be getting angrier!\n",
          "What Now? SHOOT RAT WITH PISTOL\n\nYou aim the pistol at the rat and pull the trigger.\n"
          "It's a direct hit!\nThe rat screeches angrily, and writhes in agony and \n"
          "fades away.                          \n",
          "What Now? U\n\n",
          "What Now? OPEN DOOR\n\nYou need to unlock it first!\n",
          "What Now? UNLOCK DOOR WITH KEY\n\nYou have now unlocked the oak door, using the key.\n",
          "What Now? OPEN DOOR\n\nThe oak door is now open.\n",
          "What Now? E\n\n<< Store Room >>\n",
          "    A can of lamp oil (in the crate)\n",
          "What Now? GET CAN\n\nYou are now carrying the oil can.\n",
          "What Now? PUT LOGBOOK IN CRATE\n\nYou have put the logbook in the crate.\n",
          "What Now? OPEN CHEST\n\nYou need to unlock it first!\n",
          "What Now? UNLOCK CHEST WITH KEY\n\nYou have now unlocked the iron chest, "
          "using the key.\n",
          "What Now? OPEN CHEST\n\nThe iron chest is now open.\n",
          "What Now? INVENTORY\n\nYou are carrying the following:\n  storm lantern\n  "
          "oil can\n  brass key\n  flare pistol\n"
          "You are wearing the following:\n  oilskin coat\n",
          "What Now? GET MEDAL\n\nYou are now carrying the golden medal.\n",
          "What Now? KINDLE\n\nThe lamp is dry. It will need oil before it will light.\n",
          "What Now? FILL LAMP\n\nYou pour the oil into the great lamp's reservoir.",
          "What Now? SCORE\n\n",
          "Your score is 36 out of a possible 46 points.\n",
          "What Now? KINDLE\n\n<< Gallery >>\nYou step out onto the gallery",
          "*** Congratulations. You have won the game. ***\n\n"
          "You have seen 8 locations (out of 10), in 39 turns.\n"
          "Your score is 46 out of a possible 46 points.\n"
          "(This game was saved 0 times and restored 0 times.)\n",
      });

  // Read only after the run has ended, when the file is complete. If it was never written, the
  // text stays empty and the first part below is reported missing.
  std::ifstream in(printer, std::ios::binary);
  std::stringstream transcript;
  transcript << in.rdbuf();
  // The printer gets what the screen shows but the status line, with each room's name as a
  // heading, as lines of a text file.
  ExpectInOrder(transcript.str(),
                {
                    "OK.\n",
                    "\nWhat Now? GET LAMP AND NORTH\n\nYou are now carrying the storm lantern.\n",
                    "<< Cliff Path >>\nThe path winds up the cliff",
                    "<< Lighthouse Base >>\n",
                    "What Now? PUT LOGBOOK IN CRATE\n\nYou have put the logbook in the crate.\n",
                    "*** Congratulations. You have won the game. ***\n",
                });
  // The colon matters: the typed command is in the transcript as "What Now? SCORE", so only the
  // status line's own label is ruled out.
  EXPECT_EQ(transcript.str().find("SCORE:"), std::string::npos);
}

// The lantern is fetched because it lights the cellar, but the player goes straight down without
// visiting Maggie, and so has no pistol. Waiting beside the rat then brings two warnings before
// the attack.
TEST(DemoWalkthrough, TheRatKillsAPlayerWhoCannotShootIt) {
  const std::string commands = "\nn\nget lantern\nn\nn\nd\nwait\nwait\nwait\nn\n";
  // No SAVE or SCRIPT is typed here, so the game can be played in place. A test that saves should
  // play a copy, because saved games are written beside the game.
  auto r = testing::RunQuorlPlain({QUORL_GAMES "/demo/DEMO"}, commands);
  ASSERT_EQ(r.status, 0) << r.err;
  // The two equal warnings must both come before the attack; one warning alone would fail on the
  // second part.
  ExpectInOrder(r.out, {
                           "What Now? D\n\n",
                           "  The rat seems to be getting angrier!\n",
                           "  The rat seems to be getting angrier!\n",
                           "The rat seems to calm down for a moment,\nbut suddenly attacks.\n",
                       });
}

// The counterpart of the walkthrough's ending: the player climbs to the great lamp without the oil
// can, so FILL LAMP has nothing to pour and KINDLE gets the same "dry" reply as the walkthrough's
// first try.
TEST(DemoWalkthrough, TheGreatLampNeedsOilBeforeTheWordLightsIt) {
  const std::string commands =
      "\nn\nget lantern\nn\nn\nget logbook\nread logbook\nup\nfill lamp\nkindle\n";
  auto r = testing::RunQuorlPlain({QUORL_GAMES "/demo/DEMO"}, commands);
  ASSERT_EQ(r.status, 0) << r.err;
  ExpectInOrder(r.out, {
                           "What Now? READ LOGBOOK\n\nThe last entry reads:",
                           "What Now? FILL LAMP\n\nYou have nothing to fill it with.\n",
                           "What Now? KINDLE\n\nThe lamp is dry. It will need oil before it "
                           "will light.\n",
                       });
}

}  // namespace
}  // namespace quorl
