// Where things are: containers open and closed, carried and worn, the light rules, the item
// counts, moves, and the name lookup with adjectives and candidates.
#include "world/location.hpp"

#include <gtest/gtest.h>

#include "support/test_game.hpp"

namespace quorl {
namespace {

using testing::TestGame;

// Room 2 (lit), room 3 (needs a light source), room 4 (needs noun 205 itself).
const char* kPlaces = R"(
[game]
start_room = 2
[rooms.2]
name = "Hall"
[rooms.3]
name = "Cave"
light = 1
[rooms.4]
name = "Vault"
light = 205

[nouns.200]
name = "BOX"
location = 1
closable = true
[nouns.201]
name = "LAMP"
adjective = "BRASS"
location = 200
weight = 7
size = 3
light_source = true
on = true
[nouns.202]
name = "LAMP"
adjective = "RUSTY"
location = 2
[nouns.203]
name = "CHEST"
location = 2
open = true
[nouns.204]
name = "RING"
location = 203
synonyms = ["RING", "BAND"]
[nouns.205]
name = "CRYSTAL"
location = 1000
weight = 100
[nouns.206]
name = "HAT"
location = 1
weight = 2

[creatures.300]
name = "TROLL"
location = 2
follower = true
[creatures.301]
name = "OWL"
location = 3
)";

TEST(Location, ClosedContainersKeepTheirContentsOutOfReach) {
  TestGame t;
  t.Load(kPlaces);
  Game& g = t.g;
  // The lamp in the closed box that the player carries.
  EXPECT_EQ(EffectiveLocation(g, 201), 200);
  EXPECT_FALSE(IsHere(g, 201));
  EXPECT_EQ(OutermostHolder(g, 201), 1);
  EXPECT_EQ(CarriedWeight(g), 7 + 2);  // the lamp counts, the worn crystal does not
  EXPECT_EQ(CarriedSize(g), 3);
  g.world.NounRec(200).open = true;
  EXPECT_EQ(EffectiveLocation(g, 201), 1);
  EXPECT_TRUE(IsHere(g, 201));
  // The ring in the open chest in the room.
  EXPECT_EQ(EffectiveLocation(g, 204), 2);
  EXPECT_TRUE(IsHere(g, 204));
  EXPECT_TRUE(IsHere(g, 205));  // worn
  EXPECT_TRUE(IsHere(g, 300));  // a creature in the room
  EXPECT_FALSE(IsHere(g, 301));
  EXPECT_FALSE(IsHere(g, 0));
  EXPECT_EQ(EffectiveLocation(g, 0), 0);
  EXPECT_EQ(EffectiveLocation(g, 250), 0);  // no such noun
}

TEST(Location, TheLightRules) {
  TestGame t;
  t.Load(kPlaces);
  Game& g = t.g;
  EXPECT_TRUE(HasLight(g));  // light 0
  g.state.CurrentRoom = 3;
  EXPECT_FALSE(HasLight(g));  // the lit lamp is in a closed box
  g.world.NounRec(200).open = true;
  EXPECT_TRUE(HasLight(g));
  MoveThing(g, 201, LOC_WORN);
  EXPECT_FALSE(HasLight(g));  // a worn lamp does not light the room
  g.state.CurrentRoom = 4;
  EXPECT_FALSE(HasLight(g));  // the crystal is worn
  MoveThing(g, 205, LOC_CARRIED);
  EXPECT_TRUE(HasLight(g));
}

TEST(Location, ALightLyingInTheRoomLightsIt) {
  TestGame t;
  t.Load(kPlaces);
  Game& g = t.g;
  g.state.CurrentRoom = 3;
  MoveThing(g, 201, 3);
  EXPECT_TRUE(HasLight(g));  // the lit lamp on the floor
  g.world.NounRec(201).on = false;
  EXPECT_FALSE(HasLight(g));
  g.state.CurrentRoom = 4;
  MoveThing(g, 205, 4);
  EXPECT_TRUE(HasLight(g));  // the room's own light noun, lying there
  MoveThing(g, 205, 3);
  EXPECT_FALSE(HasLight(g));
}

TEST(Location, MovesKeepTheCounts) {
  TestGame t;
  t.Load(kPlaces);
  Game& g = t.g;
  EXPECT_EQ(g.state.CarriedCount, 2);
  EXPECT_EQ(ItemCount(g, 2), 2);
  MoveThing(g, 206, 2);
  EXPECT_EQ(g.state.CarriedCount, 1);
  EXPECT_EQ(ItemCount(g, 2), 3);
  MoveThing(g, 206, 0);
  EXPECT_EQ(ItemCount(g, 2), 2);
  AdjustItemCount(g, 0, 1);
  EXPECT_EQ(ItemCount(g, 0), 0);
  MoveThing(g, 300, 3);  // a creature: no count changes
  EXPECT_EQ(g.world.CreatureRec(300).location, 3);
  EXPECT_EQ(ItemCount(g, 3), 0);
}

TEST(Location, AMoveThatWouldPutANounInsideItselfIsRefused) {
  TestGame t;
  t.Load(kPlaces);
  Game& g = t.g;
  MoveThing(g, 200, 201);  // the box into the lamp that is inside the box
  EXPECT_EQ(g.world.NounRec(200).location, 1);
  MoveThing(g, 203, 203);
  EXPECT_EQ(g.world.NounRec(203).location, 2);
  // Data that already holds a cycle does not hang the walks.
  g.world.NounRec(203).location = 204;
  g.world.NounRec(204).open = true;
  EXPECT_EQ(EffectiveLocation(g, 204), 0);
  EXPECT_EQ(OutermostHolder(g, 204), 0);
  EXPECT_FALSE(IsHere(g, 203));
}

TEST(Location, PlacementsAreClearedWithTheirAnchor) {
  TestGame t;
  t.Load(kPlaces);
  Game& g = t.g;
  Noun& ring = g.world.NounRec(204);
  ring.position = "under the chest";
  ring.anchor = 203;
  g.world.NounRec(203).is_anchor = true;
  MoveThing(g, 203, 1);
  EXPECT_EQ(ring.position, "none");
  EXPECT_EQ(ring.anchor, 0);
  EXPECT_FALSE(g.world.NounRec(203).is_anchor);
}

TEST(Location, FollowersGoWithThePlayer) {
  TestGame t;
  t.Load(kPlaces);
  MoveFollowers(t.g, 2, 3);
  EXPECT_EQ(t.g.world.CreatureRec(300).location, 3);
  MoveFollowers(t.g, 3, 4);  // the owl is no follower
  EXPECT_EQ(t.g.world.CreatureRec(301).location, 3);
}

TEST(FindThing, PrefersTheTypedAdjectiveThenThingsAtHand) {
  TestGame t;
  t.Load(kPlaces);
  Game& g = t.g;
  g.world.NounRec(200).open = true;  // both lamps at hand
  g.sentence.LookupAdjective = "RUSTY";
  EXPECT_EQ(FindThing(g, "lamp"), 202);
  EXPECT_FALSE(g.lookup.NameAmbiguous);
  g.sentence.LookupAdjective = "";
  EXPECT_EQ(FindThing(g, " LAMP "), 202);
  EXPECT_TRUE(g.lookup.NameAmbiguous);
  EXPECT_EQ(g.lookup.CandidateCount, 2);
  EXPECT_EQ(g.lookup.Candidates[1].number, 201);
  EXPECT_EQ(g.lookup.Candidates[1].adjective, "BRASS");
  EXPECT_EQ(g.lookup.Candidates[2].number, 202);
  EXPECT_EQ(g.lookup.Candidates[2].name, "LAMP");
  // Only the second at hand: no question, the second.
  g.world.NounRec(200).open = false;
  EXPECT_EQ(FindThing(g, "LAMP"), 202);
  EXPECT_FALSE(g.lookup.NameAmbiguous);
  // Neither at hand: the first.
  MoveThing(g, 202, 3);
  EXPECT_EQ(FindThing(g, "LAMP"), 201);
  EXPECT_FALSE(g.lookup.NameAmbiguous);
}

TEST(FindThing, SynonymsReplaceTheName) {
  TestGame t;
  t.Load(kPlaces);
  Game& g = t.g;
  EXPECT_EQ(FindThing(g, "BAND"), 204);
  EXPECT_EQ(FindThing(g, "RING"), 204);
  EXPECT_EQ(FindThing(g, "RINGS"), 0);
  g.world.NounRec(204).synonyms = " BAND ";
  g.world.words.Build(g.world);        // names never change in play: the loader indexed them
  EXPECT_EQ(FindThing(g, "RING"), 0);  // with synonyms set the name itself is not compared
  EXPECT_EQ(FindThing(g, ""), 0);
  EXPECT_EQ(FindCreature(g, "TROLL"), 300);
  EXPECT_EQ(FindCreature(g, "BOX"), 0);
  EXPECT_TRUE(IsCreatureWord(g, "OWL"));
  EXPECT_FALSE(IsCreatureWord(g, "owl"));
  EXPECT_FALSE(IsCreatureWord(g, ""));
}

TEST(FindThing, TheSentenceNumbersComeFirst) {
  TestGame t;
  t.Load(kPlaces);
  Game& g = t.g;
  g.sentence.SentenceNoun = "LAMP";
  g.sentence.NounNumber = 201;
  EXPECT_EQ(FindThing(g, "LAMP"), 201);
  g.sentence.SentenceObject = "IT";
  g.sentence.ObjectNumber = 205;
  EXPECT_EQ(FindThing(g, "it"), 205);
}

TEST(Words, PluralNounsAreThem) {
  TestGame t;
  t.Load(std::string(kPlaces) + "[nouns.207]\nname = \"KEYS\"\nplural = true\n");
  EXPECT_EQ(IsAre(t.g, 207), "are");
  EXPECT_EQ(ItThem(t.g, 207), "them");
  EXPECT_EQ(IsAre(t.g, 206), "is");
  EXPECT_EQ(ItThem(t.g, 300), "it");
  EXPECT_EQ(ListName(t.g, 3), "cave");
}

}  // namespace
}  // namespace quorl
