// Playing a game line by line: the status line, the turns, repeats, the debug commands, the
// score, death and resurrection, QUIT, winning and the end of the input.
#include <gtest/gtest.h>

#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace quorl {
namespace {

using testing::RunQuorlPlain;

// The game is built once for the suite and its files are shared by the tests, while each call of
// Play starts a new run. No score, place or count of turns passes from one test to another, as
// long as no test changes the built files.
class Walk : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Held by a pointer so that the directory lives from the set-up of the suite to its tear-down
    // and not just for one test.
    dir_ = new testing::TempDir;
    auto built =
        testing::RunProgram(QUORL_BUILD_BINARY, {QUORL_FIXTURES "/walk.toml", dir_->str()}, "");
    // The builder's own message is shown if the source does not build, since the failures of the
    // tests would not explain it.
    ASSERT_EQ(built.status, 0) << built.err;
  }
  static void TearDownTestSuite() { delete dir_; }
  // Plays the lines and returns what was shown after the start room.
  static std::string Play(const std::string& lines) {
    // A script need not end the game: when its lines run out, the end of the input does.
    auto r = RunQuorlPlain({dir_->str() + "/WALK"}, lines);
    // Holds for every script, so dying, winning and running out of input all count as a normal
    // end.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    std::size_t start = r.out.find("A sunny courtyard.");
    // Drops what comes before the first room. If the room never appeared, the whole output is
    // returned, so that a failing test can print it.
    return start == std::string::npos ? r.out : r.out.substr(start);
  }
  static testing::TempDir* dir_;
};
testing::TempDir* Walk::dir_ = nullptr;

// The status line as the layout places it: the name from column 2, SCORE: in columns 51 to 56
// with the score from column 58, MOVE: in columns 66 to 70 with the moves from column 72.
std::string StatusLine(const std::string& room, int score, int moves) {
  // The full width in blanks. The fields are laid over it with text of equal length, so they do
  // not push each other along.
  std::string line(80, ' ');
  // Columns count from 1 and positions from 0, so column 2 is position 1. A name of more than 49
  // characters would run into the score field.
  line.replace(1, room.size(), room);
  line.replace(50, 6, "SCORE:");
  std::string s = std::to_string(score);
  line.replace(57, s.size(), s);
  line.replace(65, 5, "MOVE:");
  std::string m = std::to_string(moves);
  line.replace(71, m.size(), m);
  // Blanks at the end are cut: with 1 move the line is 72 characters long, with 10 moves 73.
  return line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
}

// The last line of the report for a run that neither saves nor restores.
const std::string kReport0 = "(This game was saved 0 times and restored 0 times.)\n";

TEST_F(Walk, WalkingThroughTheRooms) {
  // Each line is one turn, also where the way is blocked or the command makes no sense, so the
  // eleven lines bring the count to 11. The score goes from 3 to 8 on entering the Tower and stays
  // there. A command is echoed in capitals but not expanded: N stays N.
  std::string out = Play("n\nsouth\ne\nw\nup\ns\nenter\nexit\nspecial\nn\nw\n");
  const std::string expected =
      "A sunny courtyard.\n"
      "  A box.\n"
      "    A coin (in the box)\n" +
      StatusLine("Courtyard", 3, 0) + "\nWhat Now? N\n\nA draughty hall.\n" +
      StatusLine("Hall", 3, 1) +
      "\nWhat Now? SOUTH\n\nA sunny courtyard.\n  A box.\n    A coin (in the box)\n" +
      StatusLine("Courtyard", 3, 2) + "\nWhat Now? E\n\nThe foot of a tower.\n  A guard dozes.\n" +
      StatusLine("Tower", 8, 3) +
      "\nWhat Now? W\n\nA sunny courtyard.\n  A box.\n    A coin (in the box)\n" +
      StatusLine("Courtyard", 8, 4) + "\nWhat Now? UP\n\nYou can't go up from here!\n" +
      StatusLine("Courtyard", 8, 5) + "\nWhat Now? S\n\nA wall of thorns stops you.\n" +
      StatusLine("Courtyard", 8, 6) + "\nWhat Now? ENTER\n\nThere's nothing to enter here!\n" +
      StatusLine("Courtyard", 8, 7) +
      "\nWhat Now? EXIT\n\nExiting doesn't seem appropriate just now.\n" +
      StatusLine("Courtyard", 8, 8) + "\nWhat Now? SPECIAL\n\nYou can't go special from here!\n" +
      StatusLine("Courtyard", 8, 9) + "\nWhat Now? N\n\nA draughty hall.\n" +
      StatusLine("Hall", 8, 10) +
      "\nWhat Now? W\n\nIt is pitch black. You can see nothing, not even your hands.\n" +
      StatusLine("Cellar", 8, 11) + "\nWhat Now? \n";
  // Only the beginning is compared; the report that follows the end of the input is left to other
  // tests.
  EXPECT_EQ(out.substr(0, expected.size()), expected) << out;
}

TEST_F(Walk, TheMagicWordOpensTheSpecialPassage) {
  // The word is said in two rooms: in the courtyard it does nothing, and in the hall, after N, it
  // opens the way. HELP is also asked in two places, since its answer depends on the room.
  std::string out = Play("plugh\nn\nplugh\nhelp\nd\ns\nhelp\n");
  EXPECT_NE(out.find("What Now? PLUGH\n\n\"PLUGH\" is a great word, but it doesn't seems to have "
                     "any effect here.\n"),
            std::string::npos)
      << out;
  EXPECT_NE(
      out.find("What Now? PLUGH\n\nThe wall swings open and you step through.\nA hidden garden.\n"),
      std::string::npos)
      << out;
  EXPECT_NE(out.find("What Now? HELP\n\nSorry, you're on your own here.\n"), std::string::npos);
  EXPECT_NE(out.find("What Now? HELP\n\nTry the hall to the north.\n"), std::string::npos) << out;
}

TEST_F(Walk, TurnsCountAcceptedPartsOnly) {
  // The first LOOK counts, FROBNICATE does not, and the rest of that line is dropped, which leaves
  // 1. The next line adds two turns and the last one three, so 3 and 6 follow. The parts may be
  // joined by AND, THEN, a comma or a semicolon.
  std::string out = Play("look and frobnicate and look\nrest then wait\nrest, wait; rest\n");
  EXPECT_NE(out.find("I don't understand FROBNICATE as either a verb or a noun.\n" +
                     StatusLine("Courtyard", 3, 1)),
            std::string::npos)
      << out;
  // One status line closes the whole input line; none stands between the two parts.
  EXPECT_NE(out.find("Time passes...\n\nTime passes...\n" + StatusLine("Courtyard", 3, 3)),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(StatusLine("Courtyard", 3, 6)), std::string::npos) << out;
}

TEST_F(Walk, RepeatsWithGAndAgain) {
  // E AND W makes 2 turns and ends in the courtyard with the Tower's points. AGAIN and G make 3
  // and 4. In the last line LOOK makes 5 and the refused G adds none.
  std::string out = Play("e and w\nagain\ng\nlook and g\n");
  // After E AND W, AGAIN repeats W only: from the courtyard that leads nowhere.
  EXPECT_NE(
      out.find("What Now? AGAIN\n\nYou can't go west from here!\n" + StatusLine("Courtyard", 8, 3)),
      std::string::npos)
      << out;
  EXPECT_NE(
      out.find("What Now? G\n\nYou can't go west from here!\n" + StatusLine("Courtyard", 8, 4)),
      std::string::npos)
      << out;
  // A repeat inside a line of several parts is not repeated again: the line ends.
  EXPECT_NE(out.find("I don't understand G as either a verb or a noun.\n" +
                     StatusLine("Courtyard", 8, 5)),
            std::string::npos)
      << out;
}

TEST_F(Walk, InventoryExitsAndScore) {
  std::string out = Play("i\nlist exits\nshow exits\nscore\n");
  // A noun without a first word keeps the blank that would follow it, so the hat is indented by
  // three blanks and the brass lamp by two.
  EXPECT_NE(out.find("What Now? I\n\nYou are carrying the following:\n  brass lamp\n"
                     "You are wearing the following:\n   hat\n"),
            std::string::npos)
      << out;
  // The list of directions ends with a blank before the line break.
  EXPECT_NE(out.find("What Now? LIST EXITS\n\nObvious directions: north east \n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("What Now? SHOW EXITS\n\nObvious directions: north east \n"),
            std::string::npos)
      << out;
  // SCORE is counted before it reports, so it is itself the fourth turn.
  EXPECT_NE(out.find("What Now? SCORE\n\nYou have seen 1 locations (out of 8), in 4 turns.\n"
                     "Your score is 3 out of a possible 8 points.\n" +
                     kReport0),
            std::string::npos)
      << out;
}

TEST_F(Walk, TheDebugCommandsListAndMove) {
  // Each number is an answer to the command before it, so a command and its numbers must stay
  // together. Moving the player to the Tower still earns its points, which is why the status line
  // checked at the end shows 8 with 0 moves.
  std::string out = Play(
      "listrooms\nlistnouns\nlistcreatures\nmoveplayer\n4\nmoveplayer\n200\ngetnoun\n202\n"
      "movenoun\n201\n9999\n");
  // The rooms are numbered from 2, so the eight of them end at 9, the range that the questions
  // name.
  EXPECT_NE(
      out.find(" 2   Courtyard\n 3   Hall\n 4   Tower\n 5   Cellar\n 6   Pit\n 7   Secret Garden\n"
               " 8   Tower Top\n 9   Cliff Edge\n"),
      std::string::npos)
      << out;
  // One number tells where a noun is: 1 for carried, 1000 for worn, a room number, or the number
  // of the noun that holds it, as 201 for the coin in the box.
  EXPECT_NE(out.find(" 200   BRASS LAMP  -- Located at 1  Player carrying it\n"
                     " 201    BOX  -- Located at 2  Courtyard\n"
                     " 202    COIN  -- Located at 201   BOX\n"
                     " 203    HAT  -- Located at 1000  Player wearing it\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(" 300   SLEEPY GUARD  -- Located at 4  Tower\n"), std::string::npos) << out;
  EXPECT_NE(
      out.find(
          "What ROOM would you like to move the PLAYER to?\nEnter the ROOM number (2 to 9): 4\n\n"
          "The foot of a tower.\n"),
      std::string::npos)
      << out;
  // A number that is no room is refused and changes nothing.
  EXPECT_NE(out.find("Enter the ROOM number (2 to 9): 200\nThere is no such ROOM.\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("What NOUN would you like to get?\nEnter the NOUN number (200 to 203): 202\n"),
            std::string::npos);
  EXPECT_NE(
      out.find(
          "What ROOM would you like to move the NOUN to?\nEnter the ROOM number (2 to 9): 9999\n"
          "There is no such ROOM.\n"),
      std::string::npos)
      << out;
  // None of them is a turn.
  EXPECT_NE(out.find(StatusLine("Tower", 8, 0)), std::string::npos) << out;
}

TEST_F(Walk, DeathResurrectionAndTheEndOfLives) {
  // Each life takes two turns, N and NE, and the answers take none, so three lives make the 6
  // turns of the report. The rooms seen are the courtyard, the hall and the pit; seeing them again
  // adds nothing.
  std::string out = Play("n\nne\ny\nn\nne\nyes\nn\nne\n");
  EXPECT_NE(out.find("You fall into a pit.\n\n"
                     "Oh dear, you seem to have gotten yourself killed.\n\n"
                     "Would you like me to try to get you resurrected?.... Y\n\n"
                     "I'll try...but don't blame me if something goes wr@#%&&\n\n"
                     "                 ---- POOF----\n\n"
                     "You are engulfed in a cloud of thick angel dust.., and\n"
                     "you emerge coughing and gasping, and find that\n"
                     "you must start all over ...\n\n"
                     "A sunny courtyard.\n"),
            std::string::npos)
      << out;
  // The second death has a text and a question of its own, and YES is taken as well as Y.
  EXPECT_NE(out.find("Oh you clumsy oaf, you've gone and done it again!\n"
                     "I don't know how long I can keep patching you up....\n"
                     "Would you like me to try to get you resurrected again?.... YES\n"),
            std::string::npos)
      << out;
  // The third death asks nothing, so the script has no answer for it and the report follows at
  // once.
  EXPECT_NE(out.find("I'm all out of angel dust.., and you've used all of\n"
                     "your available lives. Better luck next time!\n\n*** You are dead. ***\n\n"
                     "You have seen 3 locations (out of 8), in 6 turns.\n"),
            std::string::npos)
      << out;
}

TEST_F(Walk, DecliningResurrectionEndsTheGame) {
  // Death drops the rest of its line: the question is answered by the next line, NO THANKS, and
  // not by the waiting LOOK.
  std::string out = Play("n\nne and look\nno thanks\n");
  EXPECT_NE(
      out.find(
          "resurrected?.... NO THANKS\n\nOKay. If you're so smart, do it yourself! I'm leaving!\n\n"
          "*** You are dead. ***\n\n"),
      std::string::npos)
      << out;
}

TEST_F(Walk, QuitAsksFirst) {
  // YE is not taken for a yes, and the game goes on. Each QUIT is a turn even when it is not
  // confirmed, so the third one makes 3.
  std::string out = Play("quit\nye\nq\nno\nquit\ny\nlook\n");
  EXPECT_NE(out.find("What Now? QUIT\n\nAre you sure you want to quit now? (y/n) YE\n" +
                     StatusLine("Courtyard", 3, 1)),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("Are you sure you want to quit now? (y/n) Y\nOK - quitting game.\n"
                     "You have seen 1 locations (out of 8), in 3 turns.\n"),
            std::string::npos)
      << out;
  // The line after the confirmed QUIT is never read as a command.
  EXPECT_EQ(out.find("What Now? LOOK"), std::string::npos);
}

TEST_F(Walk, TheKeyHelpAtTheQuitQuestionPausesForALineOfItsOwn) {
  // "?" answers the question with LOOK (no), its pause takes the empty line, and the next
  // QUIT meets its own answer.
  std::string out = Play("quit\n?\n\nquit\ny\n");
  EXPECT_NE(out.find("-- Hit <RETURN> to continue --"), std::string::npos) << out;
  EXPECT_NE(out.find("OK - quitting game."), std::string::npos) << out;
  // Counts the prompts to see which question took which line. If the empty line or the Y had gone
  // to the main prompt, there would be more than the two that belong to the QUIT commands.
  std::size_t prompts = 0;
  for (std::size_t at = out.find("What Now? "); at != std::string::npos;
       at = out.find("What Now? ", at + 1))
    ++prompts;
  EXPECT_EQ(prompts, 2u) << out;
}

TEST_F(Walk, WinningAndEndingRooms) {
  // Winning ends the game in the middle of the line: LOOK is dropped and only E and UP count as
  // turns.
  std::string won = Play("e\nup and look\n");
  EXPECT_NE(won.find("The top of the tower.\n\n*** Congratulations. You have won the game. ***\n\n"
                     "You have seen 3 locations (out of 8), in 2 turns.\n"
                     "Your score is 8 out of a possible 8 points.\n"),
            std::string::npos)
      << won;
  // A room can also end the game without a win: the report follows its description directly, with
  // no congratulations.
  std::string ended = Play("n\nplugh\nn\nlook\n");
  EXPECT_NE(
      ended.find("The path ends at a cliff.\nYou have seen 4 locations (out of 8), in 3 turns.\n"),
      std::string::npos)
      << ended;
  EXPECT_EQ(ended.find("What Now? LOOK"), std::string::npos);
}

TEST_F(Walk, TheEndOfTheInputEndsTheGameAtAnyPrompt) {
  // The lone line break after the prompt stands where the echo of a command would be.
  std::string at_prompt = Play("wait\n");
  EXPECT_NE(at_prompt.find("What Now? \nYou have seen 1 locations (out of 8), in 1 turns.\n"),
            std::string::npos)
      << at_prompt;
  // The end of the input is not taken as a no: the game ends there, and the QUIT still counts as a
  // turn.
  std::string in_question = Play("quit\n");
  EXPECT_NE(in_question.find("(y/n) \nYou have seen 1 locations (out of 8), in 1 turns.\n"),
            std::string::npos)
      << in_question;
}

TEST_F(Walk, BriefAndVerbose) {
  // BRIEF and VERBOSE are turns too, so the last N is the fifth.
  std::string out = Play("brief\nn\ns\nverbose\nn\n");
  // On a return in brief mode the room's name replaces its description, but the things lying there
  // are still listed.
  EXPECT_NE(out.find("What Now? S\n\n<< Courtyard >>\n  A box.\n"), std::string::npos) << out;
  // The hall was seen before, yet VERBOSE brings its full description back.
  EXPECT_NE(out.find("What Now? N\n\nA draughty hall.\n" + StatusLine("Hall", 3, 5)),
            std::string::npos)
      << out;
}

}  // namespace
}  // namespace quorl
