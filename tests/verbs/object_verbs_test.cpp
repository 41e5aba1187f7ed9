// The object verbs and the conversation verbs: their replies and what they change.
#include <gtest/gtest.h>

#include "support/sentences.hpp"
#include "world/location.hpp"

namespace quorl {
namespace {

using testing::RunSentenceCases;
using testing::Say;
using testing::StartPlaying;
using testing::TestGame;

// The study these tests share. Location 1 means carried, so the lamp and the apple start with the
// player and the other nouns lie in room 2. The rock is the plain noun: it has just a short_descr,
// so the verbs turn it down. The dog has no gender, the witch 1 and the wizard 2, and the "her"
// and "him" in the replies follow from that. Changing an entry here can change expected texts in
// several tests.
const char* kRoom = R"(
[game]
start_room = 2
[rooms.2]
name = "Study"
room_descr = "A study."
exits = { north = 3 }
passage_room = 3
passage_key = 201
[rooms.3]
name = "Vault"
room_descr = "A vault."
special = "A panel slides aside."
[nouns.200]
name = "LAMP"
location = 1
light_source = true
[nouns.201]
name = "BUTTON"
location = 2
pushable = true
[nouns.202]
name = "LEVER"
location = 2
pullable = true
pull_descr = "Clunk."
[nouns.203]
name = "APPLE"
location = 1
edible = true
movable = true
[nouns.204]
name = "MUSHROOM"
location = 2
edible = true
poisonous = true
movable = true
[nouns.205]
name = "GRASS"
location = 2
edible = true
[nouns.206]
name = "SIGN"
location = 2
readable = true
text = "Beware."
[nouns.207]
name = "ROCK"
location = 2
short_descr = "A grey rock."
[nouns.208]
name = "PIANO"
location = 2
playable = true
[creatures.300]
name = "DOG"
location = 2
[creatures.301]
name = "WITCH"
location = 2
gender = 1
hostile = true
attack_limit = 99
[creatures.302]
name = "WIZARD"
location = 2
gender = 2
)";

TEST(ObjectVerbs, LightsTurningPushingPullingAndPlaying) {
  // A case is a list of sentences and the expected reply to the last one. Cases start from a fresh
  // game: one ends with the lamp lit, yet "extinguish lamp" in the next finds it unlit. "turn
  // lamp" without on or off switches to the other state, so after "light lamp" it goes out.
  RunSentenceCases(
      kRoom,
      {
          {{"turn lamp on"}, "The lamp is now on!\n"},
          {{"light lamp", "turn lamp off"}, "The lamp is now off!\n"},
          {{"light lamp", "turn lamp"}, "The lamp is now off!\n"},
          {{"light lamp", "light lamp"}, "The lamp is already lit!\n"},
          {{"extinguish lamp"}, "The lamp is not even lit!\n"},
          {{"light rock"}, "Sorry, I don't know how to do that with the rock\n"},
          {{"turn rock"}, "You can't seem to turn the rock.\n"},
          {{"turn dog"}, "I don't know how to turn the dog\n"},
          {{"push rock"}, "The rock cleverly resists your touch.\n"},
          {{"touch dog"}, "The dog makes a pleasant sound as you pat it gently on the head.\n"},
          {{"push witch"}, "The witch scowls and pushes your hand away as you reach toward her.\n"},
          {{"push wizard"}, "The wizard smiles as your hand touches him.\n"},
          {{"pull lever"}, "Clunk.\n\n"},
          {{"pull rock"}, "Pulling on the rock doesn't seem to work.\n"},
          {{"play piano"}, "You play with the piano for a while. Nothing significant happens.\n"},
          {{"play dog"}, "Playing with the dog doesn't make much sense!\n"},
          {{"change_locations rock"},
           "You change_locations the rock for a while. Nothing significant happens.\n"},
          {{"push all"}, "Not everything at once - one at a time!\n"},
      });
}

TEST(ObjectVerbs, ThePassageKeyOpensTheWay) {
  TestGame t;
  StartPlaying(t, kRoom);
  // The button is noun 201, the passage_key of room 2, so pushing it takes the player to
  // passage_room 3. The line about the panel is the special of room 3, the room arrived in, and
  // that room's description follows it.
  EXPECT_EQ(Say(t, "push button"), "\nA panel slides aside.\nA vault.\n");
  EXPECT_EQ(t.g.state.CurrentRoom, 3);
}

TEST(ObjectVerbs, EatingDrinkingAndPoison) {
  // Eating something movable uses it up: the apple starts out carried, and the inventory
  // afterwards lists just the lamp. The grass is not movable and stays, so a second helping gets
  // the same reply. "drink all" finds nothing because no noun here is drinkable.
  RunSentenceCases(
      kRoom,
      {
          {{"eat apple"}, "The apple slides down your throat, and your stomach quickly is full.\n"},
          {{"eat apple", "inventory"}, "You are carrying the following:\n   lamp\n"},
          {{"eat rock"}, "Eat the rock?  You must be kidding!\n"},
          {{"drink rock"}, "You must be joking about drinking the rock!\n"},
          {{"drink all"}, "There's nothing here to drink!\n"},
          {{"eat grass", "eat grass"},
           "The grass slides down your throat, and your stomach quickly is full.\n"},
      });
  TestGame t;
  StartPlaying(t, kRoom);
  // The comparison is for equality, so it also shows that "wait" gets no reply: the player is dead
  // before the second half of the sentence has its turn.
  EXPECT_EQ(Say(t, "eat mushroom and wait"),
            "\nThe mushroom slides down your throat, and your stomach quickly is full.\n"
            "After only a moment, you begin to sense a bitter taste,\n"
            "and your vision blurs. In only seconds, you slip to your\n"
            "knees and your throat closes. You gasp unsuccessfully\nfor air.\n");
  EXPECT_TRUE(t.g.state.PlayerDead);
  EXPECT_EQ(t.g.world.LocationOf(204), LOC_NOWHERE);
}

// Like-named things of which only one can be eaten or drunk.
const char* kLookAlikes = R"(
[game]
start_room = 2
[rooms.2]
name = "Pantry"
[nouns.200]
name = "APPLE"
adjective = "RED"
location = 2
edible = true
movable = true
[nouns.201]
name = "APPLE"
adjective = "WAX"
location = 2
[nouns.202]
name = "WATER"
adjective = "CLEAR"
location = 2
drinkable = true
movable = true
[nouns.203]
name = "WATER"
adjective = "PAINTED"
location = 2
)";

TEST(ObjectVerbs, EatAllAndDrinkAllConsumeTheNounTheyPicked) {
  // The third member of a case is a check on the game after its last sentence. The reply alone
  // would not do here: it says "the apple" without an adjective, so eating the wax one would print
  // the same text.
  RunSentenceCases(kLookAlikes,
                   {
                       {{"eat all"},
                        "The apple slides down your throat, and your stomach quickly is full.\n",
                        [](Game& g) {
                          EXPECT_EQ(g.world.LocationOf(200), LOC_NOWHERE);
                          EXPECT_EQ(g.world.LocationOf(201), 2);
                        }},
                       {{"drink all"},
                        "The water slides down your throat, and your stomach quickly is full.\n",
                        [](Game& g) {
                          EXPECT_EQ(g.world.LocationOf(202), LOC_NOWHERE);
                          EXPECT_EQ(g.world.LocationOf(203), 2);
                        }},
                   });
}

TEST(ObjectVerbs, Reading) {
  // The sign prints its own text. The rock is not readable, so the reply falls back on its
  // short_descr, and rewording that entry in kRoom means rewording it here.
  RunSentenceCases(kRoom, {
                              {{"read sign"}, "Beware.\n"},
                              {{"read rock"},
                               "It is somewhat difficult to read the rock...let me try to describe "
                               "it.\nA grey rock.\n"},
                              {{"read all"}, "Not everything at once - one at a time!\n"},
                          });
}

TEST(Conversation, TellAndAsk) {
  // The listener matters before the subject does: the rock is turned down even with "about lamp"
  // added, and the dog stays silent. With the wizard, ask insists on a subject while talk does
  // without one. The space before the line break in "since the \nrock" belongs to the reply and
  // must be kept.
  RunSentenceCases(
      kRoom,
      {
          {{"tell rock"},
           "Talking with the rock is kind of silly, since the \nrock can't talk back!\n"},
          {{"ask rock about lamp"},
           "Asking the rock questions is kind of silly, since the \nrock can't answer back!\n"},
          {{"ask dog about rock"}, "The dog just listens to you, but remains strangely silent.\n"},
          {{"ask wizard"}, "You must ask the wizard ABOUT something!\n"},
          {{"talk to wizard"},
           "You spend a few minutes in pleasant conversation with the wizard.\n"
           "However, you don't learn anything that you didn't already know.\n"},
          {{"tell wizard about rock"},
           "You spend a few minutes in pleasant conversation with the wizard\nchatting about the "
           "rock.\n"
           "However, you don't learn anything that you didn't already know.\n"},
          {{"ask wizard about rock"},
           "The wizard tells you all about the rock, but the wizard\n"
           "isn't exactly a fountain of knowledge and you don't learn\nanything that you didn't "
           "already know.\n"},
          {{"ask wizard about all"},
           "You can only talk with one person at a time about one subject at a time!\n"},
      });
}

}  // namespace
}  // namespace quorl
