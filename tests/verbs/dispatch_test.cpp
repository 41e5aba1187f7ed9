// The dispatcher's table, tested on the sentence words directly.
#include "verbs/dispatch.hpp"

#include <gtest/gtest.h>

#include "support/test_game.hpp"

namespace quorl {
namespace {

using testing::TestGame;

// Hands verb and noun straight to the dispatcher, without a typed sentence or a parser, and
// compares what reaches the screen. This reaches pairs such as an empty verb with a noun. Each
// case loads its own game, so no turn or text carries over.
const char* kGame = R"(
[game]
start_room = 2
[rooms.2]
name = "Hall"
exits = { north = 3 }
[rooms.3]
name = "Attic"
light = 2
[nouns.200]
name = "LAMP"
location = 2
)";

TEST(DispatchVerb, WordsTheParserLetsThrough) {
  struct Case {
    const char* verb;
    const char* noun;
    const char* reply;
  } cases[] = {
      {"SHOW", "SCORE", "You have seen 0 locations (out of 2), in 0 turns.\n"},
      {"LIST", "EXITS", "Obvious directions: north \n"},
      {"SHOW", "LAMP", "Sorry, you can't do that....\n"},
      {"DUMMY_VERB7", "LAMP", "Sorry, you can't do that....\n"},
      {"DUMMY_VERB7", "", "You need to specify a noun!\n"},
      {"", "", "You need to specify a noun!\n"},  // the rows are tried from the top
      {"", "LAMP", ""},
      {"VERBOSE", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.verb) + " " + c.noun);
    TestGame t;
    t.Load(kGame);
    DispatchVerb(t.g, c.verb, c.noun, "", "");
    // Only the start of the screen is compared, so a reply may go on after the expected words.
    EXPECT_EQ(t.Screen().substr(0, std::string(c.reply).size()), c.reply)
        << c.verb << " " << c.noun;
    // An empty text is the start of any screen, so silence needs this check of its own.
    if (std::string(c.reply).empty()) {
      EXPECT_EQ(t.Screen(), "");
    }
  }
}

TEST(DispatchVerb, ExamineNeedsLight) {
  TestGame t;
  t.Load(kGame);
  t.g.state.CurrentRoom = 3;
  // The lamp is in room 2, yet the reply speaks of seeing: light is tested before presence.
  DispatchVerb(t.g, "EXAMINE", "LAMP", "", "");
  EXPECT_EQ(t.Screen(), "For some reason, you can't see or examine anything here.\n");
}

}  // namespace
}  // namespace quorl
