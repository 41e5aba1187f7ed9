// The custom commands: selection by key, matching, NOT and OR, the endings, redirection,
// addressed sentences, the trace, and the tokens that ask, move and count.
#include "commands/interpreter.hpp"

#include <gtest/gtest.h>

#include "support/sentences.hpp"

namespace quorl {
namespace {

using testing::Say;
using testing::StartPlaying;
using testing::TestGame;

// The coin and the gem are both carried, have no weight given and score -1 and 5, which the tests
// of weight and points below count on. North and south join rooms 2 and 3, while the attic has no
// exits.
const std::string kWorld = R"(
[game]
start_room = 2
[[questions]]
[messages]
1 = "One."
2 = "Two."
3 = "Three."
[rooms.2]
name = "Hall"
room_descr = "A hall."
exits = { north = 3 }
[rooms.3]
name = "Yard"
room_descr = "A yard."
exits = { south = 2 }
[rooms.4]
name = "Attic"
room_descr = "An attic."
[nouns.200]
name = "BUTTON"
short_descr = "A button."
location = 2
[nouns.201]
name = "DOOR"
short_descr = "A door."
location = 2
closable = true
[nouns.202]
name = "COIN"
location = 1
points = -1
[nouns.203]
name = "GEM"
location = 1
points = 5
[creatures.300]
name = "DWARF"
short_descr = "A dwarf."
location = 2
follower = true
)";

// The world with the question slot removed (it is set per test) and the commands added.
std::string Game(const std::string& commands, const std::string& extra = "") {
  std::string world = kWorld;
  // The marker has to be in kWorld word for word: if find returned npos, erase would throw
  // std::out_of_range.
  world.erase(world.find("[[questions]]\n"), std::string("[[questions]]\n").size());
  return world + extra + commands;
}

// The text in more lands in the same table as the verb and tokens, so it can add a noun, a key or
// a redirect. It has to end with a newline, because the next command is appended right behind it.
std::string Command(const std::string& verb, const std::string& tokens,
                    const std::string& more = "") {
  return "[[commands]]\nverb = \"" + verb + "\"\ntokens = \"" + tokens + "\"\n" + more;
}

// Neither command ends with DONE, so the built-in WAIT still answers after both messages.
TEST(CustomCommands, EveryTurnCommandsRunFirstEvenWhenThePresenceCheckFails) {
  TestGame t;
  StartPlaying(t, Game(Command("ANY", "MESSAGE 1") + Command("WAIT", "MESSAGE 2")));
  EXPECT_EQ(Say(t, "wait"), "\nOne.\nTwo.\nTime passes...\n");
  // The command filed under ANY speaks before the refusal, and the one filed under WAIT stays
  // silent for this verb.
  EXPECT_EQ(Say(t, "get dwarf"),
            "\nOne.\n"
            "As you reach for it, the dwarf seems happy to be touched\n"
            "but as soon as it realizes that you want to take \n"
            "it, it slips from your grasp.\n");
}

// Running off the end of the tokens does the same as NEXT_COMMAND. STOP_SCAN skips the second
// command but lets the built-in verb answer, while DONE silences that too.
TEST(CustomCommands, HowACommandEndsDecidesWhatFollows) {
  struct Case {
    std::string first_ending;
    std::string reply;
  } cases[] = {
      {"NEXT_COMMAND", "\nOne.\nTwo.\nTime passes...\n"},
      {"", "\nOne.\nTwo.\nTime passes...\n"},
      {"STOP_SCAN", "\nOne.\nTime passes...\n"},
      {"DONE", "\nOne.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first_ending);
    TestGame t;
    StartPlaying(
        t, Game(Command("WAIT", "MESSAGE 1 " + c.first_ending) + Command("WAIT", "MESSAGE 2")));
    EXPECT_EQ(Say(t, "wait"), c.reply) << c.first_ending;
  }
}

TEST(CustomCommands, ConditionsJoinedByAndOrAndNot) {
  // OR joins just the two conditions beside it, and the groups must all hold. So IN_ROOM 3
  // FLAG_SET 5 OR IN_ROOM 2 is false and (false or true), which fails; had OR split the whole line
  // in two, it would hold. CARRYING_POINTS 5 holds with the gem although the coin's -1 would bring
  // the sum down to 4.
  struct Case {
    std::string tokens;
    bool runs;
  } cases[] = {
      {"FLAG_SET 5 MESSAGE 1 DONE", false},
      {"NOT FLAG_SET 5 MESSAGE 1 DONE", true},
      {"FLAG_SET 5 OR IN_ROOM 2 MESSAGE 1 DONE", true},
      {"FLAG_SET 5 OR IN_ROOM 3 MESSAGE 1 DONE", false},
      {"NOT FLAG_SET 5 OR IN_ROOM 3 MESSAGE 1 DONE", true},
      {"IN_ROOM 2 FLAG_SET 5 OR IN_ROOM 2 MESSAGE 1 DONE", true},
      {"IN_ROOM 3 FLAG_SET 5 OR IN_ROOM 2 MESSAGE 1 DONE", false},
      {"FLAG_SET 5 OR IN_ROOM 2 IN_ROOM 3 MESSAGE 1 DONE", false},
      {"CHANCE 100 CHANCE 101 NOT CHANCE 0 MESSAGE 1 DONE", true},
      {"NOUN_NOWHERE MESSAGE 1 DONE", true},  // a sentence without a noun
      {"FIRST_TURN FIRST_VISIT CARRYING_SOMETHING WEARING_NOTHING MESSAGE 1 DONE", true},
      {"CARRYING_POINTS 5 NOT CARRYING_POINTS 6 MESSAGE 1 DONE", true},
      {"HERE 200 NOT HERE 201 MESSAGE 1 DONE", false},
      {"LOCATED_AT 202 1 SAME_PLACE 202 203 MESSAGE 1 DONE", true},
      // The carried things weigh nothing: each comparison at its edge.
      {"WEIGHT_IS 0 NOT WEIGHT_ABOVE 0 NOT WEIGHT_BELOW 0 MESSAGE 1 DONE", true},
      {"WEIGHT_ABOVE -1 WEIGHT_BELOW 1 MESSAGE 1 DONE", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tokens);
    TestGame t;
    StartPlaying(t, Game(Command("WAIT", c.tokens)));
    // When a condition fails, the message and the DONE behind it are not reached, so the built-in
    // answer to WAIT shows that the command did not run.
    EXPECT_EQ(Say(t, "wait"), c.runs ? "\nOne.\n" : "\nTime passes...\n") << c.tokens;
  }
}

// Each comparison with its parameter one below, at and one above the value compared: the
// player is in room 2 carrying a stone (weight 9, 3 points) besides the gem (5) and the coin
// (-1), has 6 points awarded, gave the number 7, and it is turn 41.
TEST(Conditions, EachComparisonAtItsEdges) {
  // The names tell where the value of the game lies against the parameter: Above holds when the
  // value is greater than the parameter, not the other way round.
  enum Compare { Equal, Above, Below };
  struct Case {
    std::string token;  // with its first parameter for the counters and variables
    Compare compare;
    int value;  // what the token compares with its last parameter
  } cases[] = {
      {"IN_ROOM", Equal, 2},
      {"ROOM_ABOVE", Above, 2},
      {"ROOM_BELOW", Below, 2},
      {"WEIGHT_IS", Equal, 9},
      {"WEIGHT_ABOVE", Above, 9},
      {"WEIGHT_BELOW", Below, 9},
      {"NOUN_POINTS_ARE", Equal, 3},
      {"NOUN_POINTS_ABOVE", Above, 3},
      {"NOUN_POINTS_BELOW", Below, 3},
      {"NOUN_WEIGHT_IS", Equal, 9},
      {"NOUN_WEIGHT_ABOVE", Above, 9},
      {"NOUN_WEIGHT_BELOW", Below, 9},
      {"SCORE_IS", Equal, 6 + 3 + 5 - 1},
      {"SCORE_ABOVE", Above, 6 + 3 + 5 - 1},
      {"SCORE_BELOW", Below, 6 + 3 + 5 - 1},
      {"NUMBER_IS", Equal, 7},
      {"NUMBER_ABOVE", Above, 7},
      {"NUMBER_BELOW", Below, 7},
      {"TURNS_ARE", Equal, 41},
      {"TURNS_ABOVE", Above, 41},
      {"TURNS_BELOW", Below, 41},
      {"COUNTER_IS 6", Equal, 5},
      {"COUNTER_ABOVE 6", Above, 5},
      {"COUNTER_BELOW 6", Below, 5},
      {"VAR_IS 4", Equal, -7},
      {"VAR_ABOVE 4", Above, -7},
      {"VAR_BELOW 4", Below, -7},
  };
  // The stone is carried like the coin and the gem, which weigh nothing, so the carried weight is
  // 9 as well. The score adds the awarded points to those of the carried things: 6 + 3 + 5 - 1 =
  // 13.
  const std::string stone = "[nouns.204]\nname = \"STONE\"\nlocation = 1\nweight = 9\npoints = 3\n";
  for (const Case& c : cases) {
    for (int p = c.value - 1; p <= c.value + 1; ++p) {
      std::string tokens = c.token + " " + std::to_string(p);
      SCOPED_TRACE(tokens);
      // Worked out apart from the interpreter. For VAR_ABOVE 4 and the value -7, the parameters
      // are -8, -7 and -6, and just -8 holds, which also tries the sign in the token text.
      bool holds = c.compare == Equal   ? c.value == p
                   : c.compare == Above ? c.value > p
                                        : c.value < p;
      TestGame t;
      StartPlaying(t, Game(Command("ANY", tokens + " MESSAGE 1 DONE"), stone));
      // The values are put straight into the state once the game has started, so the one sentence
      // that follows meets exactly these.
      t.g.state.AwardedPoints = 6;
      t.g.state.NumberEntered = 7;
      t.g.state.TurnCount = 40;  // the sentence is the 41st turn
      t.g.state.Counters[6] = 5;
      t.g.state.Variables[4] = -7;
      // A command that fails leaves the answer to the built-in EXAMINE, whose wording does not
      // matter here: it just has to differ from the message alone.
      EXPECT_EQ(Say(t, "examine stone") == "\nOne.\n", holds);
    }
  }
}

// The random conditions with draws the test chooses, at both ends of their ranges.
TEST(Conditions, TheRandomDrawsReachBothEnds) {
  // CHANCE holds when the draw is below its parameter: 49 passes for 50 and 50 does not, so CHANCE
  // 100 passes even with the highest draw, 99. VAR_BELOW_RANDOM compares strictly, so variable 1,
  // holding 1, fails against a draw of 1.
  struct Case {
    std::string tokens;
    uint32_t draw;
    bool holds;
  } cases[] = {
      {"VAR_BELOW_RANDOM 1 2", 2, true},  // variable 1 is 1: below a draw from 0 to 2 of 2
      {"VAR_BELOW_RANDOM 1 2", 1, false},
      {"VAR_BELOW_RANDOM 1 2", 0, false},
      {"VAR_BELOW_RANDOM 2 2", 0, true},  // variable 2 is -1: below every draw
      {"CHANCE 50", 49, true},
      {"CHANCE 50", 50, false},
      {"CHANCE 100", 99, true},
      {"CHANCE 1", 0, true},
      {"CHANCE 1", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tokens + " drawing " + std::to_string(c.draw));
    TestGame t;
    StartPlaying(t, Game(Command("WAIT", c.tokens + " MESSAGE 1 DONE")));
    t.g.state.Variables[1] = 1;
    t.g.state.Variables[2] = -1;
    t.random.draws = {c.draw};
    EXPECT_EQ(Say(t, "wait"), c.holds ? "\nOne.\n" : "\nTime passes...\n");
    // The draw is used up in every case, even where variable 2, at -1, is below whatever could be
    // drawn.
    EXPECT_TRUE(t.random.draws.empty());
  }
}

// There is a single answer to read. If the first command asked before looking at its room
// condition, it would use up the answer meant for the second, and the question would show twice.
TEST(CustomCommands, AQuestionIsAskedOnlyWhenTheConditionsBeforeItHeld) {
  TestGame t("y\n");
  StartPlaying(t, Game(Command("WAIT", "IN_ROOM 3 ASK_YES MESSAGE 1 DONE") +
                       Command("WAIT", "IN_ROOM 2 ASK_YES MESSAGE 2 DONE")));
  EXPECT_EQ(Say(t, "wait"), "\nPlease answer Yes or No: Y\nTwo.\n");
}

// FIRST_TURN holds for the first sentence alone. The counter started in that turn stands at 2
// during the second one and has moved on by the third, so "Two." is said once.
TEST(CustomCommands, TheTurnCountersAndFirstTurn) {
  TestGame t;
  StartPlaying(
      t, Game(Command("ANY", "FIRST_TURN MESSAGE 1") + Command("ANY", "COUNTER_IS 3 2 MESSAGE 2") +
              Command("YELL", "START_COUNTER 3 DONE")));
  EXPECT_EQ(Say(t, "yell"), "\nOne.\n");
  EXPECT_EQ(Say(t, "wait"), "\nTwo.\nTime passes...\n");  // the counter ticked to 2
  EXPECT_EQ(Say(t, "wait"), "\nTime passes...\n");
}

TEST(CustomCommands, TheTraceShowsTheKeyAndTheTokens) {
  TestGame t;
  StartPlaying(t, Game(Command("WAIT", "NOT FLAG_SET 7 OR IN_ROOM 2 MESSAGE 1 DONE")));
  // Switches the trace on; the sentences after it are the ones looked at.
  Say(t, "debugcommands");
  std::string said = Say(t, "look");
  // One sentence makes two scans, the every-turn one with the words ANY and then its own. An end
  // index of -1 under a start of 0 stands for a key without commands: neither ANY nor LOOK has one
  // here.
  EXPECT_NE(said.find("For  Verb\"ANY\"  Noun \"ANY\"  Object \"ANY\"\n"
                      "For  Verb# or Name#=0  Noun#=0  Object#=0\n"
                      "Verb#= 0  StartIndex= 0 EndIndex= -1\n"
                      "For  Verb\"LOOK\"  Noun \"\"  Object \"\"\n"
                      "For  Verb# or Name#=19  Noun#=0  Object#=0\n"
                      "Verb#= 19  StartIndex= 0 EndIndex= -1\n"),
            std::string::npos)
      << said;
  said = Say(t, "wait");
  // The lines follow the tokens in order: FLAG_SET is number 57 and carries its NOT, IN_ROOM is 0,
  // MESSAGE is 148 and DONE is 171. Both sides of the OR are listed, and the message itself
  // appears between the token that says it and the next.
  EXPECT_NE(said.find("Verb#= 27  StartIndex= 1 EndIndex= 1\n\n"
                      "Considering CMD #1 WAIT ANY ANY\n"
                      "NOT Token #57 1 parameters 7  \n"
                      "OR\n"
                      "Token #0 1 parameters 2  \n"
                      "Token #148 1 parameters 1  \n"
                      "One.\n"
                      "Token #171 0 parameters  \n"),
            std::string::npos)
      << said;
}

TEST(CustomCommands, AnIllegalTokenIsReportedEvenWithoutTheTrace) {
  TestGame t;
  // The numbers are given raw because 200 has no token name to write. The report does not stop the
  // command: 148 with its parameter 1 still says the message, and 171 (DONE) still keeps the
  // built-in WAIT quiet.
  StartPlaying(t, Game("[[commands]]\nverb = \"WAIT\"\nwords = [200, 148, 1, 171]\n"));
  EXPECT_EQ(Say(t, "wait"), "\nERROR: Illegal Token # 200 in CMD # 1\nOne.\n");
}

TEST(CustomCommands, RedirectionChangesTheSentenceTheVerbsSee) {
  TestGame t;
  // The key of the redirection leads to the commands of OPEN. The one here has no DONE, so after
  // its message the built-in OPEN goes on with the new words.
  StartPlaying(t, Game(Command("PUSH", "REDIRECT",
                               "noun = \"BUTTON\"\nredirect = { verb = \"OPEN\", noun = \"DOOR\", "
                               "object = \"ANY\", key = 15 }\n") +
                       Command("OPEN", "MESSAGE 2")));
  // OPEN with the object word ANY: the door handler looks for a thing called ANY.
  EXPECT_EQ(Say(t, "push button"), "\nTwo.\nThere is no any here.\n");
  EXPECT_EQ(t.g.sentence.SentenceVerb, "OPEN");
  EXPECT_EQ(t.g.sentence.SentenceNoun, "DOOR");
  EXPECT_EQ(t.g.sentence.SentenceObject, "ANY");
  // A plain new word changes the text but not the number, so this is still the button although the
  // noun now reads DOOR.
  EXPECT_EQ(t.g.sentence.NounNumber, 200);
  EXPECT_FALSE(t.g.world.NounRec(201).open);
}

TEST(CustomCommands, TheWordsOfARedirectionStandForTheSentencesWords) {
  // PUSH BUTTON WITH DOOR: noun 200, object 201, nobody addressed (NAME is empty, number 0).
  struct Case {
    // VERB, NOUN, OBJECT and NAME stand for parts of the sentence, and a number goes along with
    // its word: OBJECT as the noun brings 201 with it, and NAME brings 0. VERB has no thing
    // number, so the old one stays, as it does for a plain word like COIN. As the new verb, OBJECT
    // is taken as it is written.
    const char* verb;
    const char* noun;
    const char* object;
    std::string new_verb, new_noun, new_object;
    int16_t noun_number, object_number;
  } cases[] = {
      {"VERB", "NOUN", "OBJECT", "PUSH", "BUTTON", "DOOR", 200, 201},
      {"NOUN", "VERB", "VERB", "BUTTON", "PUSH", "PUSH", 200, 201},
      {"OBJECT", "OBJECT", "NOUN", "OBJECT", "DOOR", "BUTTON", 201, 200},
      {"NAME", "NAME", "NAME", "", "", "", 0, 0},
      {"WAIT", "COIN", "GEM", "WAIT", "COIN", "GEM", 200, 201},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.verb) + " " + c.noun + " " + c.object);
    TestGame t;
    // Key 27 leads to the second command, whose DONE ends the sentence at once. No built-in verb
    // runs that could touch the fields checked below.
    StartPlaying(t, Game(Command("PUSH", "REDIRECT",
                                 "redirect = { verb = \"" + std::string(c.verb) + "\", noun = \"" +
                                     c.noun + "\", object = \"" + c.object + "\", key = 27 }\n") +
                         Command("ANY", "DONE", "key = 27\n")));
    Say(t, "push button with door");
    EXPECT_EQ(t.g.sentence.SentenceVerb, c.new_verb);
    EXPECT_EQ(t.g.sentence.SentenceNoun, c.new_noun);
    EXPECT_EQ(t.g.sentence.SentenceObject, c.new_object);
    EXPECT_EQ(t.g.sentence.NounNumber, c.noun_number);
    EXPECT_EQ(t.g.sentence.ObjectNumber, c.object_number);
  }
}

TEST(CustomCommands, RedirectionsInARingStop) {
  // Each round asks, so that a ring that never stopped would run out of answers.
  std::string answers;
  for (int i = 0; i < 2000; ++i) answers += "y\n";
  TestGame t(answers);
  // Each command redirects to the key of the other, 27 for WAIT and 28 for YELL, and adds 1 to the
  // variable on the way.
  StartPlaying(t, Game(Command("YELL", "ASK_YES ADD_VAR 1 1 REDIRECT",
                               "redirect = { verb = \"WAIT\", key = 27 }\n") +
                       Command("WAIT", "ASK_YES ADD_VAR 1 1 REDIRECT",
                               "redirect = { verb = \"YELL\", key = 28 }\n")));
  EXPECT_NO_THROW(Say(t, "yell"));
  // One lap adds 2, one for each command, so anything above 2 means that YELL was reached again.
  EXPECT_GT(t.g.state.Variables[1], 2);  // the ring went round
  // The game has to stay playable after the ring is cut off, with nothing of it left over in the
  // next sentence.
  EXPECT_EQ(Say(t, "look"), "\nA hall.\n  A button.\n  A door.\n  A dwarf.\n");
}

TEST(CustomCommands, AnAddressedSentenceMeetsAnybodyThenTheCreature) {
  TestGame t;
  // Key 106 files a command for whoever is addressed and key 300 for the dwarf. The command
  // without a key belongs to the verb itself.
  StartPlaying(t, Game(Command("GET", "MESSAGE 1 DONE", "key = 106\n") +
                       Command("GET", "ADDRESSEE_IS 300 MESSAGE 2 NEXT_COMMAND", "key = 300\n") +
                       Command("GET", "MESSAGE 3 DONE")));
  // DONE in the command for anybody keeps the dwarf's own command from running.
  EXPECT_EQ(Say(t, "dwarf, get coin"), "\nOne.\n");
  TestGame u;
  StartPlaying(
      u, Game(Command("GET", "ADDRESSEE_IS 300 MESSAGE 1", "key = 106\n") +
              Command("GET", "MESSAGE 2 DONE", "key = 300\n") + Command("GET", "MESSAGE 3 DONE")));
  // Without DONE the scan for anybody runs out and the dwarf's follows. The command under the
  // plain verb is not reached, and the comma after the name can be left out.
  EXPECT_EQ(Say(u, "dwarf get coin"), "\nOne.\nTwo.\n");
  // Nobody in particular is addressed, so ADDRESSEE_IS 300 fails and the dwarf's command is not
  // tried. The built-in GET answers.
  EXPECT_EQ(Say(u, "anyone, get coin"), "\nYou already have the  coin!\n");
  EXPECT_EQ(Say(u, "get coin"), "\nThree.\n");
}

// Commands that never match a sentence, filed under SCORE: they only fill entries.
std::string Filler(int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += "[[commands]]\nverb = \"SCORE\"\nnoun = \"XYZZY\"\n";
  return s;
}

std::string Repeated(int count, const std::string& command) {
  std::string s;
  for (int i = 0; i < count; ++i) s += command;
  return s;
}

TEST(CustomCommands, EntryFourHundredEndsTheScansThatReachIt) {
  struct Case {
    int filler;    // entries before the commands of WAIT
    int commands;  // WAIT's commands, each saying "One." and running on
    int run;       // how many of them the scan tests
  };
  const Case cases[] = {
      {449, 11, 11},  // entries 450 to 460: all above 400
      {389, 21, 11},  // entries 390 to 410: the scan stops after entry 400
      {399, 1, 1},    // entry 400 alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filler);
    TestGame t;
    StartPlaying(t, Game(Filler(c.filler) + Repeated(c.commands, Command("WAIT", "MESSAGE 1"))));
    // Entry 400 is still tested before the scan ends, so 389 fillers leave entries 390 to 400,
    // which makes 11 messages out of 21 commands. A scan that starts above 400 never meets that
    // entry and runs to its end.
    EXPECT_EQ(Say(t, "wait"), "\n" + Repeated(c.run, "One.\n") + "Time passes...\n");
  }
}

TEST(CustomCommands, EveryKeyOfTheLargestCommandSetReachesItsLastCommand) {
  // 32,767 commands: SCORE holds 1 to 400, WAIT 401 to 16,000 and YELL 16,001 to 32,767, and
  // only the last command of each key speaks.
  std::string never = "noun = \"XYZZY\"\n";
  // The counts add up to the ranges above: 399 + 1 = 400, then 15,599 + 1 = 15,600 up to 16,000,
  // then 16,766 + 1 = 16,767 up to 32,767. The noun XYZZY keeps the repeated commands from
  // matching, so a wrong message would mean that a range has slipped into its neighbour.
  std::string source =
      Filler(399) + Command("SCORE", "MESSAGE 3 DONE") +
      Repeated(15599, Command("WAIT", "MESSAGE 2", never)) + Command("WAIT", "MESSAGE 1") +
      Repeated(16766, Command("YELL", "MESSAGE 1", never)) + Command("YELL", "MESSAGE 2 DONE");
  TestGame t;
  StartPlaying(t, Game(source));
  // 32,767 is the largest value of a signed 16-bit number. The replies below mean nothing unless
  // every command was loaded, hence the assertion that stops the test.
  ASSERT_EQ(t.g.world.CmdCount, 32767);
  EXPECT_EQ(Say(t, "wait"), "\nOne.\nTime passes...\n");
  EXPECT_EQ(Say(t, "yell"), "\nTwo.\n");
  EXPECT_EQ(Say(t, "score"), "\nThree.\n");
}

TEST(CustomCommands, MovingThePlayerAndThings) {
  TestGame t;
  StartPlaying(
      t,
      Game(Command("YELL", "GOTO 4 DONE") + Command("WAIT", "STASH_CARRIED 3 DONE") +
           Command("SCORE",
                   "VAR_FROM_NOUN 1 SET_VAR 2 7 ADD_VAR_VAR 2 1 ADD_POINTS 3 SUB_POINTS 3 DONE")));
  // The new room is described although DONE ends the command, and the dwarf is already there when
  // that happens.
  EXPECT_EQ(Say(t, "yell"), "\nAn attic.\n  A dwarf.\n");
  EXPECT_EQ(t.g.state.CurrentRoom, 4);
  EXPECT_EQ(t.g.world.CreatureRec(300).location, 4);  // the follower came along
  Say(t, "wait");
  EXPECT_EQ(t.g.world.LocationOf(202), LOC_CARRIED);  // points -1 stay with the player
  EXPECT_EQ(t.g.world.LocationOf(203), 3);
  // The sentence has no noun, so variable 1 becomes 0 and 7 + 0 leaves 7. The 3 points are added
  // and taken away again.
  Say(t, "score");
  EXPECT_EQ(t.g.state.Variables[2], 7);
  EXPECT_EQ(t.g.state.AwardedPoints, 0);
}

TEST(CustomCommands, LinkingExitsBothWays) {
  TestGame t;
  // Directions count from 1 in the tokens and from 0 in exits. LINK_EXIT 3 4 sets exits[2] of room
  // 2 and the opposite exits[3] of room 4. LINK_EXIT 1 0 removes the north exit, and with it the
  // way back from room 3, which the world starts with.
  StartPlaying(t, Game(Command("YELL", "LINK_EXIT 3 4 LINK_EXIT 1 0 DONE")));
  Say(t, "yell");
  EXPECT_EQ(t.g.world.RoomRec(2).exits[2], 4);
  EXPECT_EQ(t.g.world.RoomRec(4).exits[3], 2);
  EXPECT_EQ(t.g.world.RoomRec(2).exits[0], 0);
  EXPECT_EQ(t.g.world.RoomRec(3).exits[1], 0);
}

TEST(CustomCommands, TheNumberQuestion) {
  TestGame t("5\n2\nnothing\n");
  // A number outside the range is asked for again, so 5 is followed by a second question. With
  // equal bounds the question names no range, and an answer that is no number counts as 0.
  StartPlaying(t, Game(Command("WAIT", "ASK_NUMBER 1 3 NUMBER_IS 2 MESSAGE 1 DONE") +
                       Command("YELL", "ASK_NUMBER 10 10 NUMBER_IS 0 MESSAGE 2 DONE")));
  EXPECT_EQ(Say(t, "wait"),
            "\nWhat number (from 1 to 3) ? 5\nWhat number (from 1 to 3) ? 2\nOne.\n");
  EXPECT_EQ(Say(t, "yell"), "\nWhat number ? NOTHING\nTwo.\n");
}

TEST(CustomCommands, TheAnswerToAQuestionGainsBlanksAtEachAsking) {
  TestGame t("A RED ONE\nA RED ONE\nRED\n");
  StartPlaying(t, Game(Command("WAIT", "ASK_QUESTION 1 ANSWER_RIGHT MESSAGE 1 DONE"),
                       "[questions.1]\nquestion = \"  Which colour? \"\nanswer = \"RED\"\n"));
  // The question is shown without its outer blanks. The same answer is right here and wrong at the
  // next asking, because the asking itself changes what is compared; the bare word is still
  // accepted at the third.
  EXPECT_EQ(Say(t, "wait"), "\nWhich colour? A RED ONE\nOne.\n");
  EXPECT_EQ(Say(t, "wait"), "\nWhich colour? A RED ONE\nTime passes...\n");
  EXPECT_EQ(Say(t, "wait"), "\nWhich colour? RED\nOne.\n");
}

TEST(CustomCommands, DyingEndsTheScanAndTheLine) {
  TestGame t;
  StartPlaying(t, Game(Command("YELL", "DIE MESSAGE 1")));
  // The empty reply shows two things at once: MESSAGE 1 behind DIE is not run, and the second
  // sentence of the line is dropped.
  EXPECT_EQ(Say(t, "yell and wait"), "\n");
  EXPECT_TRUE(t.g.state.PlayerDead);
}

TEST(CustomCommands, WinningAtTheEndOfTheTurn) {
  TestGame t;
  StartPlaying(t, Game(Command("YELL", "WIN_GAME REDESCRIBE DONE")));
  // WIN_GAME lets the rest of its command run, so the room is still described. The missing "Time
  // passes..." shows that the sentence after "and" is not played.
  EXPECT_EQ(Say(t, "yell and wait"), "\nA hall.\n  A button.\n  A door.\n  A dwarf.\n");
  EXPECT_TRUE(t.g.state.GameWon);
}

}  // namespace
}  // namespace quorl
