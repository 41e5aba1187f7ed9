// Movement: hostile creatures in the way, followers, the special passage and its key.
#include "verbs/movement.hpp"

#include <gtest/gtest.h>

#include "support/sentences.hpp"

namespace quorl {
namespace {

using testing::Say;
using testing::StartPlaying;
using testing::TestGame;

const char* kRooms = R"(
[game]
start_room = 2
[verbs]
MAGIC_WORD = ["OPENSESAME"]
[rooms.2]
name = "Hall"
room_descr = "A hall."
exits = { north = 3 }
[rooms.3]
name = "Dark Hall"
room_descr = "A dark hall."
light = 1
exits = { south = 2, north = 4 }
[rooms.4]
name = "Den"
room_descr = "A den."
exits = { south = 3 }
passage_room = 2
passage_key = 200
[nouns.200]
name = "LEVER"
location = 4
[creatures.300]
name = "OGRE"
location = 3
hostile = true
attack_limit = 99
[creatures.301]
name = "DOG"
location = 2
follower = true
[creatures.302]
name = "BEAR"
location = 4
follower = true
hostile = true
attack_limit = 99
[creatures.303]
name = "WASP"
location = 4
hostile = true
attack_limit = 99
)";

TEST(DoGo, HostileCreaturesBlockOnlyALitRoomAndFollowersCome) {
  TestGame t;
  StartPlaying(t, kRooms);
  Say(t, "n");  // the ogre cannot see the player leave in the dark
  EXPECT_EQ(t.g.state.CurrentRoom, 3);
  EXPECT_EQ(t.g.world.CreatureRec(301).location, 3);  // the dog follows
  Say(t, "n");
  EXPECT_EQ(t.g.state.CurrentRoom, 4);
  // The highest-numbered hostile creature present is named; a hostile follower blocks too.
  EXPECT_EQ(Say(t, "s"),
            "\nThe wasp blocks your way and will not let you leave!\nA den.\n  \n  \n  \n  \n");
  EXPECT_EQ(t.g.world.CreatureRec(302).location, 4);
}

TEST(DoMagicWord, APassageWithAKeyIgnoresTheWord) {
  TestGame t;
  StartPlaying(t, kRooms);
  t.g.state.CurrentRoom = 4;
  EXPECT_EQ(Say(t, "opensesame"),
            "\n\"OPENSESAME\" is a great word, but it doesn't seems to have any effect here.\n"
            "A den.\n  \n  \n  \n");  // the lever, the bear and the wasp, without descriptions
  EXPECT_TRUE(PassageRule(t.g, 200));
  EXPECT_FALSE(PassageRule(t.g, 201));
}

}  // namespace
}  // namespace quorl
