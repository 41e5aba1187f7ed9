// The loader's word index answers as the records do: the things that answer to a word and
// the verb slot of a game synonym, for words of every kind.
#include "world/word_index.hpp"

#include <gtest/gtest.h>

#include "support/test_game.hpp"
#include "text/text.hpp"
#include "world/location.hpp"

namespace quorl {
namespace {

using testing::TestGame;

// Synonym lines written as strings, so that their blanks are exactly as the records hold
// them: a first word without a blank before it, a last one without a blank after it, a
// word listed twice, names that are shared, a name with a blank in it.
const char* kWords = R"(
[game]
start_room = 2
[verbs]
GET = " GRAB SNATCH "
LOOK = "GAZE  GRAB "
DUMMY_VERB1 = " GAZE POUR"
[rooms.2]
name = "Hall"
[nouns.200]
name = "LAMP"
synonyms = "LAMP LANTERN  TORCH "
[nouns.201]
name = "LAMP"
[nouns.202]
name = "BIG BOX"
[nouns.203]
name = "CASE"
synonyms = " CASE BOX BOX "
has_synonyms = true
[nouns.204]
name = "HIDDEN"
synonyms = " CLOAK "
has_synonyms = false
[creatures.300]
name = "TROLL"
synonyms = " TROLL BOX "
[creatures.301]
name = "LAMP"
)";

TEST(WordIndex, AnswersAsTheRecordsDo) {
  TestGame t;
  t.Load(kWords);
  const Game& g = t.g;
  ASSERT_TRUE(g.world.words.Built());
  for (const char* word : {"LAMP", "LANTERN", "TORCH", "BOX", "BIG", "CASE", "CLOAK", "HIDDEN",
                           "TROLL", "NOTHING", "lamp", "AMP", "LAN"}) {
    std::vector<int16_t> expected;
    for (int n = kFirstNoun; n <= g.world.LastNoun; ++n)
      if (AnswersTo(g, n, word)) expected.push_back(static_cast<int16_t>(n));
    for (int c = kFirstCreature; c <= g.world.LastCreature; ++c)
      if (AnswersTo(g, c, word)) expected.push_back(static_cast<int16_t>(c));
    auto indexed = g.world.words.ThingsAnswering(word);
    ASSERT_TRUE(indexed.has_value()) << word;
    EXPECT_EQ(std::vector<int16_t>(indexed->begin(), indexed->end()), expected) << word;
  }
  // The index holds whole words; a word with a blank, or none, is left to the records.
  EXPECT_FALSE(g.world.words.ThingsAnswering("BIG BOX").has_value());
  EXPECT_FALSE(g.world.words.ThingsAnswering("").has_value());
  std::vector<int16_t> scratch;
  auto big_box = ThingsAnswering(g, "BIG BOX", scratch);
  EXPECT_EQ(std::vector<int16_t>(big_box.begin(), big_box.end()), std::vector<int16_t>{202});
}

TEST(WordIndex, TheHighestVerbSlotWins) {
  TestGame t;
  t.Load(kWords);
  const Game& g = t.g;
  for (const char* word : {"GRAB", "SNATCH", "GAZE", "POUR", "GET", "NONE", "none"}) {
    int expected = 0;
    for (int i = 1; i < kVerbSlots; ++i)
      if (InWordList(word, g.world.VerbSynonyms[static_cast<std::size_t>(i)])) expected = i;
    EXPECT_EQ(g.world.words.VerbSlotOf(word), expected) << word;
  }
  EXPECT_FALSE(g.world.words.VerbSlotOf("").has_value());
}

TEST(InWordList, NeedsABlankOnBothSides) {
  struct Case {
    const char* word;
    const char* list;
    bool in;
  };
  for (const Case& c :
       {Case{"LAMP", " LAMP ", true}, Case{"LAMP", "LAMP ", false}, Case{"LAMP", " LAMP", false},
        Case{"AMP", " LAMP ", false}, Case{"LAMP", " LAMPS LAMP ", true}, Case{"", "A  B", true},
        Case{"", " A B ", false}, Case{"A", "", false}}) {
    EXPECT_EQ(InWordList(c.word, c.list), c.in) << c.word << " in \"" << c.list << "\"";
  }
}

}  // namespace
}  // namespace quorl
