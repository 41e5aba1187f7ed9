// quorl's own "/" commands and the undo levels, run in a game in the test: what each says,
// what it changes, and that none of them is a turn.
#include "driver/slash_commands.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/same_state.hpp"
#include "support/sentences.hpp"
#include "support/test_game.hpp"
#include "text/text.hpp"
#include "world/saved_game.hpp"

namespace quorl {
namespace {

using testing::SameState;
using testing::StartPlaying;
using testing::TestGame;
using testing::Type;

// A hall with a lamp, a garden, a deadly pit; custom commands that set a flag, a counter and
// a variable, that tell them, and that roll a die.
const char* kGame = R"(
[game]
name = "UNDO"
start_room = 2
resurrection_room = 3
max_lives = 1

[verbs]
DUMMY_VERB1 = ["PRESS"]
DUMMY_VERB2 = ["TALLY"]
DUMMY_VERB3 = ["ROLL"]

[messages]
1 = "Click."
2 = "Pressed twice."
3 = "Pressed once."
4 = "Never pressed."
10 = "One."
11 = "Two."
12 = "Three."
13 = "Four."
14 = "Five."
15 = "Six."

[rooms.2]
name = "Hall"
room_descr = "A hall."
exits = { north = 3, east = 4 }

[rooms.3]
name = "Garden"
room_descr = "A garden."
exits = { south = 2 }

[rooms.4]
name = "Pit"
room_descr = "You fall into a pit."
kills_player = true

[nouns.200]
name = "LAMP"
short_descr = "A lamp."
location = 2
movable = true

[[commands]]
verb = "DUMMY_VERB1"
tokens = "SET_FLAG 5 ADD_VAR 1 1 START_COUNTER 2 MESSAGE 1 DONE"

[[commands]]
verb = "DUMMY_VERB2"
tokens = "FLAG_SET 5 VAR_IS 1 2 MESSAGE 2 DONE"

[[commands]]
verb = "DUMMY_VERB2"
tokens = "FLAG_SET 5 VAR_IS 1 1 MESSAGE 3 DONE"

[[commands]]
verb = "DUMMY_VERB2"
tokens = "MESSAGE 4 DONE"

[[commands]]
verb = "DUMMY_VERB3"
tokens = "RANDOM_MESSAGE 10 15 DONE"
)";

// A running game of kGame for one test. The lines of play go through Type, while the constructor's
// input answers the questions a line asks on its way, such as the one after a death. The reference
// g is bound to the game inside t, so t has to be declared before it.
struct Playing {
  explicit Playing(const std::string& input = "") : t(input) { StartPlaying(t, kGame); }
  TestGame t;
  Session& g = t.g;
};

// The number in each reply is the turn count of the state reached, not the number of levels left.
// North is move 1, south 2 and GET LAMP 3, so taking back the last of them leads to move 2.
TEST(Undo, TakesBackMovementAndTakingAndRedoPutsThemBack) {
  Playing p;
  Type(p.t, "north");
  EXPECT_EQ(p.g.state.CurrentRoom, 3);
  EXPECT_EQ(Type(p.t, "/undo"), "Undone: back to move 0.\n");
  EXPECT_EQ(p.g.state.CurrentRoom, 2);
  EXPECT_EQ(p.g.state.TurnCount, 0);
  EXPECT_EQ(Type(p.t, "/redo"), "Redone: forward to move 1.\n");
  EXPECT_EQ(p.g.state.CurrentRoom, 3);
  Type(p.t, "south");
  Type(p.t, "get lamp");
  EXPECT_EQ(p.g.world.NounRec(200).location, LOC_CARRIED);
  EXPECT_EQ(Type(p.t, "/undo"), "Undone: back to move 2.\n");
  EXPECT_EQ(p.g.world.NounRec(200).location, 2);
  EXPECT_EQ(p.g.state.CarriedCount, 0);
  // A new line that changes the game leaves nothing to redo.
  Type(p.t, "north");
  EXPECT_EQ(Type(p.t, "/redo"), "Nothing to redo.\n");
  // Three levels are left here: north, south and the second north. GET LAMP was undone, and the
  // new line dropped it from the redo side, so three steps reach the start exactly.
  EXPECT_EQ(Type(p.t, "/undo 3"), "Undone: back to move 0.\n");
  EXPECT_EQ(p.g.state.CurrentRoom, 2);
  EXPECT_EQ(Type(p.t, "/undo"), "Nothing to undo.\n");
}

// TALLY reads the flag and the variable through the game's own commands, so its answer shows that
// the restored values are the ones the game works with, besides the direct checks on the state.
TEST(Undo, RestoresFlagsCountersAndVariablesOfCustomCommands) {
  Playing p;
  Type(p.t, "press");
  // Taken after the first PRESS, with flag 5 set and variable 1 at 1. The second PRESS raises the
  // variable to 2, and undoing has to lead back to exactly this state.
  Snapshot once = TakeSnapshot(p.g);
  EXPECT_EQ(Type(p.t, "press"), "\nClick.\n");
  EXPECT_EQ(p.g.state.Variables[1], 2);
  EXPECT_EQ(Type(p.t, "tally"), "\nPressed twice.\n");
  // Two levels, because TALLY is a line of the game with a level of its own although it only
  // prints a message: the first step takes back TALLY, the second the second PRESS.
  Type(p.t, "/undo 2");
  EXPECT_TRUE(SameState(TakeSnapshot(p.g), once));
  EXPECT_TRUE(p.g.state.Flags[5]);
  EXPECT_EQ(p.g.state.Variables[1], 1);
  EXPECT_EQ(Type(p.t, "tally"), "\nPressed once.\n");
  // Takes back the TALLY just typed and the first PRESS, so flag, variable and counter are as at
  // the start and the last TALLY falls through to its final command.
  Type(p.t, "/undo 2");
  EXPECT_FALSE(p.g.state.Flags[5]);
  EXPECT_EQ(p.g.state.Counters[2], 0);
  EXPECT_EQ(Type(p.t, "tally"), "\nNever pressed.\n");
}

// The position in the random numbers is part of the state that goes back. Six rolls among six
// messages have 6 to the 6th, or 46656, possible outcomes, so an equal text by luck alone is
// unlikely.
TEST(Undo, ARandomEventGivesTheSameResultAgain) {
  Playing p;
  std::string first;
  for (int i = 0; i < 6; ++i) first += Type(p.t, "roll");
  Type(p.t, "/undo 6");
  std::string again;
  for (int i = 0; i < 6; ++i) again += Type(p.t, "roll");
  EXPECT_EQ(again, first);
}

// Both nouns are called BALL, so the name alone could not tell which one IT stands for. After the
// undo IT has to mean the red ball again, the one examined before the blue.
TEST(Undo, TakesBackWhatItStandsForWithItsAdjective) {
  TestGame t;
  StartPlaying(t, R"(
[game]
start_room = 2
[rooms.2]
name = "Hall"
[nouns.200]
name = "BALL"
adjective = "RED"
location = 2
movable = true
[nouns.201]
name = "BALL"
adjective = "BLUE"
location = 2
movable = true
)");
  Type(t, "examine red ball");
  Type(t, "examine blue ball");
  Type(t, "/undo");
  Type(t, "get it");
  EXPECT_EQ(t.g.world.LocationOf(200), LOC_CARRIED);
  EXPECT_EQ(t.g.world.LocationOf(201), 2);
}

TEST(Undo, AfterADeathGoesBackToBeforeTheFatalCommand) {
  // The "y" answers the offer of resurrection, which is asked while the line "east" is still
  // running.
  Playing p("y\n");
  Type(p.t, "get lamp");
  Snapshot before = TakeSnapshot(p.g);
  // Death, question and resurrection all happen within this one line and so make one level. The
  // player comes back in room 3 with life number 2, and a single /undo takes back all of it.
  std::string death = Type(p.t, "east");
  EXPECT_NE(death.find("Oh dear, you seem to have gotten yourself killed."), std::string::npos);
  EXPECT_EQ(p.g.state.LifeNumber, 2);
  EXPECT_EQ(p.g.state.CurrentRoom, 3);
  EXPECT_EQ(Type(p.t, "/undo"), "Undone: back to move 1.\n");
  EXPECT_TRUE(SameState(TakeSnapshot(p.g), before));
  EXPECT_EQ(p.g.state.LifeNumber, 1);
  EXPECT_FALSE(p.g.state.PlayerDead);
}

TEST(Undo, KeepsAHundredLevels) {
  Playing p;
  for (int i = 0; i < 120; ++i) Type(p.t, i % 2 ? "south" : "north");
  EXPECT_GE(p.g.session.undo.UndoLevels(), 120u);
  // Of 120 moves 20 remain. North and south alternate, starting with north, so an even number of
  // moves ends in the hall, room 2.
  Type(p.t, "/undo 100");
  EXPECT_EQ(p.g.state.TurnCount, 20);
  EXPECT_EQ(p.g.state.CurrentRoom, 2);
}

TEST(Undo, LinesThatChangeNothingLeaveNoLevel) {
  Playing p;
  Type(p.t, "frobnicate");
  Type(p.t, "/help");
  EXPECT_EQ(p.g.session.undo.UndoLevels(), 0u);
}

// Plays the lines, keeping the whole state after each that made a level; then takes the levels
// back one by one down to the first and puts them back up to the last: every state on the way
// must be the one kept, record for record, value for value.
void ExpectUndoAndRedoRetrace(TestGame& t, const std::vector<std::string>& lines) {
  // The list holds one state more than there are levels: states[i] is the state with i levels
  // behind it, and states[0] the one before the first line.
  std::vector<Snapshot> states{TakeSnapshot(t.g)};
  for (const std::string& line : lines) {
    // The count before and after the line tells whether it made a level, so the callers need not
    // mark the lines that the parser refuses. For those the last state is replaced instead of a
    // new one added, since whatever they changed belongs to the state the next level starts from.
    std::size_t levels = t.g.session.undo.UndoLevels();
    Type(t, line);
    if (t.g.session.undo.UndoLevels() > levels)
      states.push_back(TakeSnapshot(t.g));
    else
      states.back() = TakeSnapshot(t.g);
  }
  // Holds only if no line made two levels and the history dropped none; otherwise the indexes
  // below would not match the levels. A failed ASSERT leaves this function, not the test that
  // called it.
  ASSERT_EQ(t.g.session.undo.UndoLevels(), states.size() - 1);
  // The decrement happens in the condition, so the body sees the index already lowered. With three
  // states it runs for 1 and then 0, and with a single state not at all, without the unsigned
  // index wrapping round inside the loop.
  for (std::size_t i = states.size() - 1; i-- > 0;) {
    SCOPED_TRACE("undone down to level " + std::to_string(i));
    Type(t, "/undo");
    EXPECT_TRUE(SameState(TakeSnapshot(t.g), states[i]));
  }
  EXPECT_EQ(Type(t, "/undo"), "Nothing to undo.\n");
  // The way forward starts from states[0], where the undoing ended, so the first /redo has to give
  // states[1].
  for (std::size_t i = 1; i < states.size(); ++i) {
    SCOPED_TRACE("redone up to level " + std::to_string(i));
    Type(t, "/redo");
    EXPECT_TRUE(SameState(TakeSnapshot(t.g), states[i]));
  }
  EXPECT_EQ(Type(t, "/redo"), "Nothing to redo.\n");
}

// Each case gets a fresh game and goes through the full round of undoing and redoing. The cases
// that change a record and change it back catch a history that compares just the ends of a
// stretch, or mixes up earlier and later forms of one record.
TEST(Undo, EveryLevelLeadsBackToTheWholeStateBeforeItAndForwardAgain) {
  const struct {
    const char* what;
    std::vector<std::string> lines;
  } cases[] = {
      {"a record changed and changed back by later lines",
       {"get lamp", "drop lamp", "get lamp", "drop lamp"}},
      {"a record changed and changed back within one line", {"get lamp and drop lamp", "north"}},
      {"lines the parser refused in between", {"north", "frobnicate", "south", "xyzzy", "again"}},
      {"flags, counters, variables and the random numbers",
       {"press", "roll", "press", "tally", "roll", "roll", "north", "roll"}},
      {"a hundred and more levels",
       [] {
         // Sixty rounds of two lines give 120 lines, alternating between the hall and the garden.
         std::vector<std::string> lines;
         for (int i = 0; i < 60; ++i) {
           lines.push_back(i % 2 ? "drop lamp" : "get lamp");
           lines.push_back(i % 2 ? "south" : "north");
         }
         return lines;
       }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Playing p;
    ExpectUndoAndRedoRetrace(p.t, c.lines);
  }
}

// The demo game from the jetty to its last room: the levels of every verb it takes.
TEST(Undo, EveryLevelOfTheDemoWalkthroughLeadsBackAndForward) {
  // QUORL_SOURCE_DIR has to be a string literal, as it is joined to the path when the file is
  // compiled.
  std::ifstream source(QUORL_SOURCE_DIR "/games/demo/demo.toml");
  std::stringstream toml;
  toml << source.rdbuf();
  TestGame t("the mainland\n");
  StartPlaying(t, toml.str());
  ExpectUndoAndRedoRetrace(t, {"get lamp and north",
                               "n",
                               "get logbook",
                               "read logbook",
                               "s",
                               "ne",
                               "n",
                               "wear coat",
                               "s",
                               "ne",
                               "talk to maggie",
                               "ask maggie about rat",
                               "sw",
                               "n",
                               "e",
                               "d",
                               "get key",
                               "u",
                               "shoot rat with pistol",
                               "u",
                               "open door",
                               "unlock door with key",
                               "open door",
                               "e",
                               "get can",
                               "put logbook in crate",
                               "open chest",
                               "unlock chest with key",
                               "open chest",
                               "inventory",
                               "get medal",
                               "w",
                               "up",
                               "kindle",
                               "fill lamp",
                               "score"});
  // The retracing would succeed even if the game refused most of the walk. This shows that the
  // walk was really played: of its 36 lines, at least 30 turns must have counted. The redoing has
  // led back to the last state, so the count is that of the whole walk.
  EXPECT_GE(t.g.state.TurnCount, 30);
}

TEST(Undo, SeveralLevelsAtOnceThenRedoOneByOne) {
  Playing p;
  std::vector<Snapshot> states{TakeSnapshot(p.g)};
  for (const char* line : {"get lamp", "north", "press", "drop lamp", "roll"}) {
    Type(p.t, line);
    states.push_back(TakeSnapshot(p.g));
  }
  // Five lines were played, so four steps back leave the first of them, GET LAMP, in force:
  // states[1], at move 1.
  EXPECT_EQ(Type(p.t, "/undo 4"), "Undone: back to move 1.\n");
  EXPECT_TRUE(SameState(TakeSnapshot(p.g), states[1]));
  for (std::size_t i = 2; i < states.size(); ++i) {
    SCOPED_TRACE(i);
    Type(p.t, "/redo");
    EXPECT_TRUE(SameState(TakeSnapshot(p.g), states[i]));
  }
  // Asking for more levels than there are is no error: the five that exist are taken back, which
  // leads to the start.
  Type(p.t, "/undo 9");
  EXPECT_TRUE(SameState(TakeSnapshot(p.g), states[0]));
}

// States are kept for the lines that are expected to make a level. The loops then walk over the
// restore as over the others: back across it to the lamp dropped in the garden, and forward across
// it to the saved state in the hall.
TEST(Undo, ARestoreInBetweenIsALevelLikeTheOthers) {
  Playing p;
  std::vector<Snapshot> states{TakeSnapshot(p.g)};
  auto play = [&](const std::string& line) {
    Type(p.t, line);
    states.push_back(TakeSnapshot(p.g));
  };
  play("get lamp");
  play("press");
  // Typed directly and not through play, because saving makes no level; an entry for it in states
  // would shift the ones after it by one.
  Type(p.t, "/save Kept");
  play("north");
  play("drop lamp");
  play("/restore Kept");
  // The save was made in the hall before going north, so the restore brings the player back there
  // from the garden.
  EXPECT_EQ(p.g.state.CurrentRoom, 2);
  // The restore looked around: what that changed is the state the next line starts from.
  states.back() = TakeSnapshot(p.g);
  play("north");
  for (std::size_t i = states.size() - 1; i-- > 0;) {
    SCOPED_TRACE("undone down to level " + std::to_string(i));
    Type(p.t, "/undo");
    EXPECT_TRUE(SameState(TakeSnapshot(p.g), states[i]));
  }
  for (std::size_t i = 1; i < states.size(); ++i) {
    SCOPED_TRACE("redone up to level " + std::to_string(i));
    Type(p.t, "/redo");
    EXPECT_TRUE(SameState(TakeSnapshot(p.g), states[i]));
  }
}

TEST(Undo, TheBudgetDropsTheOldestLevelsAndTheOthersStillLeadBack) {
  Playing p;
  Type(p.t, "get lamp");
  // Room for the copy of the game and a few levels.
  std::size_t budget = p.g.session.undo.Bytes() + 3000;
  // The new history starts without levels, so the earlier GET LAMP cannot be undone any more and
  // states[0] below is the state with the lamp already carried.
  p.g.session.undo = UndoHistory(budget);
  std::vector<Snapshot> states{TakeSnapshot(p.g)};
  for (int i = 0; i < 80; ++i) {
    // Four lines make a circle: drop the lamp in the hall, go to the garden, come back, take the
    // lamp. Each round ends as it began, so all 80 lines find what they need and do something.
    Type(p.t, i % 4 == 0 ? "drop lamp" : i % 4 == 1 ? "north" : i % 4 == 2 ? "south" : "get lamp");
    states.push_back(TakeSnapshot(p.g));
    EXPECT_LE(p.g.session.undo.Bytes(), budget);
  }
  std::size_t kept = p.g.session.undo.UndoLevels();
  // The bounds show that the budget was reached and levels were dropped, yet that several
  // remained.
  EXPECT_GT(kept, 2u);
  EXPECT_LT(kept, 80u);
  // The redo levels share the budget: going back may drop the oldest levels still.
  std::size_t undone = 0;
  // Goes on until the reply says that nothing is left, since the number of steps is not known
  // beforehand. There are 81 states, so after the first step the expected one is states[79], the
  // state before the last line.
  while (Type(p.t, "/undo") != "Nothing to undo.\n") {
    ++undone;
    SCOPED_TRACE("undone " + std::to_string(undone));
    EXPECT_TRUE(SameState(TakeSnapshot(p.g), states[states.size() - 1 - undone]));
  }
  EXPECT_GE(undone, kept / 2);
}

// The largest world the file format allows, every text at its longest.
Snapshot LargestSnapshot() {
  Snapshot s;
  Room room;
  room.name = std::string(30, 'R');
  room.local_verb = std::string(22, 'V');
  room.local_verb_words = std::string(80, 'W');
  // Rooms are stored from number 0, so there are kMaxRoom + 1 of them. Nouns and creatures start
  // at kFirstNoun and kFirstCreature, so their counts are the last number less the first, plus
  // one.
  s.Get<"rooms">().assign(kMaxRoom + 1, room);
  Noun noun;
  noun.name = noun.adjective = noun.position = std::string(22, 'N');
  noun.short_descr = noun.synonyms = std::string(80, 'S');
  s.Get<"nouns">().assign(kMaxNoun - kFirstNoun + 1, noun);
  Creature creature;
  creature.name = creature.adjective = std::string(22, 'C');
  creature.short_descr = creature.synonyms = std::string(80, 'S');
  s.Get<"creatures">().assign(kMaxCreature - kFirstCreature + 1, creature);
  s.Get<"PreviousCommand">() = std::string(80, 'P');
  return s;
}

// The game's records become those of the largest world, which it returns.
Snapshot PutLargestWorld(Game& g) {
  // Puts in the records only. A test that compares the whole state has to copy the values and the
  // previous command out of the returned snapshot itself.
  Snapshot largest = LargestSnapshot();
  g.world.rooms = largest.Get<"rooms">();
  g.world.nouns = largest.Get<"nouns">();
  g.world.creatures = largest.Get<"creatures">();
  return largest;
}

TEST(UndoHistory, AHundredLevelsOfTheLargestWorldFitTheBudget) {
  // The upper estimate: even a hundred levels that were each a full copy of the largest state
  // would fit the default budget.
  EXPECT_LE(100 * SnapshotBytes(LargestSnapshot()), UndoHistory::kDefaultBudget);
}

TEST(UndoHistory, AHundredLevelsThatChangeAllOfTheLargestWorldFitTheBudgetBesideItsCopy) {
  TestGame t;
  Session& g = t.g;
  Snapshot largest = PutLargestWorld(g);
  // With the values and the previous command copied too, the game equals the snapshot except for
  // its random numbers, and can be compared with it once all is undone.
  ValuesOf(g.state) = largest.Get<"values">();
  g.state.PreviousCommand = largest.Get<"PreviousCommand">();
  UndoHistory history;
  for (int level = 0; level < 100; ++level) {
    // Begin has to come before the line's changes and Commit after them, since a level is the
    // difference between the two moments.
    history.Begin(g);
    bool odd = level % 2 != 0;
    for (int r = 0; r <= kMaxRoom; ++r) g.world.RoomRec(r).visited = odd;
    for (int n = kFirstNoun; n <= kMaxNoun; ++n) {
      // The location differs from one level to the next, from 2 up to 101, and the position text
      // switches between E and O. So every noun changes in each level, and no level comes out
      // small by leaving a noun alone.
      g.world.NounRec(n).location = static_cast<int16_t>(level + 2);
      g.world.NounRec(n).position = std::string(22, odd ? 'O' : 'E');
    }
    for (int c = kFirstCreature; c <= kMaxCreature; ++c)
      g.world.CreatureRec(c).location = static_cast<int16_t>(level + 2);
    g.state.Flags.fill(odd);
    g.state.Counters.fill(static_cast<int16_t>(level + 1));
    g.state.Variables.fill(static_cast<int16_t>(level + 1));
    g.state.TurnCount = static_cast<int16_t>(level + 1);
    g.state.PreviousCommand = std::string(80, odd ? 'O' : 'E');
    // Moves the random numbers on, so that their position is a part of each level as well.
    g.platform.random.Below(6);
    ASSERT_TRUE(history.Commit(g));
  }
  EXPECT_EQ(history.UndoLevels(), 100u);
  EXPECT_LE(history.Bytes(), UndoHistory::kDefaultBudget);
  EXPECT_TRUE(history.Undo(g, 100));
  EXPECT_TRUE(SameState(TakeSnapshot(g), [&] {
    // The snapshot built by hand does not know this game's position in the random numbers, so the
    // expected state takes the present one; what is compared is the records, the values and the
    // previous command.
    Snapshot s = largest;
    s.Get<"random">() = t.random.At();
    return s;
  }()));
}

// The sizes are measured rather than written down, so the test does not depend on how many bytes a
// record takes. One history measures the copy and a level, and a second one gets a budget made
// from them.
TEST(UndoHistory, DropsTheOldestLevelsBeyondItsBudget) {
  TestGame t;
  Session& g = t.g;
  PutLargestWorld(g);
  // Each level changes every record, and by as many bytes as the others.
  auto line = [&](int16_t turn) {
    for (int n = kFirstNoun; n <= kMaxNoun; ++n)
      g.world.NounRec(n).position = std::string(22, turn % 2 != 0 ? 'O' : 'E');
    g.state.TurnCount = turn;
  };
  UndoHistory measuring;
  measuring.Begin(g);
  // With no level committed yet, what the history holds now is its copy of the game. What Commit
  // adds to it is the size of one level.
  std::size_t copy = measuring.Bytes();
  line(1);
  ASSERT_TRUE(measuring.Commit(g));
  std::size_t level = measuring.Bytes() - copy;

  // The measuring line had set the count to 1; the second history is to start from turn 0.
  g.state.TurnCount = 0;
  // Room for ten and a half levels: the tenth fits with some to spare, the eleventh does not and
  // pushes out the oldest.
  UndoHistory history(copy + 10 * level + level / 2);
  for (int16_t turn = 1; turn <= 15; ++turn) {
    history.Begin(g);
    line(turn);
    ASSERT_TRUE(history.Commit(g));
    EXPECT_LE(history.Bytes(), copy + 10 * level + level / 2);
  }
  EXPECT_EQ(history.UndoLevels(), 10u);
  // The newest ten are kept: the oldest left leads back to turn 5.
  EXPECT_TRUE(history.Undo(g, 20));
  // Fifteen turns less the ten levels kept gives 5. The request for 20 steps stopped there, and as
  // 5 is odd the position text is the one of O's.
  EXPECT_EQ(g.state.TurnCount, 5);
  EXPECT_EQ(g.world.nouns[0].position, std::string(22, 'O'));
  EXPECT_FALSE(history.Undo(g));
}

// One line's change between Begin and Commit, which must make a level.
template <class Change>
void CommitLine(UndoHistory& history, Game& g, Change change) {
  // The change is called with no arguments and has to alter the game, because Commit must return
  // true here. A failed ASSERT ends only this helper, and the calling test goes on.
  history.Begin(g);
  change();
  ASSERT_TRUE(history.Commit(g));
}

// The game can change while no line is running, outside Begin and Commit. The test makes such
// changes once after a line and once after a redo, and checks which level each is counted to.
TEST(UndoHistory, WhatChangesBetweenLinesGoesBackWithTheNextLine) {
  TestGame t;
  Session& g = t.g;
  UndoHistory history;
  auto line = [&](int16_t room) {
    CommitLine(history, g, [&] {
      g.state.CurrentRoom = room;
      g.state.TurnCount = static_cast<int16_t>(g.state.TurnCount + 1);
    });
  };
  Snapshot start = TakeSnapshot(g);
  line(2);
  Snapshot first = TakeSnapshot(g);
  // As the key help does at the prompt.
  g.state.PreviousRoom = 0;
  g.state.Flags[7] = true;
  line(3);
  Snapshot second = TakeSnapshot(g);
  // One step takes back the line and the two changes made before it, since "first" was recorded
  // before PreviousRoom and flag 7 were touched.
  ASSERT_TRUE(history.Undo(g));
  EXPECT_TRUE(SameState(TakeSnapshot(g), first));
  ASSERT_TRUE(history.Undo(g));
  EXPECT_TRUE(SameState(TakeSnapshot(g), start));
  ASSERT_TRUE(history.Redo(g));
  EXPECT_TRUE(SameState(TakeSnapshot(g), first));
  // Changed after a redo, the next redo still leads to the state it stood for, and undoing
  // it to the state before it.
  g.state.Counters[1] = 9;
  // Recorded after the counter was set. The redo replaces the counter with the value of the state
  // it leads to, and the undo after it has to bring the 9 back, so it must lead here and not to
  // "first".
  Snapshot changed = TakeSnapshot(g);
  ASSERT_TRUE(history.Redo(g));
  EXPECT_TRUE(SameState(TakeSnapshot(g), second));
  ASSERT_TRUE(history.Undo(g));
  EXPECT_TRUE(SameState(TakeSnapshot(g), changed));
}

TEST(UndoHistory, AWorldPutInPlaceWholeStartsAfresh) {
  // Its records' earlier forms are unknown: no level may lead into it.
  Playing p;
  Session& g = p.g;
  UndoHistory history;
  // Three ordinary levels, so that there is something the history has to give up when the world is
  // replaced.
  for (int16_t turn = 1; turn <= 3; ++turn)
    CommitLine(history, g, [&] {
      g.world.NounRec(kFirstNoun).location = turn;
      g.state.TurnCount = turn;
    });
  // A copy that differs in one record: the first noun is at 7, where the last line had put it at
  // 3. Undoing a level against this world would mix records of two worlds.
  World elsewhere = g.world;
  elsewhere.nouns[0].location = 7;
  g.world = elsewhere;
  // Undo notices the replacement by itself, without a Begin in between: it refuses and drops the
  // three levels.
  EXPECT_FALSE(history.Undo(g));
  EXPECT_EQ(history.UndoLevels(), 0u);
  // From there on, levels are kept again.
  CommitLine(history, g, [&] { g.world.NounRec(kFirstNoun).location = 8; });
  ASSERT_TRUE(history.Undo(g));
  // The new level leads back to 7, the value of the world put in place, and not to the 3 of the
  // world before it.
  EXPECT_EQ(g.world.nouns[0].location, 7);
}

TEST(UndoHistory, KeepsTheNewestThousandLevels) {
  TestGame t;
  Session& g = t.g;
  UndoHistory history;
  for (int16_t turn = 1; turn <= 1010; ++turn)
    CommitLine(history, g, [&] {
      g.state.TurnCount = turn;
      // The counter is the negative of the turn, so a state put together from two different levels
      // would show.
      g.state.Counters[3] = static_cast<int16_t>(-turn);
    });
  EXPECT_EQ(history.UndoLevels(), UndoHistory::kMaxLevels);
  EXPECT_TRUE(history.Undo(g, 400));
  EXPECT_EQ(history.RedoLevels(), 400u);
  // After 400 steps 600 levels remain, and the request for 2000 takes just those. 1010 turns less
  // 1000 levels gives turn 10.
  EXPECT_TRUE(history.Undo(g, 2000));
  EXPECT_EQ(g.state.TurnCount, 10);
  EXPECT_EQ(g.state.Counters[3], -10);
  // The levels undone in two goes are all there to be redone, one at a time, back to turn 1010.
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(history.Redo(g));
  EXPECT_EQ(g.state.TurnCount, 1010);
  EXPECT_EQ(g.state.Counters[3], -1010);
}

TEST(SlashCommands, NoneIsATurnAndAgainNeverRepeatsOne) {
  // /undo and /redo change the move count only by putting another state in place.
  const char* lines[] = {"/redo",    "/undo x",         "/keys",     "/help",
                         "/script",  "/unscript",       "/unscript", "/restore nothing",
                         "/nothing", "/save nowhere/x", "/save " /* the dialogue, abandoned */};
  // The two input lines are for the /save without a file name, which opens the dialogue: "n"
  // refuses to change the directory, and the empty line gives up at the question for the name.
  Playing p("n\n\n");
  Type(p.t, "north");
  for (const char* line : lines) {
    Type(p.t, line);
    EXPECT_EQ(p.g.state.TurnCount, 1) << line;
    EXPECT_EQ(p.g.state.CurrentRoom, 3) << line;
    EXPECT_EQ(p.g.state.PreviousCommand, "NORTH") << line;
  }
  // The player is in the garden, where north leads nowhere, so this answer shows that AGAIN
  // repeated NORTH and none of the lines between. The refused move still counts as a turn, the
  // second. Searching backwards from position 0 finds a text only at the very start.
  EXPECT_EQ(Type(p.t, "again").rfind("\nYou can't go north from here!\n", 0), 0u);
  EXPECT_EQ(p.g.state.TurnCount, 2);
}

TEST(SlashCommands, ConfirmationsAndRefusals) {
  // All lines run in one game, so their order matters: /unscript is refused while no transcript is
  // written and accepted after /script, and /quit comes last because it sets quit_now.
  const std::pair<const char*, const char*> cases[] = {
      {"/undo", "Nothing to undo.\n"},
      {"/redo", "Nothing to redo.\n"},
      {"/undo 0", "/undo takes a number of lines from 1 up, as in /undo 3.\n"},
      {"/undo two", "/undo takes a number of lines from 1 up, as in /undo 3.\n"},
      {"/unscript", "No transcript is being written.\n"},
      {"/script", "OK.\n"},
      {"/unscript", "OK.\n"},
      {"/Frobnicate now", "There is no command /Frobnicate; /help lists them.\n"},
      {"/quit", "OK - quitting game.\n"},
  };
  Playing p;
  for (auto [line, reply] : cases) EXPECT_EQ(Type(p.t, line), reply) << line;
  EXPECT_TRUE(p.g.session.quit_now);
  EXPECT_EQ(Type(p.t, "/redo two"), "/redo takes a number of lines from 1 up, as in /redo 3.\n");
  EXPECT_EQ(Type(p.t, "/redo 0"), "/redo takes a number of lines from 1 up, as in /redo 3.\n");
  EXPECT_EQ(Type(p.t, "/help").rfind("quorl's own commands", 0), 0u);
  EXPECT_NE(Type(p.t, "/keys").find("Ctrl-P, Ctrl-N"), std::string::npos);
}

TEST(SlashCommands, RedoTakesAsManyLinesAsUndo) {
  Playing p;
  for (const char* line : {"north", "south", "get lamp"}) Type(p.t, line);
  // The levels undone are north, south and GET LAMP. Two steps forward reach move 2, in the hall
  // with the lamp still on the floor; the next request, for 5, finds one level left and takes it.
  EXPECT_EQ(Type(p.t, "/undo 3"), "Undone: back to move 0.\n");
  EXPECT_EQ(Type(p.t, "/redo 2"), "Redone: forward to move 2.\n");
  EXPECT_EQ(p.g.state.CurrentRoom, 2);
  EXPECT_EQ(p.g.world.NounRec(200).location, 2);
  EXPECT_EQ(Type(p.t, "/redo 5"), "Redone: forward to move 3.\n");
  EXPECT_EQ(p.g.world.NounRec(200).location, LOC_CARRIED);
}

// The help and the key list fit an 80-column screen with a column to spare, so that no line
// wraps there; every command is listed.
TEST(SlashCommands, HelpAndKeysFitTheScreen) {
  Playing p;
  for (const char* command : {"/help", "/keys"}) {
    std::istringstream lines(Type(p.t, command));
    std::string line;
    while (std::getline(lines, line)) {
      // The size is counted in bytes, which equals the columns as long as the text is plain ASCII.
      EXPECT_LE(line.size(), 79u) << command << ": " << line;
      // Each line stands alone, so that a view that reflows the text keeps it whole: no line
      // goes on from the one before it.
      EXPECT_LT(line.find_first_not_of(' '), 3u) << command << ": " << line;
    }
  }
  // A name has to follow a line break and two spaces and be followed by a space, so a mention in
  // the middle of a description does not count as a listing.
  std::string help = Type(p.t, "/help");
  for (const char* name : {"/undo [N]", "/redo [N]", "/save [FILE]", "/restore [FILE]",
                           "/script [FILE]", "/unscript", "/map", "/keys", "/help", "/quit"})
    EXPECT_NE(help.find("\n  " + std::string(name) + " "), std::string::npos) << name;
}

TEST(SlashCommands, SaveAndRestoreTakeAnyPathAndCountNothing) {
  Playing p;
  std::filesystem::create_directory(p.t.dir.path() / "saves");
  Type(p.t, "north");
  Type(p.t, "press");
  EXPECT_EQ(Type(p.t, "/save saves/Castle"), "Saved to saves/Castle.$AV.\n");
  std::string saved = p.t.dir.Read("saves/Castle.$AV");
  std::string count = std::to_string(p.g.DescriptionLines);
  EXPECT_EQ(saved.rfind("UNDO.DAT\r\n" + count + "\r\n2\r\n0\r\n0\r\n", 0), 0u) << saved;
  // A path that names a directory gets a file in it called after the game.
  EXPECT_EQ(Type(p.t, "/save saves"), "Saved to saves/UNDO.$AV.\n");
  EXPECT_TRUE(std::filesystem::exists(p.t.dir.path() / "saves" / "UNDO.$AV"));
  EXPECT_EQ(p.g.state.SaveCount, 0);
  // The saved game is the game's own format: SAVE's count line holds the count as it stands.
  std::vector<std::string> lines = SavedGameLines(p.g);
  EXPECT_EQ(saved, [&] {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
  }());

  // Variable 1 is 1 at move 2 here. South and the second PRESS raise them to 2 and 4; the restore
  // brings back 1 and 2, and undoing the restore leads to 2 and 4 again.
  Snapshot at_save = TakeSnapshot(p.g);
  Type(p.t, "south");
  Type(p.t, "press");
  std::string reply = Type(p.t, "/restore saves/Castle");
  EXPECT_EQ(reply.rfind("Restored from saves/Castle.$AV.\n", 0), 0u) << reply;
  EXPECT_NE(reply.find("A garden."), std::string::npos) << reply;
  EXPECT_EQ(p.g.state.RestoreCount, 0);
  EXPECT_EQ(p.g.state.CurrentRoom, 3);
  EXPECT_EQ(p.g.state.Variables[1], 1);
  EXPECT_EQ(p.g.state.TurnCount, at_save.Get<"values">().TurnCount);
  // A restore is a level of its own.
  EXPECT_EQ(Type(p.t, "/undo"), "Undone: back to move 4.\n");
  EXPECT_EQ(p.g.state.Variables[1], 2);
}

TEST(SlashCommands, SaveExpandsTheHomeDirectory) {
  Playing p;
  std::filesystem::create_directory(p.t.dir.path() / "games");
  // Checked with ASSERT, as the save below would otherwise go to the real home directory. The
  // setting stays in force for the rest of the process.
  ASSERT_EQ(setenv("HOME", p.t.dir.str().c_str(), 1), 0);
  // The reply repeats the path as typed, with its tilde; that the file lands in the home directory
  // is checked separately.
  EXPECT_EQ(Type(p.t, "/save ~/games/CASTLE"), "Saved to ~/games/CASTLE.$AV.\n");
  EXPECT_TRUE(std::filesystem::exists(p.t.dir.path() / "games" / "CASTLE.$AV"));
  std::string reply = Type(p.t, "/restore ~/games/CASTLE");
  EXPECT_EQ(reply.rfind("Restored from ~/games/CASTLE.$AV.\n", 0), 0u) << reply;
}

TEST(SlashCommands, RefusalsChangeNothing) {
  Playing p;
  p.t.dir.Write("notes.txt", "my notes\n");
  std::string count = std::to_string(p.g.DescriptionLines);
  // The count of description lines is the right one here, so the foreign name in the first line is
  // the sole reason to refuse it.
  p.t.dir.Write("OTHER.$AV", "OTHER.DAT\r\n" + count + "\r\n");
  p.t.dir.Write("SHORT.$AV", "UNDO.DAT\r\n" + count + "\r\n5\r\n");
  // Gives the game a state other than its start and one level, so that a refusal that reset the
  // state or touched the levels would be seen.
  Type(p.t, "press");
  std::filesystem::path where = p.t.dir.path();
  ASSERT_EQ(Type(p.t, "/save good"), "Saved to good.$AV.\n");
  std::string lines = p.t.dir.Read("good.$AV");
  // The first line with its line end takes 10 characters, so the search from 10 finds the end of
  // the second line. The new file is the good one with its count replaced by 999.
  p.t.dir.Write("WRONG.$AV", "UNDO.DAT\r\n999" + lines.substr(lines.find("\r\n", 10)));
  Snapshot before = TakeSnapshot(p.g);
  const std::pair<std::string, std::string> cases[] = {
      {"/restore missing", "File not found, can't restore missing.$AV\n"},
      {"/restore OTHER", "Saved from game \"OTHER.DAT\" - can't restore\n"},
      {"/restore WRONG", "File changed since this game was saved - can't restore\n"},
      {"/restore SHORT",
       "The saved game is damaged (the file ends after line 3) - can't restore\n"},
      {"/save nowhere/game", "Not saved: there is no directory " + where.string() + "/nowhere.\n"},
      {"/save notes.txt", "Not saved: notes.txt is there and is no saved game of this game.\n"},
  };
  for (const auto& [line, reply] : cases) {
    EXPECT_EQ(Type(p.t, line), reply) << line;
    EXPECT_TRUE(SameState(TakeSnapshot(p.g), before)) << line;
  }
  EXPECT_EQ(p.t.dir.Read("notes.txt"), "my notes\n");
  // The one level is that of PRESS: neither the successful /save nor any of the refusals added
  // another.
  EXPECT_EQ(p.g.session.undo.UndoLevels(), 1u);
}

TEST(SlashCommands, ScriptWritesTheScreenIntoAFile) {
  Playing p;
  EXPECT_EQ(Type(p.t, "/script log.txt"), "The transcript goes to log.txt.\n");
  Type(p.t, "north");
  EXPECT_EQ(Type(p.t, "/script other.txt"),
            "The transcript already goes to log.txt; /unscript stops it.\n");
  EXPECT_EQ(Type(p.t, "/unscript"), "The transcript to log.txt is stopped.\n");
  Type(p.t, "south");
  // The file begins with the reply that announced it and ends before the reply of /unscript. The
  // garden is in it; the answer to "south", typed after the stop, is not.
  EXPECT_EQ(p.t.dir.Read("log.txt"),
            "The transcript goes to log.txt.\n\nA garden.\n"
            "The transcript already goes to log.txt; /unscript stops it.\n");
  EXPECT_EQ(Type(p.t, "/script /no/such/dir/log"),
            "Cannot write a transcript to /no/such/dir/log.\n");
}

TEST(SlashCommands, OnlyWithoutClassic) {
  Playing p;
  EXPECT_TRUE(IsSlashCommand(p.g, "/undo"));
  EXPECT_FALSE(IsSlashCommand(p.g, " /undo"));  // the game's, as the editor echoed it
  EXPECT_FALSE(IsSlashCommand(p.g, "undo"));
  p.g.extras.on = false;
  EXPECT_FALSE(IsSlashCommand(p.g, "/undo"));
}

TEST(LastPrompt, OffersUndoAndRestoreOnTheFullScreenOnly) {
  // Has to match the prompt character for character, with its space at the end, as it is looked
  // for at the start of what is shown.
  const char* kPrompt = "The game is over: /undo or /restore [FILE] to go back, Return to end. ";
  struct Case {
    std::string answers;  // to the resurrection question, then at the last prompt
    bool goes_on;
    std::string reply;
  };
  const Case cases[] = {
      {"n\n\n", false, ""},
      // A line that is no answer gets a reminder, and the prompt again.
      {"n\nlook\n\n", false,
       "LOOK\nOnly /undo, /restore [FILE] and Return answer here: the game is over.\n\n" +
           std::string(kPrompt)},
      {"n\n/undo\n", true, "Undone: back to move 0.\n"},
      {"n\n/redo\n/keys\n\n", false, "Nothing to redo.\n"},
      {"n\n/restore nothing\n/restore start\n", true, "Restored from start.$AV.\n"},
  };
  for (const Case& c : cases) {
    Playing p(c.answers);
    // Needed for the offer to be made at all: the last lines of the test show it refused without
    // this, although an answer is waiting.
    p.g.session.full_screen = true;
    // Gives the last case a file to restore. As a save makes no level, the /undo of the third case
    // still takes back the fatal step and not this line.
    Type(p.t, "/save start");
    Type(p.t, "east");
    ASSERT_TRUE(p.g.state.PlayerDead);
    // Marks where the screen ended after the death, so that the checks below look just at what the
    // offer itself writes.
    std::size_t before = p.t.Screen().size();
    EXPECT_EQ(OfferLastChance(p.g), c.goes_on) << c.answers;
    std::string shown = p.t.Screen().substr(before);
    EXPECT_EQ(shown.rfind("\n" + std::string(kPrompt), 0), 0u) << shown;
    EXPECT_NE(shown.find(c.reply), std::string::npos) << shown;
    // Going on means that the player is alive again, since the undo or the restore has put back a
    // state from before the pit; otherwise the death stands.
    EXPECT_EQ(p.g.state.PlayerDead, !c.goes_on) << c.answers;
    if (c.goes_on) {
      EXPECT_EQ(p.g.state.CurrentRoom, 2) << c.answers;
    }
  }
  Playing line_mode("n\n/undo\n");
  Type(line_mode.t, "east");
  EXPECT_FALSE(OfferLastChance(line_mode.g));
}

}  // namespace
}  // namespace quorl
