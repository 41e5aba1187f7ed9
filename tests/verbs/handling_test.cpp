// Taking, dropping, wearing, putting, opening, closing, locking and unlocking: the replies
// word for word and the state they leave.
#include <gtest/gtest.h>

#include <functional>

#include "support/sentences.hpp"
#include "verbs/taking.hpp"
#include "world/location.hpp"

namespace quorl {
namespace {

using testing::RunSentenceCases;
using testing::Say;
using testing::StartPlaying;
using testing::TestGame;

// Drives the handling verbs with typed sentences against a small fixed world and compares each
// reply character by character. Most tests are tables: a case starts from a newly loaded world,
// runs its sentences in order, compares the reply to the last one and may then inspect the game
// state. Tests that need the state to last over several replies hold one game and call Say
// themselves. The player begins in room 2, and nouns with location 1 begin carried: hat, key and
// bag. Changing a weight, size or location here shifts the counts and load sums expected further
// down.
const char* kThings = R"(
[game]
start_room = 2
[rooms.2]
name = "Hall"
exits = { north = 3 }
[rooms.3]
name = "Vault"
locked_door = true
exits = { south = 2 }

[nouns.200]
name = "LAMP"
adjective = "BRASS"
location = 2
movable = true
weight = 10
size = 10
[nouns.201]
name = "ANVIL"
location = 2
movable = true
weight = 100
size = 10
[nouns.202]
name = "FEATHER"
location = 2
movable = true
weight = 1
size = 1
[nouns.203]
name = "BOULDER"
location = 2
movable = true
weight = 101
[nouns.204]
name = "MATTRESS"
location = 2
movable = true
size = 101
[nouns.205]
name = "STATUE"
location = 2
[nouns.206]
name = "HAT"
location = 1
movable = true
wearable = true
weight = 1
size = 1
[nouns.207]
name = "BOX"
location = 2
open = true
closable = true
size = 50
[nouns.208]
name = "COIN"
location = 207
movable = true
weight = 1
size = 5
[nouns.209]
name = "TABLE"
location = 2
size = 100
[nouns.210]
name = "CHEST"
location = 2
closable = true
lockable = true
locked = true
key = 211
size = 60
[nouns.211]
name = "KEY"
location = 1
movable = true
weight = 1
size = 1
[nouns.212]
name = "CROWN"
location = 3
movable = true
win_on_take = true
[nouns.213]
name = "BAG"
location = 1
movable = true
open = true
closable = true
size = 30
[nouns.214]
name = "PEBBLE"
location = 213
movable = true
size = 5
[nouns.215]
name = "KEYS"
plural = true
location = 2
[nouns.216]
name = "TIN"
location = 2
size = 5

[creatures.300]
name = "CAT"
location = 2
gender = 1
[creatures.301]
name = "WOLF"
location = 3
hostile = true
attack_limit = 99
gender = 2
)";

// The stored location is one number with several meanings: a room, the number of the noun that
// contains it, or a marker such as LOC_CARRIED or LOC_WORN. The coin in the box therefore reads
// 207, not the room's 2.
int16_t Loc(Game& g, int n) {
  return g.world.LocationOf(n);
}

// A noun without an adjective leaves two spaces in some replies ("the  feather"), where "brass"
// fills the gap for the lamp. The refusals for statue, boulder and mattress have a single space,
// so neither form can be tidied into the other without failing here. Boulder and mattress are each
// one over 100, in weight and in size, and are refused for themselves whatever is already carried.
TEST(Get, TakingAndItsRefusals) {
  RunSentenceCases(
      kThings,
      {
          {{"get lamp"},
           "You are now carrying the brass lamp.\n",
           [](Game& g) {
             EXPECT_EQ(Loc(g, 200), LOC_CARRIED);
             // Hat, key and bag make 3 at the start and the lamp makes 4. The pebble is inside the
             // bag and is not counted on its own.
             EXPECT_EQ(g.state.CarriedCount, 4);
             // Eleven nouns start with location 2, so taking the lamp leaves 10. The cat is in the
             // room too but is no part of this count.
             EXPECT_EQ(g.world.RoomRec(2).item_count, 10);
           }},
          {{"take feather"}, "You are now carrying the  feather.\n"},
          {{"get hat"}, "You already have the  hat!\n"},
          {{"get crown"}, "What crown?  There is no crown here.\n"},
          {{"get statue"}, "Sorry, but it is impossible to get the statue.\n"},
          {{"pick up statue"}, "Sorry, but it is impossible to pick up the statue.\n"},
          {{"get boulder"}, "Too heavy! You aren't strong enough to carry the boulder.\n"},
          {{"get mattress"}, "The mattress is far too bulky to carry.\n"},
          {{"get door"}, "The doorway won't budge.\n"},
          {{"n", "get door"}, "The door won't budge.\n"},
          {{"get cat"},
           "As you reach for her, the cat seems happy to be touched\nbut as soon as she realizes "
           "that "
           "you want to take \n"
           "her, she slips from your grasp.\n"},
          {{"n", "get wolf"},
           "As you reach out to take the wolf, he scowls\nat you. He doesn't seem to want to "
           "cooperate.\n"},
          {{"get coin"},
           "You are now carrying the  coin.\n",
           [](Game& g) {
             // The coin was the only thing in the box. Taking it out has to lower the container's
             // own count, just as taking the lamp lowers the room's.
             EXPECT_EQ(g.world.NounRec(207).item_count, 0);
             EXPECT_EQ(Loc(g, 208), LOC_CARRIED);
           }},
          {{"wear hat", "get hat"},
           "You are now carrying the  hat.\n",
           [](Game& g) {
             // GET on a worn thing takes it off into the hands: it leaves the worn count and
             // becomes carried, without the "already have" refusal that a carried hat gets.
             EXPECT_EQ(g.state.WornCount, 0);
             EXPECT_EQ(Loc(g, 206), LOC_CARRIED);
           }},
      });
}

// The limit is inclusive. With hat and key dropped, the anvil's 100 gives a load of exactly 100
// and is accepted; the feather's 1 would make 101 and is refused, staying in room 2.
TEST(Get, TheLoadAllowsExactlyOneHundred) {
  RunSentenceCases(
      kThings,
      {
          // Carried: hat 1, key 1, bag 0 and its pebble 0: 2 in all. The anvil brings it to 102.
          {{"drop hat", "drop key", "get anvil"},
           "You are now carrying the  anvil.\n",
           [](Game& g) { EXPECT_EQ(CarriedWeight(g), 100); }},
          {{"drop hat", "drop key", "get anvil", "get feather"},
           "You aren't strong enough to carry your current load \nplus the feather.\n",
           [](Game& g) { EXPECT_EQ(Loc(g, 202), 2); }},
          {{"get anvil"},
           "You aren't strong enough to carry your current load \nplus the anvil.\n"},
          {{"get box"}, "Sorry, but it is impossible to get the box.\n"},
      });
}

TEST(Get, ATreasureThatWinsTheGame) {
  TestGame t;
  StartPlaying(t, kThings);
  Say(t, "n");
  // The crown has win_on_take, so the game is won in the middle of the line. The reply ends after
  // the taking: the "look" behind "and" prints nothing.
  EXPECT_EQ(Say(t, "get crown and look"), "\nYou are now carrying the  crown.\n");
  EXPECT_TRUE(t.g.state.GameWon);
}

// GET ALL goes through the movable nouns lying in the room in number order and gives each its own
// reply. One refusal doesn't end the run, and things that can't be moved, such as the statue and
// the table, are passed over silently.
TEST(GetAll, TakesWhatLiesInTheRoomItself) {
  TestGame t;
  StartPlaying(t, kThings);
  // The load starts at 2 and the lamp makes it 12. The anvil would make 112 and is refused, and
  // the feather, tried after it, still fits at 13.
  std::string said = Say(t, "get all");
  EXPECT_EQ(said,
            "\nYou are now carrying the brass lamp.\n"
            "You aren't strong enough to carry your current load \nplus the anvil.\n"
            "You are now carrying the  feather.\n"
            "Too heavy! You aren't strong enough to carry the boulder.\n"
            "The mattress is far too bulky to carry.\n");
  EXPECT_EQ(Loc(t.g, 208), 207);  // the coin in the box stays
  // Lamp and feather are now carried and drop out of the run, while the three refused nouns are
  // tried again and refused for the same reasons.
  EXPECT_EQ(Say(t, "get all"),
            "\nYou aren't strong enough to carry your current load \nplus the anvil.\n"
            "Too heavy! You aren't strong enough to carry the boulder.\n"
            "The mattress is far too bulky to carry.\n");
}

TEST(GetAll, NothingToTake) {
  TestGame t;
  StartPlaying(t, kThings);
  Say(t, "n");
  // The crown is the only noun in the vault. Once it is carried just the wolf remains, and a
  // creature doesn't count as something to take.
  Say(t, "get crown");
  EXPECT_EQ(Say(t, "get all"), "\nThere is nothing here that can be taken!\n");
}

// Wearing refused for the noun itself and for the load: the same tests as taking, in words of
// their own.
TEST(Wear, TheRefusalsForWeightBulkAndLoad) {
  // The pack is carried from the start with weight 95 and size 95, which leaves room for 5 more of
  // each. The gloves' weight of 6 and the scarf's size of 6 thus each reach 101, one past the
  // limit, and each sets off a different refusal.
  const char* world = R"(
[game]
start_room = 2
[rooms.2]
name = "Hall"
[nouns.200]
name = "ARMOUR"
location = 2
movable = true
wearable = true
weight = 101
[nouns.201]
name = "CLOAK"
location = 2
movable = true
wearable = true
size = 101
[nouns.202]
name = "RING"
location = 2
wearable = true
[nouns.203]
name = "PACK"
location = 1
movable = true
weight = 95
size = 95
[nouns.204]
name = "GLOVES"
location = 2
movable = true
wearable = true
weight = 6
[nouns.205]
name = "SCARF"
location = 2
movable = true
wearable = true
size = 6
)";
  // The ring is wearable but not movable, and that alone is enough to refuse it. The gloves show
  // that the load is tested before anything moves: they stay in room 2 when refused, and can be
  // worn as soon as the pack is dropped.
  RunSentenceCases(
      world,
      {
          {{"wear armour"}, "Too heavy! You aren't strong enough to wear the armour.\n"},
          {{"wear cloak"}, "The cloak is far too bulky to wear.\n"},
          {{"wear ring"}, "Sorry, but it is impossible to wear the ring.\n"},
          {{"wear gloves"},
           "You aren't strong enough to carry your current load \nplus the gloves.\n",
           [](Game& g) { EXPECT_EQ(Loc(g, 204), 2); }},
          {{"wear scarf"}, "Your load would be too bulky to manage if you took the scarf.\n"},
          {{"drop pack", "wear gloves"},
           "You are now wearing the  gloves.\n",
           [](Game& g) { EXPECT_EQ(Loc(g, 204), LOC_WORN); }},
      });
}

// A word that names nothing here, past the presence check (as GET ALL and WEAR ALL call them):
// wearing sets the reply off by a blank line on both sides, taking only before it.
TEST(GetAndWear, ANounNotHere) {
  TestGame t;
  StartPlaying(t, kThings);
  // DoWear and DoGet are called directly here, so no typed sentence fills in TypedVerb. The reply
  // ends with that word ("to wear", "to take"), so it must be set before each call.
  t.g.sentence.TypedVerb = "wear";
  // The screen keeps everything printed since the start. Remembering its length lets the
  // comparison see just what the next call adds, blank lines included.
  std::size_t before = t.Screen().size();
  DoWear(t.g, "CROWN");
  EXPECT_EQ(t.Screen().substr(before), "\nSorry, but there is no crown here to wear.\n\n");
  t.g.sentence.TypedVerb = "take";
  before = t.Screen().size();
  DoGet(t.g, "CROWN");
  EXPECT_EQ(t.Screen().substr(before), "\nSorry, but there is no crown here to take.\n");
}

// REMOVE and TAKE OFF put a worn thing down in the room rather than back into the hands, and
// REMOVE does the same with a key that is merely carried. The verb in the reply is the one typed.
// DROP reaches only what is held directly, so the pebble in the bag is refused. WEAR ALL looks at
// things lying in the room: the carried hat doesn't count and the reply is that nothing can be
// worn.
TEST(WearAndDrop, TheirRepliesAndMoves) {
  RunSentenceCases(kThings, {
                                {{"wear hat"},
                                 "You are now wearing the  hat.\n",
                                 [](Game& g) {
                                   EXPECT_EQ(Loc(g, 206), LOC_WORN);
                                   EXPECT_EQ(g.state.WornCount, 1);
                                   // Worn and carried are separate counts. The hat moves from one
                                   // to the other, so 3 carried becomes 2 while the worn count
                                   // rises to 1.
                                   EXPECT_EQ(g.state.CarriedCount, 2);
                                 }},
                                {{"wear hat", "put on hat"}, "You are already wearing the  hat!\n"},
                                {{"wear lamp"}, "Sorry, but the brass lamp can't be worn.\n"},
                                {{"wear crown"}, "What crown?  There is no crown here.\n"},
                                {{"wear cat"},
                                 "As you reach for her, the cat seems happy to be touched\nbut as "
                                 "soon as she realizes that "
                                 "you want to take \n"
                                 "her, she slips from your grasp.\n"},
                                {{"drop hat"},
                                 "You drop the  hat.\n",
                                 [](Game& g) {
                                   EXPECT_EQ(Loc(g, 206), 2);
                                   EXPECT_EQ(g.state.CarriedCount, 2);
                                 }},
                                {{"wear hat", "remove hat"},
                                 "You remove the  hat.\n",
                                 [](Game& g) { EXPECT_EQ(Loc(g, 206), 2); }},
                                {{"remove key"}, "You remove the  key.\n"},
                                {{"wear hat", "take off hat"}, "You take off the  hat.\n"},
                                {{"drop pebble"}, "You don't seem to have the  pebble.\n"},
                                {{"drop lamp"}, "You don't seem to have the brass lamp.\n"},
                                {{"drop all"},
                                 "You drop the  hat.\nYou drop the  key.\nYou drop the  bag.\n",
                                 [](Game& g) {
                                   EXPECT_EQ(g.state.CarriedCount, 0);
                                   // Dropping the bag moves the bag alone. The pebble keeps
                                   // location 213 and so travels with its container.
                                   EXPECT_EQ(Loc(g, 214), 213);
                                 }},
                                {{"remove all"}, "You weren't wearing anything!\n"},
                                {{"drop all", "drop all"}, "You weren't carrying anything!\n"},
                                {{"wear all"}, "There is nothing here that can be worn!\n"},
                            });
}

// The refusals tell containers apart: the chest can be closed and is shut, so it "isn't open",
// while table and tin can't hold anything and are "impossible". The pebble can be moved straight
// from the bag even when the bag itself lies in the open box. These replies have one space before
// a noun without an adjective, and the "impossible" ones for table and tin end without a full
// stop.
TEST(Put, IntoContainers) {
  RunSentenceCases(
      kThings,
      {
          {{"put key in box"},
           "You have put the key in the box.\n",
           [](Game& g) {
             EXPECT_EQ(Loc(g, 211), 207);
             // The coin was there already and the key joins it, which makes 2. The carried count
             // falls from 3 to 2 at the same time.
             EXPECT_EQ(g.world.NounRec(207).item_count, 2);
             EXPECT_EQ(g.state.CarriedCount, 2);
           }},
          {{"put key in box", "put hat inside box"}, "You have put the hat inside the box.\n"},
          {{"put bag in bag"}, "Sorry, but it is impossible to put the bag in itself!\n"},
          {{"put key in game"}, "Sorry, but there is no game here.\n"},
          {{"put key in table"}, "It is impossible to put the key in the table\n"},
          {{"put key in chest"}, "The chest isn't open!\n"},
          {{"put pebble in tin"}, "It is impossible to put the pebble in the tin\n"},
          {{"put bag in box", "put pebble in box"}, "You have put the pebble in the box.\n"},
          {{"put key in cat"}, "Sorry, but the cat won't let you.\n"},
          {{"put cat in box"}, "Sorry, but the cat won't let you.\n"},
          {{"put statue in box"}, "Sorry, but it is impossible to move the statue.\n"},
          {{"put crown in box"}, "What crown?  There is no crown here.\n"},  // the presence check
          {{"put 5 in box"}, "Sorry, but there is no 5 here.\n"},
          {{"put all in box"}, "Not everything at once - one at a time!\n"},
      });
}

TEST(Put, TheSizeTestAndNoNounInsideItself) {
  // The bag lies inside the carried box, so putting the box into the bag would make each contain
  // the other.
  const char* nested = R"(
[game]
start_room = 2
[rooms.2]
name = "Hall"
[nouns.200]
name = "BOX"
location = 1
movable = true
open = true
size = 50
[nouns.201]
name = "BAG"
location = 200
movable = true
open = true
size = 20
[nouns.202]
name = "COIN"
location = 1
movable = true
size = 20
)";
  TestGame t;
  StartPlaying(t, nested);
  // A thing must be smaller than its container: 20 into 20 is refused, while 20 into the box's 50
  // is accepted below.
  EXPECT_EQ(Say(t, "put coin in bag"), "\nThe coin won't fit in the bag!\n");  // equal sizes
  // The size rule also stops the loop: the box's 50 can't go into the bag's 20. The refusal has to
  // leave the box carried, since a box located in its own contents would belong to no room or
  // player.
  EXPECT_EQ(Say(t, "put box in bag"), "\nThe box won't fit in the bag!\n");
  EXPECT_EQ(t.g.world.NounRec(200).location, LOC_CARRIED);
  EXPECT_EQ(Say(t, "put coin in box"), "\nYou have put the coin in the box.\n");
}

// Placing something by another thing depends on where that other thing is. In the room itself, the
// noun goes to the room and remembers its place; in an open container, it goes into that container
// without a remembered place; carried or worn, the request is refused. GET clears a remembered
// place back to "none".
TEST(Put, UnderOnAndNearOtherThings) {
  RunSentenceCases(
      kThings,
      {
          {{"put key under table"},
           "The key is now under the table.\n",
           [](Game& g) {
             const Noun& key = g.world.NounRec(211);
             // The key's location is the room, not the table. The placement is kept beside it, as
             // the words to show and the number of the anchor, 209, and the table is marked as an
             // anchor in turn.
             EXPECT_EQ(key.location, 2);
             EXPECT_EQ(key.position, "under the table");
             EXPECT_EQ(key.anchor, 209);
             EXPECT_TRUE(g.world.NounRec(209).is_anchor);
           }},
          {{"put key on table", "get key"},
           "You are now carrying the  key.\n",
           [](Game& g) { EXPECT_EQ(g.world.NounRec(211).position, "none"); }},
          {{"put key near bag"}, "You are carrying the bag.\n"},
          {{"wear hat", "put key beside hat"}, "You are wearing the hat.\n"},
          {{"put key behind game"}, "There is no game here!\n"},
          {{"put key by cat"}, "Sorry, but the cat won't let you.\n"},
          {{"put key with key"}, "Sorry, but it is impossible to put the key with itself!\n"},
          // Inside a container at hand: into the container the other thing lies in.
          {{"put pebble by coin"},
           "The pebble is now in the box by the coin.\n",
           [](Game& g) {
             // The coin lies in the box, so the pebble gets location 207 as well. "By the coin"
             // appears in the reply only; the position stays "none".
             EXPECT_EQ(Loc(g, 214), 207);
             EXPECT_EQ(g.world.NounRec(214).position, "none");
           }},
          {{"put key in box", "put pebble by coin"}, "The pebble is now in the box by the coin.\n"},
          // Worn, next to a thing lying in the room itself: placed there.
          {{"wear hat", "put hat under table"},
           "The hat is now under the table.\n",
           [](Game& g) {
             // A worn thing can be placed without being taken off first. It must leave the worn
             // count as it moves to the room, or the count would no longer match the nouns.
             EXPECT_EQ(Loc(g, 206), 2);
             EXPECT_EQ(g.state.WornCount, 0);
             EXPECT_EQ(g.world.NounRec(206).position, "under the table");
           }},
      });
}

TEST(Put, APlacementShowsInTheRoomList) {
  TestGame t;
  StartPlaying(t, R"(
[game]
start_room = 2
[rooms.2]
name = "Hall"
room_descr = "A hall."
[nouns.200]
name = "TABLE"
short_descr = "A table."
location = 2
[nouns.201]
name = "COIN"
short_descr = "A coin"
location = 1
movable = true
)");
  Say(t, "put coin under table");
  // The remembered position is added in brackets behind the short description when the room is
  // listed.
  EXPECT_EQ(Say(t, "look"), "\nA hall.\n  A table.\n  A coin (under the table)\n");
  Say(t, "get coin");
  // A plain DROP gives no position, and the earlier one was cleared by the GET. If it survived,
  // the coin would still be listed as under the table.
  Say(t, "drop coin");
  EXPECT_EQ(Say(t, "look"), "\nA hall.\n  A table.\n  A coin\n");
}

TEST(Put, WithoutAPlaceTheRestOfTheLineIsDropped) {
  TestGame t;
  StartPlaying(t, kThings);
  // With "and" behind it, PUT KEY gets a reply of its own, different from the bare "put key"
  // below. No room description follows it, so the "look" was dropped.
  EXPECT_EQ(Say(t, "put key and look"),
            "\nYou need a preposition and object whenever you try to \"PUT KEY\"!\n");
  // The rest of the line lends PUT a place it cannot use: the rest is not carried out.
  EXPECT_EQ(
      Say(t, "put key then look at box"),
      "\nSorry, I don't understand what you mean.\nYou need to \"put\" the \"key\" some place.\n");
  EXPECT_EQ(
      Say(t, "put key"),
      "\nSorry, I don't understand what you mean.\nYou need to \"put\" the \"key\" some place.\n");
  // "Over" isn't accepted as a place for PUT. The reply quotes the verb as typed, "place" rather
  // than "put".
  EXPECT_EQ(Say(t, "place key over table"),
            "\nSorry, I don't understand what you mean.\nYou need to \"place\" the \"key\" some "
            "place.\n");
}

// OPEN with the right key unlocks and opens in one step, and the key may lie in the room: "drop
// key" first doesn't prevent it. UNLOCK is stricter and wants the key carried. Without a tool, a
// locked chest must be unlocked first.
TEST(Open, OpeningAndItsRefusals) {
  RunSentenceCases(
      kThings,
      {
          {{"open chest with key"},
           "You have opened the  chest with the key.\n",
           [](Game& g) {
             EXPECT_TRUE(g.world.NounRec(210).open);
             // The lock has to be released together with the opening, so that the chest is never
             // left both open and locked.
             EXPECT_FALSE(g.world.NounRec(210).locked);
           }},
          {{"open chest"}, "You need to unlock it first!\n"},
          {{"open chest with lamp"}, "You can't open the chest with the lamp!\n"},
          {{"open chest in box"}, "I'm not sure what you mean by that.\n"},
          {{"open crown"}, "What crown?  There is no crown here.\n"},
          {{"open game"}, "There is no  game here.\n"},
          {{"open box"}, "The  box is already open!\n"},
          {{"open table"}, "There doesn't seem to be any way to open the table.\n"},
          {{"close box", "open box"},
           "The  box is now open.\n",
           [](Game& g) { EXPECT_TRUE(g.world.NounRec(207).open); }},
          {{"open door"}, "Open what door? There isn't any closed door here!\n"},
          {{"n", "open door"}, "You try your best, but the door won't open!\n"},
          {{"drop key", "open chest with key"}, "You have opened the  chest with the key.\n"},
          {{"open cat"}, "There doesn't seem to be any way to open the cat.\n"},
      });
}

// CLOSE ALL covers the room and what is carried: box, chest, then the bag in the player's hands.
// The chest answers that it isn't open because it can be closed, while the table, which can't, is
// left out.
TEST(Close, ClosingAndItsRefusals) {
  RunSentenceCases(
      kThings, {
                   {{"close box"},
                    "The  box is now closed.\n",
                    [](Game& g) {
                      EXPECT_FALSE(g.world.NounRec(207).open);
                      // Closing the box hides its contents: the coin still belongs to the box but
                      // no longer counts as here, so other verbs can't reach it.
                      EXPECT_FALSE(IsHere(g, 208));
                    }},
                   {{"close chest"}, "The chest isn't open!\n"},
                   {{"close table"}, "The table can't be closed!\n"},
                   {{"close game"}, "The  game is not here!\n"},
                   {{"close door"}, "None of the doors here seem to be closable!\n"},
                   {{"n", "shut door"}, "The door is already closed!\n"},
                   {{"close all"},
                    "The  box is now closed.\nThe chest isn't open!\nThe  bag is now closed.\n"},
               });
}

// Locking needs a closed, lockable noun and its own key, 211, in the player's hands. Doors follow
// the room instead: the hall has none locked, so unlocking finds them open, while the vault's
// locked door resists even the key. UNLOCK ALL picks out the chest, the one lockable noun in the
// hall.
TEST(LockAndUnlock, WithTheKey) {
  RunSentenceCases(
      kThings,
      {
          {{"unlock chest with key"},
           "You have now unlocked the  chest, using the key.\n",
           [](Game& g) {
             EXPECT_FALSE(g.world.NounRec(210).locked);
             // Unlocking doesn't open. The chest stays shut until a separate OPEN, which then
             // needs no tool.
             EXPECT_FALSE(g.world.NounRec(210).open);
           }},
          {{"unlock chest with key", "open chest"}, "The  chest is now open.\n"},
          {{"unlock chest with key", "lock chest with key"},
           "You have now locked the  chest securely with the key.\n",
           [](Game& g) { EXPECT_TRUE(g.world.NounRec(210).locked); }},
          {{"lock chest with key"}, "The chest is already locked!\n"},
          {{"unlock chest with key", "unlock chest with key"}, "The chest isn't locked!\n"},
          {{"open chest with key", "unlock chest with key"}, "The chest isn't locked!\n"},
          {{"open chest with key", "lock chest with key"},
           "The  chest has to be closed before you can lock it!\n",
           [](Game& g) { EXPECT_FALSE(g.world.NounRec(210).locked); }},
          {{"drop key", "unlock chest with key"}, "You aren't carrying the key!\n"},
          {{"unlock chest with hat"}, "You can't seem to unlock the chest with the hat.\n"},
          {{"lock box with key"}, "The box can't be locked!\n"},
          {{"unlock box with key"}, "The box can't be locked or unlocked!\n"},
          {{"unlock game with key"}, "The  game is not here.\n"},
          {{"unlock door with key"}, "All the doors here are already open!\n"},
          {{"lock door with key"}, "You can't lock these doors!\n"},
          {{"n", "unlock door with key"}, "Nice try, but you can't seem to unlock the door.\n"},
          {{"n", "lock door with key"}, "The door is already locked!\n"},
          {{"unlock all with key"}, "You have now unlocked the  chest, using the key.\n"},
          {{"n", "unlock all with key"}, "There's nothing here to unlock!\n"},
      });
}

TEST(LockAndUnlock, AStrangeRequestDropsTheRestOfTheLine) {
  TestGame t;
  StartPlaying(t, kThings);
  // Without a tool the request is refused although the key is carried: the player has to name it.
  // The words "at box" belong to the second sentence and don't supply one.
  EXPECT_EQ(Say(t, "unlock chest then look at box"),
            "\nWhat a strange request!  I really can't figure out what you mean by that.\n"
            "Perhaps, you need to specify a tool to unlock the chest with.\n");
  EXPECT_EQ(t.g.state.TurnCount, 1);  // the look is never carried out
  EXPECT_EQ(Say(t, "lock chest"),
            "\nWhat a strange request!  I really can't figure out what you mean by that.\n"
            "Perhaps, you need to specify a tool to lock the chest with.\n");
}

}  // namespace
}  // namespace quorl
