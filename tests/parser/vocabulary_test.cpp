// The vocabulary: the verb table, the word lists and the verb normalisation.
#include "parser/vocabulary.hpp"

#include <gtest/gtest.h>

#include "format/verb_names.hpp"
#include "parser/analysis.hpp"
#include "support/test_game.hpp"

namespace quorl {
namespace {

using testing::TestGame;

// Checks the fixed verb table and then follows typed sentences through SplitWords and
// NormaliseVerb. SplitWords must come first, since NormaliseVerb rewrites the word list in place,
// returns whether it found a verb and leaves the player's wording in the game's TypedVerb. The
// outcome also depends on game state: the current room, whether play has started and the previous
// verb. Most of the tests load kGame, whose overlapping word lists show which one takes
// precedence.
TEST(VerbTable, SpareVerbsAreInterleaved) {
  const auto& names = VerbNames();
  EXPECT_EQ(names[0], "ANY");
  EXPECT_EQ(names[5], "SOUTHEAST");
  EXPECT_EQ(names[13], "SPECIAL");
  EXPECT_EQ(names[33], "GET");
  EXPECT_EQ(names[55], "MAGIC_WORD");
  EXPECT_EQ(names[56], "DUMMY_VERB1");
  EXPECT_EQ(names[57], "DUMMY_VERB26");
  EXPECT_EQ(names[58], "DUMMY_VERB2");
  EXPECT_EQ(names[59], "DUMMY_VERB27");
  EXPECT_EQ(names[104], "DUMMY_VERB25");
  EXPECT_EQ(names[105], "DUMMY_VERB50");
  for (const std::string& n : names) EXPECT_NE(n, "none");
  // An unknown word also gives index 0, the index of ANY, so 0 alone does not tell the two apart.
  EXPECT_EQ(VerbIndex("GET"), 33);
  EXPECT_EQ(VerbIndex("FROBNICATE"), 0);
  EXPECT_TRUE(IsVerb("ANY"));
  EXPECT_TRUE(IsVerb("VERB"));
  EXPECT_FALSE(IsVerb("GO"));
  EXPECT_TRUE(IsDirectionWord("SPECIAL"));
  EXPECT_FALSE(IsDirectionWord("LOOK"));
}

// The overlaps are deliberate test data: CHUCK belongs to both DROP and THROW, and GRAB to both
// GET and the own verb of room 2. Room 3 has no verb of its own.
const char* kGame = R"(
[game]
start_room = 2
[verbs]
GET = ["GRAB"]
DROP = ["CHUCK"]
THROW = ["CHUCK"]
MAGIC_WORD = ["XYZZY"]
[rooms.2]
name = "Hall"
local_verb = "DUMMY_VERB3"
local_verb_words = ["CLIMB", "GRAB"]
[rooms.3]
name = "Yard"
[nouns.200]
name = "LAMP"
synonyms = ["LAMP", "LANTERN"]
)";

// One row of the table below. A typed value of a single blank goes with a sentence in which no
// verb is found.
struct Normalised {
  const char* sentence;
  const char* words;  // the words after normalisation, joined by blanks
  const char* typed;
  bool verb;
};

// Word lists count from 1 and count is the last valid index, so the loop includes it. An empty
// list gives an empty string.
std::string Joined(const WordList& list) {
  std::string s;
  for (int k = 1; k <= list.count; ++k) s += (k > 1 ? " " : "") + list[k];
  return s;
}

// The rewritten verb and TypedVerb differ on purpose: PICK UP LAMP becomes GET LAMP but keeps
// "pick up". A phrase must stand together, so PICK THE LAMP UP loses only THE and counts as having
// no verb.
TEST(NormaliseVerb, AbbreviationsPhrasesAndSynonyms) {
  const Normalised cases[] = {
      {"L", "LOOK", "look", true},
      {"N", "NORTH", "north", true},
      {"X", "X", " ", false},
      {"EX LAMP", "EXAMINE LAMP", "examine", true},
      {"EXT LAMP", "EXTINGUISH LAMP", "extinguish", true},
      {"LEAVE", "EXIT", "exit", true},
      {"PICK UP LAMP", "GET LAMP", "pick up", true},
      {"PICK THE LAMP UP", "PICK LAMP UP", " ", false},
      {"TAKE OFF CLOAK", "REMOVE CLOAK", "take off", true},
      {"TAKE CLOAK", "GET CLOAK", "take", true},
      {"KILL TROLL", "ATTACK TROLL", "kill", true},
      {"LOOK IN BOX", "EXAMINE BOX", "look at", true},
      {"L AT BOX", "EXAMINE BOX", "look at", true},
      {"GO IN", "ENTER", "go into", true},
      {"GO NORTH", "GO NORTH", " ", false},
      {"TALK TO DWARF", "TELL DWARF", "talk to", true},
      {"PUT DOWN LAMP", "DROP LAMP", "put down", true},
      {"PUT ON HAT", "WEAR HAT", "put on", true},
      {"PUT OUT FIRE", "EXTINGUISH FIRE", "put out", true},
      {"PLACE LAMP IN BOX", "PUT LAMP IN BOX", "place", true},
      {"SHUT DOOR", "CLOSE DOOR", "shut", true},
      {"TOUCH LAMP", "PUSH LAMP", "touch", true},
      {"ANY", "ANY", "any", true},
      {"CHANGE_LOCATION", "CHANGE_LOCATIONS", "change_locations", true},
      // The game's synonyms: the highest matching verb wins; TAKE has become GET first.
      {"CHUCK LAMP", "DROP LAMP", "chuck", true},
      {"GRAB LAMP", "GET LAMP", "grab", true},
      {"XYZZY", "MAGIC_WORD", "xyzzy", true},
  };
  for (const Normalised& c : cases) {
    // A fresh game for each row keeps TypedVerb and the other state of one sentence out of the
    // next.
    TestGame t;
    t.Load(kGame);
    // With no room verb here, GRAB can only resolve through the game's own list, to GET.
    t.g.state.CurrentRoom = 3;
    WordList list = SplitWords(t.g, c.sentence);
    bool verb = NormaliseVerb(t.g, list);
    EXPECT_EQ(Joined(list), c.words) << c.sentence;
    EXPECT_EQ(t.g.sentence.TypedVerb, c.typed) << c.sentence;
    EXPECT_EQ(verb, c.verb) << c.sentence;
  }
}

// The built-in step turns TAKE and PICK UP into GET before the game's synonyms are searched, so
// all three sentences end at DUMMY_VERB5. TypedVerb then holds the synonym that matched, "get",
// and not the words typed.
TEST(NormaliseVerb, ASynonymLineThatListsGetCatchesTakeToo) {
  TestGame t;
  t.Load("[game]\nstart_room = 2\n[verbs]\nDUMMY_VERB5 = [\"GET\"]\n[rooms.2]\nname = \"Hall\"\n");
  for (const char* sentence : {"TAKE LAMP", "GET LAMP", "PICK UP LAMP"}) {
    WordList list = SplitWords(t.g, sentence);
    EXPECT_TRUE(NormaliseVerb(t.g, list));
    EXPECT_EQ(list[1], "DUMMY_VERB5") << sentence;
    EXPECT_EQ(t.g.sentence.TypedVerb, "get") << sentence;
  }
}

TEST(NormaliseVerb, TheRoomsOwnVerbOnlyInThatRoomOncePlayStarted) {
  TestGame t;
  t.Load(kGame);
  WordList list = SplitWords(t.g, "CLIMB TREE");
  EXPECT_FALSE(NormaliseVerb(t.g, list));  // not yet started
  t.g.state.PlayStarted = true;
  // The sentence is split again before each call, because the earlier call may have changed the
  // list.
  list = SplitWords(t.g, "CLIMB TREE");
  EXPECT_TRUE(NormaliseVerb(t.g, list));
  EXPECT_EQ(list[1], "DUMMY_VERB3");
  EXPECT_EQ(t.g.sentence.TypedVerb, "climb");
  list = SplitWords(t.g, "GRAB LAMP");  // overrides the game's synonym here
  NormaliseVerb(t.g, list);
  EXPECT_EQ(list[1], "DUMMY_VERB3");
  t.g.state.CurrentRoom = 3;
  list = SplitWords(t.g, "CLIMB TREE");
  EXPECT_FALSE(NormaliseVerb(t.g, list));
  // LANTERN is a noun, so the result stays false although TypedVerb is filled from PreviousVerb.
  // Only the return value tells whether the sentence had a verb.
  t.g.turn.PreviousVerb = "GET";
  list = SplitWords(t.g, "LANTERN");
  EXPECT_FALSE(NormaliseVerb(t.g, list));
  EXPECT_EQ(t.g.sentence.TypedVerb, "get");  // a part without a verb borrows the one before
}

// Nouns match whole words, so LAMPS fails beside LAMP. Numbers count as nouns, leading zeros
// included, but 99999 is refused, as is a mix such as 5TH. ALL and DOOR pass without being listed
// in kGame.
TEST(Words, NounWordsNumbersAndSpecialWords) {
  TestGame t;
  t.Load(kGame);
  EXPECT_TRUE(IsNounWord(t.g, "LANTERN"));
  EXPECT_FALSE(IsNounWord(t.g, "LAMPS"));
  EXPECT_TRUE(IsNounWord(t.g, "007"));
  EXPECT_TRUE(IsNounWord(t.g, "12"));
  EXPECT_FALSE(IsNounWord(t.g, "99999"));
  EXPECT_TRUE(IsNounWord(t.g, "ALL"));
  EXPECT_TRUE(IsNounWord(t.g, "DOOR"));
  EXPECT_FALSE(IsNounWord(t.g, "5TH"));
  EXPECT_TRUE(IsPreposition("THRU"));
  EXPECT_FALSE(IsPreposition("OF"));
  EXPECT_TRUE(NeedsPrepObject("PUT"));
  EXPECT_TRUE(IsNoiseWord("PLEASE"));
}

}  // namespace
}  // namespace quorl
