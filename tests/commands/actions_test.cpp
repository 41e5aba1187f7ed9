// The action tokens one by one: what each changes in the world.
#include <gtest/gtest.h>

#include <functional>

#include "support/sentences.hpp"
#include "world/location.hpp"

namespace quorl {
namespace {

using testing::Say;
using testing::StartPlaying;
using testing::TestGame;

// Each noun stands in a different kind of place: the lamp is carried (location 1), the box lies
// open in the player's room, the key is in another room and the hat is worn (1000). The attic
// starts empty, so a thing found there was moved by the tokens.
const char* kWorld = R"(
[game]
start_room = 2
[rooms.2]
name = "Hall"
room_descr = "A hall."
[rooms.3]
name = "Yard"
room_descr = "A yard."
[rooms.4]
name = "Attic"
room_descr = "An attic."
[nouns.200]
name = "LAMP"
location = 1
[nouns.201]
name = "BOX"
location = 2
open = true
[nouns.202]
name = "KEY"
location = 3
[nouns.203]
name = "HAT"
location = 1000
[creatures.300]
name = "CAT"
location = 2
)";

struct Case {
  std::string tokens;
  std::function<void(Game&)> check;
  std::string line = "wait";  // the sentence whose every-turn scan runs the tokens
};

// Each case plays one sentence in a new game, so no case sees the changes of another. The appended
// command has no verb, which makes it run in the every-turn scan whatever the sentence is.
TEST(Actions, EachTokenChangesWhatItSays) {
  // Some results depend on the starting world. MOVE 202 201 puts the key inside the box, but
  // MOVE_TO_THING 202 201 puts it where the box is, in room 2. ADD_VAR wraps round, so 32767 + 1
  // gives -32768. GOTO_RANDOM 2 3 can give just room 3, as the player's own room is left out; with
  // 2 2 no other room remains and the player stays.
  const Case cases[] = {
      {"MOVE 202 201", [](Game& g) { EXPECT_EQ(g.world.LocationOf(202), 201); }},
      {"SWAP 200 202",
       [](Game& g) {
         // The lamp was carried (1) and the key was in room 3, so the two locations have changed
         // places.
         EXPECT_EQ(g.world.LocationOf(200), 3);
         EXPECT_EQ(g.world.LocationOf(202), 1);
       }},
      {"MOVE_ALL_FROM 1 4", [](Game& g) { EXPECT_EQ(g.world.LocationOf(200), 4); }},
      {"DROP_ALL UNWEAR_ALL",
       [](Game& g) {
         // Both things land in the player's room, the hat straight from being worn, and both
         // counts must follow the locations down to 0.
         EXPECT_EQ(g.world.LocationOf(200), 2);
         EXPECT_EQ(g.world.LocationOf(203), 2);
         EXPECT_EQ(g.state.CarriedCount, 0);
         EXPECT_EQ(g.state.WornCount, 0);
       }},
      {"MOVE_TO_THING 202 201", [](Game& g) { EXPECT_EQ(g.world.LocationOf(202), 2); }},
      {"DESTROY 200", [](Game& g) { EXPECT_EQ(g.world.LocationOf(200), 0); }},
      {"SUMMON 300", [](Game& g) { EXPECT_EQ(g.world.LocationOf(300), 2); }},
      {"MOVE 300 4", [](Game& g) { EXPECT_EQ(g.world.LocationOf(300), 4); }},
      {"FOLLOW 300 SEND_FOLLOWERS 3",
       [](Game& g) {
         // SEND_FOLLOWERS moves the cat because FOLLOW made it a follower just before; the player
         // stays behind in room 2.
         EXPECT_TRUE(g.world.CreatureRec(300).follower);
         EXPECT_EQ(g.world.LocationOf(300), 3);
         EXPECT_EQ(g.state.CurrentRoom, 2);
       }},
      {"CLOSE 201 LOCK 201",
       [](Game& g) {
         EXPECT_FALSE(g.world.NounRec(201).open);
         EXPECT_TRUE(g.world.NounRec(201).locked);
       }},
      {"OPEN 202", [](Game& g) { EXPECT_TRUE(g.world.NounRec(202).open); }},
      {"LOCK 202 UNLOCK 202", [](Game& g) { EXPECT_FALSE(g.world.NounRec(202).locked); }},
      {"CLOSE_NOUN", [](Game& g) { EXPECT_FALSE(g.world.NounRec(201).open); }, "examine box"},
      {"CLOSE_NOUN OPEN_NOUN", [](Game& g) { EXPECT_TRUE(g.world.NounRec(201).open); },
       "examine box"},
      {"LOCK_NOUN", [](Game& g) { EXPECT_TRUE(g.world.NounRec(201).locked); }, "examine box"},
      {"LOCK_NOUN UNLOCK_NOUN", [](Game& g) { EXPECT_FALSE(g.world.NounRec(201).locked); },
       "examine box"},
      {"SET_VAR 3 -7 ADD_VAR 3 2 SUB_VAR 3 1 VAR_GETS_ROOM 4",
       [](Game& g) {
         // Traced in order: -7 + 2 - 1 = -6. VAR_GETS_ROOM then stores the player's room, 2, in
         // variable 4.
         EXPECT_EQ(g.state.Variables[3], -6);
         EXPECT_EQ(g.state.Variables[4], 2);
       }},
      {"SET_VAR 0 32767 ADD_VAR 0 1", [](Game& g) { EXPECT_EQ(g.state.Variables[0], -32768); }},
      {"SET_VAR 1 4 GOTO_VAR 1", [](Game& g) { EXPECT_EQ(g.state.CurrentRoom, 4); }},
      {"GOTO 250", [](Game& g) { EXPECT_EQ(g.state.CurrentRoom, 2); }},
      {"GOTO_RANDOM 2 3", [](Game& g) { EXPECT_EQ(g.state.CurrentRoom, 3); }},
      {"GOTO_RANDOM 2 2", [](Game& g) { EXPECT_EQ(g.state.CurrentRoom, 2); }},
      {"SET_FLAG 9 TOGGLE_FLAG 9 TOGGLE_FLAG 10 SET_FLAG 300",
       [](Game& g) {
         EXPECT_FALSE(g.state.Flags[9]);
         EXPECT_TRUE(g.state.Flags[10]);
       }},
      {"START_COUNTER 2 STOP_COUNTER 3",
       [](Game& g) { EXPECT_EQ(g.state.Counters[2], 2); }},  // ticked once
      {"RANDOM_VAR 5 0 VAR_FROM_NOUN 6",
       [](Game& g) {
         // A range from 0 to 0 leaves a single possible result, so this case needs no chosen draw.
         EXPECT_EQ(g.state.Variables[5], 0);
         EXPECT_EQ(g.state.Variables[6], 0);  // the every-turn words are ANY
       }},
      {"END_GAME", [](Game& g) { EXPECT_TRUE(g.state.GameEnded); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tokens + " (" + c.line + ")");
    TestGame t;
    StartPlaying(t, std::string(kWorld) + "[[commands]]\ntokens = \"" + c.tokens + "\"\n");
    Say(t, c.line);
    c.check(t.g);
  }
}

// The random actions with draws the test chooses: every whole number of the range is reached,
// both ends included, and GOTO_RANDOM never draws the room the player is in.
TEST(Actions, TheRandomDrawsReachBothEnds) {
  // For GOTO_RANDOM the draw counts through the rooms of the range without the player's own. From
  // room 2 the range 2 to 4 leaves 3 and 4, so draw 0 gives 3 and draw 1 gives 4; from room 3 it
  // leaves 2 and 4.
  struct Case {
    std::string tokens;
    uint32_t draw;
    std::function<void(Game&)> check;
  } cases[] = {
      {"RANDOM_VAR 5 2", 0, [](Game& g) { EXPECT_EQ(g.state.Variables[5], 0); }},
      {"RANDOM_VAR 5 2", 1, [](Game& g) { EXPECT_EQ(g.state.Variables[5], 1); }},
      {"RANDOM_VAR 5 2", 2, [](Game& g) { EXPECT_EQ(g.state.Variables[5], 2); }},
      {"GOTO_RANDOM 2 4", 0, [](Game& g) { EXPECT_EQ(g.state.CurrentRoom, 3); }},
      {"GOTO_RANDOM 2 4", 1, [](Game& g) { EXPECT_EQ(g.state.CurrentRoom, 4); }},
      {"GOTO 3 GOTO_RANDOM 2 4", 0, [](Game& g) { EXPECT_EQ(g.state.CurrentRoom, 2); }},
      {"GOTO 3 GOTO_RANDOM 2 4", 1, [](Game& g) { EXPECT_EQ(g.state.CurrentRoom, 4); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tokens + " drawing " + std::to_string(c.draw));
    TestGame t;
    StartPlaying(t, std::string(kWorld) + "[[commands]]\ntokens = \"" + c.tokens + "\"\n");
    t.random.draws = {c.draw};
    Say(t, "wait");
    // Shows that the action really used the draw. Without this, the case that expects 0 would also
    // pass if variable 5 were simply left at 0.
    EXPECT_TRUE(t.random.draws.empty());
    c.check(t.g);
  }
}

// Filed under WAIT, the command sees the words of the sentence, unlike the every-turn scan, whose
// words are ANY. The noun word 12 is read as the number 12, and the absent object gives 0.
TEST(Actions, TheScanWordsAsNumbers) {
  TestGame t;
  StartPlaying(
      t,
      std::string(kWorld) +
          "[[commands]]\nverb = \"WAIT\"\ntokens = \"VAR_FROM_NOUN 1 VAR_FROM_OBJECT 2 DONE\"\n");
  Say(t, "wait 12");
  EXPECT_EQ(t.g.state.Variables[1], 12);
  EXPECT_EQ(t.g.state.Variables[2], 0);
}

}  // namespace
}  // namespace quorl
