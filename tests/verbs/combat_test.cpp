// Attacking, shooting and throwing, and hostile creatures that lose their patience.
#include <gtest/gtest.h>

#include "support/sentences.hpp"

namespace quorl {
namespace {

using testing::RunSentenceCases;
using testing::Say;
using testing::StartPlaying;
using testing::TestGame;

// Plays typed sentences in small arenas and compares the replies word for word, then looks at the
// state where the reply is not enough. The replies turn on the data of the creature: whether it is
// hostile, its gender, and which weapon kills it. Table-driven tests check single replies, while
// the tests that hold a TestGame play several turns in one game, since attack counts and patience
// build up from turn to turn. Things at location 1 are carried from the start, so most cases need
// no taking first.
const char* kArena = R"(
[game]
start_room = 2
[rooms.2]
name = "Arena"
exits = { north = 3 }
[rooms.3]
name = "Gallery"
exits = { south = 2 }
[rooms.4]
name = "Crypt"
light = 1
[nouns.200]
name = "GUN"
location = 1
can_shoot = true
shots = 2
[nouns.201]
name = "STONE"
location = 1
[nouns.202]
name = "WATER"
location = 1
drinkable = true
[nouns.203]
name = "TABLE"
location = 2
[nouns.204]
name = "BOX"
location = 2
open = true
size = 50
[nouns.205]
name = "SPEAR"
location = 1
[nouns.206]
name = "RIFLE"
location = 2
can_shoot = true
shots = 1
[creatures.300]
name = "TROLL"
location = 2
hostile = true
gender = 2
attack_limit = 2
killer_weapon = 205
[creatures.301]
name = "CAT"
location = 2
gender = 1
killer_weapon = 200
)";

// The troll is hostile and the cat is not, so the same attack makes one angry and the other
// puzzled. Gender 2 gives "he" and "him", gender 1 "she" and "her". With a weapon the attack turns
// into another act: the gun is fired, and the stone, which cannot shoot, is thrown.
TEST(Attack, BareHandsAndWeapons) {
  // Each case starts from a fresh game, and the text is the reply to its last sentence; the
  // sentences before it only set the scene. Odd blanks and line breaks in the texts are part of
  // the replies and must stay.
  RunSentenceCases(
      kArena,
      {
          {{"attack troll"},
           "[With your bare hands]\nYou grab the troll with your hands and attempt to\n"
           "strangle him. He slips easily from your grasp and\nscowls at you, preparing to respond "
           "with an attack. \n"
           "You leap out of way just in time.\n\n"},
          {{"hit cat"},
           "[With your bare hands]\nYou grab the cat with your hands and attempt to\n"
           "strangle her. She writhes in your fingers, and slips\nfree, scratching you in the "
           "process. "
           "She crawls away\n"
           "from you, gasping for breath.\n The cat seems puzzled and confused by your\n"
           "actions, and seems upset, but not hostile.\n"},
          {{"kill table"},
           "It would really make more sense to specify some living thing\n"
           "to kill. Hostility really requires a target of some sort.\n"},
          {{"attack all"}, "Not everything at once - one at a time!\n"},
          {{"attack troll with stone"},
           "The stone flies through the air toward the troll.\nIt's a direct hit!\n"
           "Unfortunately, the stone merely grazes the old  troll's head,\nand appears to make him "
           "quite angry.\n"},
          {{"attack cat with gun"},
           "You aim the gun at the cat and pull the trigger.\nIt's a direct hit!\n"
           "The cat screams and gives you a puzzled look\nas if she couldn't understand why you "
           "would "
           "want\n"
           "to hurt her. She writhes in agony and fades away, but never \n"
           "seems even a bit angry; only confused and a bit betrayed.              \n"
           "                     \n"},
      });
}

TEST(Attack, TooManyAttacksAndTheCreatureKillsAtTheEndOfThatTurn) {
  TestGame t;
  // Both attacks must happen in one game, because the creature's count has to carry over from the
  // first to the second.
  StartPlaying(t, kArena);
  Say(t, "attack troll");
  // The troll's attack_limit is 2, so one attack is still under it.
  EXPECT_FALSE(t.g.state.PlayerDead);
  std::string said = Say(t, "attack troll");
  EXPECT_NE(
      said.find("\n\nThe troll seems to calm down for a moment,\nbut suddenly attacks.\n"
                "Hands suddenly grasp our throat and begin to\nsqueeze and squeeze and squeeze!!\n"
                "You fight for breath, but the struggle is in vain.\n"),
      std::string::npos)
      << said;
  EXPECT_TRUE(t.g.state.PlayerDead);
  // The count is back at 0 once the creature has struck, rather than left at the limit of 2.
  EXPECT_EQ(t.g.world.CreatureRec(300).attack_count, 0);
}

// Weapon and target may come in either order, and both forms must give the same reply. The gun is
// carried, but the rifle lies in the room, so firing it picks it up first.
TEST(Shoot, BothWaysRoundAndTheAmmunition) {
  // The rifle has one shot: in the case with two sentences the first uses it up and the second
  // finds it empty. Neither the gun for the troll nor the rifle for the cat is the killer_weapon,
  // so those hits only wound. A target that is not alive is refused even when the weapon would do.
  RunSentenceCases(
      kArena,
      {
          {{"fire gun at troll"},
           "You aim the gun at the troll and pull the trigger.\nIt's a direct hit!\n"
           "The troll screams angrily, and falls to the floor\nfor a moment. Then he leaps up and "
           "eyes "
           "you quite\n"
           "angrily. Though wounded, he seems no less dangerous\nor hostile.\n"},
          {{"shoot troll with gun"},
           "You aim the gun at the troll and pull the trigger.\nIt's a direct hit!\n"
           "The troll screams angrily, and falls to the floor\nfor a moment. Then he leaps up and "
           "eyes "
           "you quite\n"
           "angrily. Though wounded, he seems no less dangerous\nor hostile.\n"},
          {{"fire troll"}, "You need to specify what you want to use to shoot at the troll!\n"},
          {{"fire table with gun"},
           "It would really make more sense to specify some living\ncreature. Hostility really "
           "requires a target of some "
           "sort.\n"},
          {{"shoot troll with stone"}, "You can't seem to get the stone to shoot!\n"},
          {{"shoot troll with rifle"},
           "You reach down to get the rifle.  You fumble and almost drop it.\n"
           "You aim the rifle at the troll and pull the trigger.\nIt's a direct hit!\n"
           "The troll screams angrily, and falls to the floor\nfor a moment. Then he leaps up and "
           "eyes "
           "you quite\n"
           "angrily. Though wounded, he seems no less dangerous\nor hostile.\n"},
          {{"shoot cat with rifle", "shoot cat with rifle"}, "The rifle seems to be empty!\n"},
          {{"shoot cat with rifle"},
           "You reach down to get the rifle.  You fumble and almost drop it.\n"
           "You aim the rifle at the cat and pull the trigger.\nIt's a direct hit!\n"
           "The cat is knocked back by the force of the shot, and screams\nas she falls to the "
           "floor. "
           "After a moment,\n"
           "she rises, wounded and confused by your unexpected actions.\n"
           "She retreats a few inches, watching you more carefully than \nbefore, but still "
           "doesn't "
           "seem hostile.\n"},
      });
}

// The killer_weapon counts for a throw as well as for a shot: the spear (205) ends the troll, and
// the gun (200) ends the cat although it is only thrown.
TEST(Throw, AtCreaturesAndThings) {
  // What happens to a thing depends on both sides. Drinkable water splashes and evaporates, a
  // stone lands in the open box but beside the table, and a thing that is not carried cannot be
  // thrown. "Under" is no direction for a throw, so that sentence is not understood.
  RunSentenceCases(
      kArena,
      {
          {{"throw spear at troll"},
           "The spear flies through the air toward the troll.\nIt's a direct hit!\n"
           "The troll screams angrily and writhes in agony as\nhe fades away.                      "
           "    "
           "\n"},
          {{"throw water at troll"},
           "The water flies through the air toward the troll.\nIt's a direct hit!\n"
           "The water splashes against the troll soaking him and\n"
           "clearly angering him. Although the water evaporates quickly,\nthe troll doesn't seem "
           "to "
           "like you.\n"},
          {{"throw water at cat"},
           "The water flies through the air and splashes onto the cat.\n"
           "The cat shakes off the water, which evaporates quickly.\n"
           "The cat seems quite puzzled by your actions, but still doesn't\nseem hostile.\n"},
          {{"throw stone at cat"},
           "The stone flies through the air toward the cat.\nIt's a direct hit!\n"
           "The cat screams and gives you a puzzled look,\nclearly confused by your actions. She "
           "retreats a\n"
           "few inches, watching you more carefully than before, but\nstill doesn't seem "
           "hostile.\n"},
          {{"throw gun at cat"},
           "The gun flies through the air toward the cat.\nIt's a direct hit!\n"
           "The cat screams and gives you a puzzled look, as if\nshe couldn't understand why you "
           "would "
           "want to hurt her.\n"
           "She writhes in agony and fades away.                         ,\n"
           "but never seems even a bit angry; only confused, upset, and perhaps betrayed.\n"},
          {{"throw water at table"},
           "The water flies through the air toward the table, and splashes\n"
           "against it. For a moment, everything is soaked with water,\nbut the liquid quickly "
           "evaporates.\n"},
          {{"throw stone into box"},
           "The stone flies through the air toward the box, and lands\nin it with a \"thunk.\"\n"},
          {{"throw stone at table"},
           "The stone flies through the air toward the table, and lands\nwith a \"thud\" next to "
           "it.\n"},
          {{"throw stone at stone"}, "Sorry, but it is impossible to throw the stone at itself!\n"},
          {{"throw table at box"}, "You don't have the table.\n"},
          {{"throw stone"}, "You throw the  stone.\n"},
          {{"throw stone under table"}, " I don't understand what you mean.\n"},
      });
}

TEST(Throw, WhereTheThingsEndUp) {
  // One game serves all three throws, each with another thing, because a thrown thing has left the
  // player's hands.
  TestGame t;
  StartPlaying(t, kArena);
  Say(t, "throw water at table");
  // Location 0 is nowhere: the water has evaporated and lies in no room.
  EXPECT_EQ(t.g.world.LocationOf(202), 0);
  Say(t, "throw stone into box");
  EXPECT_EQ(t.g.world.LocationOf(201), 204);
  // The box must count the stone as well as hold it, since the count is stored apart from the
  // stone's own location.
  EXPECT_EQ(t.g.world.NounRec(204).item_count, 1);
  Say(t, "throw spear at troll");
  // The dead troll goes nowhere, while the spear that killed it stays behind in the room and can
  // be used again.
  EXPECT_EQ(t.g.world.LocationOf(300), 0);
  EXPECT_EQ(t.g.world.LocationOf(205), 2);
}

TEST(HostileCreatures, PatienceRunsOutInALitRoomOnly) {
  // The ogre's attack_limit of 9 is never reached here, as the player only waits. Its patience of
  // 5 alone decides when it strikes.
  std::string game = std::string(kArena) + R"(
[creatures.302]
name = "OGRE"
location = 3
hostile = true
attack_limit = 9
patience = 5
)";
  TestGame t;
  StartPlaying(t, game);
  // The player is put into the room directly. Both rooms are set alike, so the state shows no move
  // on the first turn.
  t.g.state.CurrentRoom = t.g.state.PreviousRoom = 3;
  // With a patience of 5, turns 1 and 2 together pass quietly, turns 3 and 4 bring the warning,
  // and turn 5 would bring the attack.
  EXPECT_EQ(Say(t, "wait"), "\nTime passes...\n");
  EXPECT_EQ(Say(t, "wait"), "\nTime passes...\n");
  EXPECT_EQ(Say(t, "wait"), "\nTime passes...\n  The ogre seems to be getting angrier!\n");
  EXPECT_EQ(Say(t, "wait"), "\nTime passes...\n  The ogre seems to be getting angrier!\n");
  // Leaving for a turn starts the count again.
  t.g.state.CurrentRoom = t.g.state.PreviousRoom = 2;
  // A full turn has to be played elsewhere, because the count is brought back to 0 in the course
  // of a turn and not by changing the room.
  Say(t, "wait");
  EXPECT_EQ(t.g.world.CreatureRec(302).turns_with_player, 0);
  t.g.state.CurrentRoom = t.g.state.PreviousRoom = 3;
  // Four more turns make eight with the ogre in all. The player lives only because the count began
  // again after the turn away.
  for (int i = 0; i < 4; ++i) Say(t, "wait");
  EXPECT_FALSE(t.g.state.PlayerDead);
  // This is the fifth turn in a row, so patience is used up and the attack follows in the same
  // reply.
  std::string said = Say(t, "wait");
  EXPECT_NE(said.find("The ogre seems to calm down for a moment,\nbut suddenly attacks.\nHis mouth "
                      "opens to reveal\n"),
            std::string::npos)
      << said;
  EXPECT_TRUE(t.g.state.PlayerDead);
}

TEST(HostileCreatures, InTheDarkTheyNeverAct) {
  // Room 4 is the dark one. A patience of 1 would be used up by the first turn together in a lit
  // room, so two quiet turns show that the dark holds the creature back.
  std::string game = std::string(kArena) + R"(
[creatures.302]
name = "GHOUL"
location = 4
hostile = true
patience = 1
)";
  TestGame t;
  StartPlaying(t, game);
  t.g.state.CurrentRoom = 4;
  Say(t, "wait");
  Say(t, "wait");
  EXPECT_FALSE(t.g.state.PlayerDead);
  // The turns in the dark are not even counted, so nothing has built up that could break out when
  // light comes.
  EXPECT_EQ(t.g.world.CreatureRec(302).turns_with_player, 0);
}

// A creature and a gun whose synonyms do not hold their names: analysis writes the synonym
// typed as the thing's name, and the verbs must still know what it names.
const char* kSynonymArena = R"(
[game]
start_room = 2
[rooms.2]
name = "Arena"
[nouns.200]
name = "GUN"
synonyms = ["RIFLE", "MUSKET"]
location = 1
can_shoot = true
shots = 2
[nouns.201]
name = "STONE"
location = 1
[creatures.300]
name = "TROLL"
synonyms = ["BEAST", "OGRE"]
location = 2
gender = 2
[creatures.301]
name = "BEAR"
location = 2
gender = 0
[[commands]]
verb = "PUSH"
tokens = "NOUN_IS_CREATURE MESSAGE 1 DONE"
[[commands]]
verb = "PULL"
tokens = "OBJECT_IS_CREATURE MESSAGE 1 DONE"
[messages]
1 = "A creature."
)";

// The player types "beast" or "rifle", but the replies say "troll" and "gun", so the verbs must
// find the record behind the synonym and take the name from there. The gender must come from the
// same record: the troll is "he", and the bear, with gender 0, is "it".
TEST(Combat, ACreatureAndAGunNamedByTheirSynonyms) {
  // This troll is not hostile, unlike the one in the first arena, so it reacts as the cat does
  // there. The last two cases go through the game's own commands: PUSH tests the noun of the
  // sentence for a creature and PULL tests the object, each with a synonym in that place.
  RunSentenceCases(
      kSynonymArena,
      {
          {{"attack beast"},
           "[With your bare hands]\nYou grab the troll with your hands and attempt to\n"
           "strangle him. He writhes in your fingers, and slips\nfree, scratching you in the "
           "process. He crawls away\nfrom you, gasping for breath.\n The troll seems puzzled "
           "and confused by your\nactions, and seems upset, but not hostile.\n"},
          {{"throw stone at ogre"},
           "The stone flies through the air toward the troll.\nIt's a direct hit!\n"
           "The troll screams and gives you a puzzled look,\nclearly confused by your actions. "
           "He retreats a\nfew inches, watching you more carefully than before, but\n"
           "still doesn't seem hostile.\n"},
          {{"fire bear with rifle"},
           "You aim the gun at the bear and pull the trigger.\nIt's a direct hit!\n"
           "The bear is knocked back by the force of the shot, and screeches\n"
           "as it falls to the floor. After a moment,\n"
           "it rises, wounded and confused by your unexpected actions.\n"
           "It retreats a few inches, watching you more carefully than \n"
           "before, but still doesn't seem hostile.\n"},
          {{"shoot musket at beast"},
           "You aim the gun at the troll and pull the trigger.\nIt's a direct hit!\n"
           "The troll is knocked back by the force of the shot, and screams\n"
           "as he falls to the floor. After a moment,\n"
           "he rises, wounded and confused by your unexpected actions.\n"
           "He retreats a few inches, watching you more carefully than \n"
           "before, but still doesn't seem hostile.\n"},
          {{"push ogre"}, "A creature.\n"},
          {{"pull stone to beast"}, "A creature.\n"},
      });
}

}  // namespace
}  // namespace quorl
