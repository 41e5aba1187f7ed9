// The game's words at hand: what a prefix completes to after a walk (only what the player has
// seen), and Tab in the line editor at the main prompt.
#include "parser/completion.hpp"

#include <gtest/gtest.h>

#include "parser/line_editor.hpp"
#include "support/sentences.hpp"
#include "support/test_game.hpp"
#include "world/exploring.hpp"

namespace quorl {
namespace {

using testing::Say;
using testing::StartPlaying;
using testing::TestGame;

// A lamp in the hall and an invisible lever; a ledger and a troll in the vault beyond; a verb
// of the game's own and a magic word.
const char* kGame = R"(
[game]
name = "WORDS"
start_room = 2

[verbs]
DUMMY_VERB1 = ["PRESS", "PROD"]
MAGIC_WORD = ["PLUGH"]

[rooms.2]
name = "Hall"
room_descr = "A hall."
exits = { north = 3 }

[rooms.3]
name = "Vault"
room_descr = "A vault."
exits = { south = 2 }

[nouns.200]
name = "LANTERN"
adjective = "BRASS"
short_descr = "A brass lantern."
synonyms = ["LANTERN", "LAMP"]
location = 2

[nouns.201]
name = "LEDGER"
short_descr = "A ledger."
location = 3

[nouns.202]
name = "LEVER"
short_descr = "INVISIBLE lever"
location = 2

[creatures.300]
name = "TROLL"
adjective = "UGLY"
short_descr = "An ugly troll."
location = 3
)";

struct CompletionCase {
  std::vector<std::string> walk;
  std::string prefix;
  std::vector<std::string> words;
};

TEST(Completions, OfferOnlyWordsThePlayerMayKnow) {
  const CompletionCase cases[] = {
      {{}, "la", {"LAMP", "LANTERN"}},  // the lamp's synonyms, not its name alone
      {{}, "LE", {"LEAVE"}},            // not the ledger, unseen, nor the invisible lever
      {{"n"}, "LE", {"LEAVE", "LEDGER"}},
      {{}, "BR", {"BRASS", "BRIEF"}},
      {{}, "UG", {}},
      {{"n", "s"}, "UG", {"UGLY"}},  // seen once is seen
      {{}, "PR", {"PRESS", "PROD"}},
      {{}, "PL", {"PLACE", "PLAY"}},  // never the magic word
      {{}, "NORTHE", {"NORTHEAST"}},
      {{}, "EXAMINE", {}},
      {{}, "", {}},
      {{}, "ch", {"CHECK"}},  // CHANGE_LOCATIONS is no word to type
  };
  for (const CompletionCase& c : cases) {
    SCOPED_TRACE(c.prefix);
    TestGame t;
    StartPlaying(t, kGame);
    NoteSurroundings(t.g);
    for (const std::string& line : c.walk) Say(t, line);
    EXPECT_EQ(Completions(t.g, c.prefix), c.words);
  }
}

struct Typed {
  std::string keys;
  bool main_prompt;
  bool extras;
  bool upper_echo;
  std::string line;
  std::string screen;
};

TEST(Completions, TabAtTheMainPrompt) {
  const Typed cases[] = {
      {"exa\tlam\t", true, true, true, "EXAMINE LAMP ", "EXAMINE LAMP \n"},
      {"exa\t", true, true, false, "EXAMINE ", "examine \n"},
      {"EXA\t", true, true, false, "EXAMINE ", "EXAMINE \n"},
      // Several words: the first Tab has nothing to add, the second lists them.
      {"get la\t\t", true, true, true, "GET LA", "GET LA\nLAMP  LANTERN\nWhat Now? GET LA\n"},
      {"get lan\t", true, true, true, "GET LANTERN ", "GET LANTERN \n"},
      {"zz\t", true, true, true, "ZZ", "ZZ\n"},
      // With --classic, at another prompt and in a "/" line, Tab is a character as before.
      {"la\t", true, false, true, "LA\t", "LA\xE2\x97\x8B\n"},
      {"la\t", false, true, true, "LA\t", "LA\xE2\x97\x8B\n"},
      {"/ma\t", true, true, true, "/MA\t", "/ma\xE2\x97\x8B\n"},
  };
  for (const Typed& c : cases) {
    SCOPED_TRACE(c.keys);
    TestGame t(c.keys + "\n");
    StartPlaying(t, kGame);
    NoteSurroundings(t.g);
    std::size_t before = t.Screen().size();
    t.g.FunctionKeysActive = c.main_prompt;
    t.g.extras.on = c.extras;
    t.g.EchoUpperCase = c.upper_echo;
    CommandLine read = ReadCommandLine(t.g, t.g.session.history);
    EXPECT_EQ(read.line, c.line);
    EXPECT_EQ(t.Screen().substr(before), c.screen);
  }
}

}  // namespace
}  // namespace quorl
