// The look-around: full and brief descriptions, darkness, the lists of nouns and creatures,
// and EXAMINE.
#include "world/descriptions.hpp"

#include <gtest/gtest.h>

#include "support/test_game.hpp"
#include "verbs/object_verbs.hpp"

namespace quorl {
namespace {

using testing::TestGame;

// Room 5 says it has no items although the pebble lies there, and rooms 3 and 4 differ in their
// light value to bring out both darkness messages. The ink, the ghost and the spy try the word
// "invisible" in different places.
const char* kRooms = R"(
[game]
start_room = 2
[rooms.2]
name = "Hall"
room_descr = "A long hall."
[rooms.3]
name = "Cellar"
room_descr = "A cellar."
light = 1
[rooms.4]
name = "Vault"
light = 7
[rooms.5]
name = "Empty"
room_descr = "Nothing here."
item_count = 0

[nouns.200]
name = "BOX"
short_descr = "An open box."
location = 2
open = true
[nouns.201]
name = "KEY"
short_descr = "A small key"
location = 200
[nouns.202]
name = "TABLE"
short_descr = "A table."
location = 2
[nouns.203]
name = "COIN"
short_descr = "A coin"
location = 2
position = "under the table"
[nouns.204]
name = "INK"
short_descr = "Invisible ink"
location = 2
[nouns.205]
name = "PEBBLE"
short_descr = "A pebble."
location = 5

[creatures.300]
name = "GHOST"
short_descr = "Invisible ghost"
location = 2
[creatures.301]
name = "SPY"
short_descr = "  invisible "
location = 2
[creatures.302]
name = "CAT"
short_descr = "A cat."
location = 2
)";

// The ink and the spy are missing on purpose. A noun is hidden when its text merely begins with
// "Invisible", but the ghost is still listed: for a creature the word must be the whole text,
// whatever its case and outer blanks.
const std::string kHallLists =
    "  An open box.\n"
    "    A small key (in the box)\n"
    "  A table.\n"
    "  A coin (under the table)\n"
    "  Invisible ghost\n"
    "  A cat.\n";

// Every test gets a newly loaded game, so no room has been visited until the test calls Around.
struct Look : ::testing::Test {
  TestGame t;
  void SetUp() override { t.Load(kRooms); }
  std::string Around(const std::string& verb = "") {
    // The screen text keeps growing, so its old length is kept to return only what this call
    // wrote.
    std::size_t before = t.Screen().size();
    t.g.sentence.SentenceVerb = verb;
    // Without the reset, lines from repeated calls would add up to a page pause, and this game has
    // no scripted input to answer it.
    t.g.PageLineCount = 0;
    LookAround(t.g);
    return t.Screen().substr(before);
  }
};

TEST_F(Look, TheFirstArrivalIsDescribedInFull) {
  EXPECT_EQ(Around(), "A long hall.\n" + kHallLists);
  EXPECT_TRUE(t.g.FirstVisit);
  EXPECT_TRUE(t.g.world.RoomRec(2).visited);
  EXPECT_EQ(t.g.state.PreviousRoom, 2);
  // The heading takes 2 of the 9 lines although its text is not on the screen here.
  EXPECT_EQ(t.g.PageLineCount, 2 + 1 + 6);  // heading, description, lists
  // Nothing changed and nothing asked for: nothing is written.
  EXPECT_EQ(Around("WAIT"), "");
  EXPECT_EQ(Around("LOOK"), "A long hall.\n" + kHallLists);
}

TEST_F(Look, VerboseAndBriefArrivalsInAVisitedRoom) {
  Around();
  // Setting CurrentRoom by hand stands in for walking. Going to room 5 and back makes room 2
  // differ from PreviousRoom, so the next look counts as an arrival.
  t.g.state.CurrentRoom = 5;
  Around();
  t.g.state.CurrentRoom = 2;
  EXPECT_EQ(Around("WEST"), "A long hall.\n" + kHallLists);  // verbose: in full, no heading
  EXPECT_FALSE(t.g.FirstVisit);
  t.g.state.Verbose = false;
  t.g.state.CurrentRoom = 5;
  Around("EAST");
  t.g.state.CurrentRoom = 2;
  EXPECT_EQ(Around("WEST"), "<< Hall >>\n" + kHallLists);
  // A direction that leads nowhere: the heading and the lists again in brief mode...
  EXPECT_EQ(Around("NORTH"), "<< Hall >>\n" + kHallLists);
  // ...and nothing in verbose mode.
  t.g.state.Verbose = true;
  EXPECT_EQ(Around("NORTH"), "");
}

TEST_F(Look, TheTranscriptGetsTheRoomNameAsHeading) {
  t.g.out.ScriptOn = true;
  // The heading with its newline is 11 characters and the description 13, which gives 24. The
  // printer ends lines with two characters, hence 12 below.
  EXPECT_EQ(Around().substr(0, 24), "<< Hall >>\nA long hall.\n");
  EXPECT_EQ(t.printer.printed.substr(0, 12), "<< Hall >>\r\n");
  // The closing blank of each list line reaches the printer.
  EXPECT_NE(t.printer.printed.find("A table. \r\n"), std::string::npos);
}

TEST_F(Look, DarknessHasTwoMessagesAndTheRoomStillCountsAsSeen) {
  t.g.state.CurrentRoom = 3;
  EXPECT_EQ(Around(), "It is pitch black. You can see nothing, not even your hands.\n");
  EXPECT_TRUE(t.g.world.RoomRec(3).visited);
  t.g.state.CurrentRoom = 4;
  EXPECT_EQ(Around(), "For some reason, you can't see anything here.\n");
  EXPECT_TRUE(t.g.world.RoomRec(4).visited);
}

TEST_F(Look, ARoomWithoutItemsListsNoNouns) {
  // The pebble is in this room, yet the stored item count of 0 alone keeps it off the list, so
  // code that moves nouns must keep the counts right.
  t.g.state.CurrentRoom = 5;
  EXPECT_EQ(Around(), "Nothing here.\n");
}

TEST_F(Look, ExamineAnswers) {
  Game& g = t.g;
  Around();
  std::size_t before = t.Screen().size();
  g.sentence.SentenceNoun = "ALL";
  DoExamine(g, "ALL");
  g.sentence.SentenceNoun = "DOOR";
  // A door has no noun record, so its number is 0 and the answer comes from the room's locked_door
  // flag.
  g.sentence.NounNumber = 0;
  DoExamine(g, "DOOR");
  g.world.RoomRec(2).locked_door = true;
  DoExamine(g, "DOOR");
  g.sentence.SentenceNoun = "PEBBLE";
  g.sentence.NounNumber = 205;
  DoExamine(g, "pebble");
  g.sentence.SentenceNoun = "BOX";
  g.sentence.NounNumber = 200;
  DoExamine(g, "BOX");
  g.sentence.SentenceNoun = "CAT";
  g.sentence.NounNumber = 302;
  DoExamine(g, "CAT");
  // The sentence still carries number 302, so the cat is recognised but no longer found in the
  // room.
  g.world.CreatureRec(302).location = 3;
  DoExamine(g, "cat");
  EXPECT_EQ(t.Screen().substr(before),
            "Not everything at once! Pick one thing at a time!\n"
            "The doors here all look pretty much like doors.\n"
            "It looks like a solid, locked door.\n"
            "I see no pebble here.\n"
            "An open box.\n"
            "    A small key (in the box)\n"
            "A cat.\n"
            "The cat isn't here.\n");
}

}  // namespace
}  // namespace quorl
