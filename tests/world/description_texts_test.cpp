// Description texts: unscrambling, the #VAR, #CTR and $ markers, the fallback lines and the
// paging of long blocks.
#include "world/description_texts.hpp"

#include <gtest/gtest.h>

#include "format/scramble.hpp"
#include "support/test_game.hpp"

namespace quorl {
namespace {

using testing::TestGame;

// A character moves up by its position, counted from 1, and a blank stays but still counts: H
// moves 1 to I, i moves 2 to k, the blank is position 3, and t moves 4 to x.
TEST(Scramble, BlanksStayAndOtherCharactersMoveByTheirPosition) {
  EXPECT_EQ(Unscramble("Ik xmkym"), "Hi there");
  EXPECT_EQ(Scramble("Hi there"), "Ik xmkym");
  // 0xFF + 1 and 0xFE + 2 both give 256, which wraps to 0.
  std::string high = "\xFF\xFE";
  EXPECT_EQ(Scramble(high), std::string("\x00\x00", 2));  // wraps modulo 256
  EXPECT_EQ(Unscramble(Scramble(high)), high);
  // 0xDB is 219, and at position 69 it would become 288, which wraps to 32, the blank. Unscramble
  // leaves blanks alone, so the character could not come back.
  EXPECT_EQ(UnstorablePosition(std::string(68, 'x') + "\xDB"), 69u);
  EXPECT_FALSE(UnstorablePosition("plain text").has_value());
}

TEST(Markers, SubstituteVariablesCountersAndWords) {
  TestGame t;
  t.Load(R"(
[game]
start_room = 2
[rooms.2]
name = "Hall"
[nouns.200]
name = "LANTERN"
adjective = "BRASS"
location = 2
)");
  Game& g = t.g;
  g.state.Variables[3] = -7;
  g.state.Variables[25] = 99;
  g.state.Counters[12] = 40;
  // The spelling of the marker decides the case that comes out, not the case stored here. No
  // adjective is set: brass comes from the noun's record.
  g.sentence.SentenceNoun = "LANTERN";
  g.sentence.TypedVerb = "pick up";
  g.sentence.SentencePrep = "WITH";
  g.sentence.SentenceObject = "KEY";
  g.sentence.AddresseeName = "TROLL";
  // Unknown markers stay in the text, but the two kinds differ in what follows them. #VARx# does
  // not stop the #VAR3# after it, while $FOO$ leaves the later $NOUN$ unchanged too. In the $5
  // line the first two dollar signs enclose "5 or a ", which is no known word.
  struct Case {
    std::string in, out;
  } cases[] = {
      {"You have #VAR3# coins.", "You have -7 coins."},
      {"#VAR25# and #CTR12#", "99 and 40"},
      {"Counter #CTR12#, again #CTR12#.", "Counter 40, again 40."},
      {"#VAR3#, and a bare #VAR# too", "-7, and a bare -7 too"},
      {"end #VAR", "end #VAR"},
      {"#VARx# stays, #VAR3# goes", "#VARx# stays, -7 goes"},
      {"#VAR26# is past the table", "#VAR26# is past the table"},
      {"#VAR123# stays", "#VAR123# stays"},
      {"Coins: #VAR3#", "Coins: -7"},  // a one-digit marker ends the line
      {"Ticks: #CTR12#", "Ticks: 40"},
      {"The $Noun$ ($NOUN$, $noun$)", "The Lantern (LANTERN, lantern)"},
      {"You $verb$ the $adjective$ $noun$ $preposition$ the $object$.",
       "You pick up the brass lantern with the key."},
      {"$Verb$ it, $name$!", "Pick up it, troll!"},
      {"$FOO$ and $NOUN$", "$FOO$ and $NOUN$"},
      {"It costs $5 or a $NOUN$", "It costs $5 or a $NOUN$"},
      {"only one $ here", "only one $ here"},
  };
  for (const Case& c : cases) {
    std::string line = c.in;
    SubstituteMarkers(g, line);
    EXPECT_EQ(line, c.out) << c.in;
  }
}

// Location 200 puts the key inside the open box. The stone and the cat have a short description
// and no longer text, as the fallback cases need.
const char* kTexts = R"(
[game]
start_room = 2
[messages]
1 = """
one
two
"""
[rooms.2]
name = "Hall"
[nouns.200]
name = "BOX"
short_descr = "A box."
location = 2
open = true
noun_descr = "A stout box."
[nouns.201]
name = "KEY"
short_descr = "A small key"
location = 200
[nouns.202]
name = "STONE"
short_descr = "A stone."
location = 2
[creatures.300]
name = "CAT"
short_descr = "A cat."
location = 2
)";

TEST(ShowText, WritesTheBlockOrItsFallbackLine) {
  TestGame t;
  t.Load(kTexts);
  Game& g = t.g;
  ShowText(g, "MESSAGE", 1);
  ShowText(g, "NOUN_DESCR", 202);  // no block: the short description
  ShowText(g, "CREATURE_DESCR", 300);
  ShowText(g, "MESSAGE", 2);  // no block, no thing
  ShowText(g, "NOSUCHKIND", 1);
  ShowText(g, "MESSAGE", 251);
  EXPECT_EQ(t.Screen(),
            "one\ntwo\nA stone.\nA cat.\nSorry, I can't describe that.\n"
            "Sorry, I can't describe that.\nSorry, I can't describe that.\n");
  // Seven lines are on the screen, but the count is 2, the lines of message 1: the fallback lines
  // leave it alone.
  EXPECT_EQ(g.PageLineCount, 2);
}

TEST(ShowText, AnOpenNounListsItsContentsAfterItsText) {
  TestGame t;
  t.Load(kTexts);
  ShowText(t.g, "NOUN_DESCR", 200);
  EXPECT_EQ(t.Screen(), "A stout box.\n    A small key (in the box)\n");
}

TEST(ShowText, AMissingFirstLineIsNoTextAndACountOfZeroWritesNothing) {
  TestGame t;
  t.Load(kTexts);
  Game& g = t.g;
  // A reference holds the first line and the number of lines. {0, 3} has no first line and gets
  // the fallback; {1, 0} has one but no lines to write.
  g.world.refs.At(TextKind::Message, 5) = {0, 3};
  g.world.refs.At(TextKind::Message, 6) = {1, 0};
  ShowText(g, "MESSAGE", 5);
  ShowText(g, "MESSAGE", 6);
  EXPECT_EQ(t.Screen(), "Sorry, I can't describe that.\n");
}

TEST(ShowText, ALongBlockPausesAfterTwentyOneLines) {
  std::string block;
  for (int i = 1; i <= 25; ++i) block += "line " + std::to_string(i) + "\n";
  // The scripted line end answers the pause.
  TestGame t("\n");
  t.Load("[game]\nstart_room = 2\n[messages]\n1 = \"\"\"\n" + block +
         "\"\"\"\n[rooms.2]\nname = \"Hall\"\n");
  ShowText(t.g, "MESSAGE", 1);
  std::string screen = t.Screen();
  EXPECT_NE(
      screen.find("line 21\n\n                    -- Hit <RETURN> to continue --\n\nline 22\n"),
      std::string::npos)
      << screen;
  // The count starts again after the pause: 25 lines less the 21 before it leave 4.
  EXPECT_EQ(t.g.PageLineCount, 4);
}

}  // namespace
}  // namespace quorl
