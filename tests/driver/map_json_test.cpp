// The map and the words as the web page gets them: the same layout as the text window's, in
// JSON, and nothing with --classic.
#include "driver/map_json.hpp"

#include <gtest/gtest.h>

#include "support/sentences.hpp"
#include "support/test_game.hpp"
#include "world/exploring.hpp"

namespace quorl {
namespace {

using testing::Say;
using testing::StartPlaying;
using testing::TestGame;

// The quotation marks in the hall's name make the expected JSON show how they are escaped. The
// garden leads east to the shed, which the walk does not enter, so neither the shed nor the spade
// in it may turn up in the output.
const char* kGame = R"(
[game]
name = "JSON"
start_room = 2

[rooms.2]
name = "Hall \"East\""
room_descr = "A hall."
exits = { north = 3, up = 4 }

[rooms.3]
name = "Garden"
room_descr = "A garden."
exits = { east = 5 }

[rooms.4]
name = "Attic"
room_descr = "An attic."
exits = { down = 2 }

[rooms.5]
name = "Shed"
room_descr = "A shed."

[nouns.200]
name = "SPADE"
short_descr = "A spade."
location = 5
)";

TEST(MapJson, HoldsTheLayoutWithTheTextWindowsWords) {
  TestGame t;
  StartPlaying(t, kGame);
  NoteSurroundings(t.g);
  Say(t, "u");
  Say(t, "d");
  // Up has been taken by now and the next line takes north, so the hall ends with an empty
  // "unknown". The garden's way east is not listed, and it is not shown either.
  Say(t, "list exits");
  Say(t, "n");
  // The text is compared whole, so order counts: hall, attic, garden, as the walk first reached
  // them. The first sheet takes y 0 and 1 and the attic y 3, with a row between, hence the height
  // of 4.
  EXPECT_EQ(MapJson(t.g),
            "{\"width\":1,\"height\":4,\"sheets\":2,\"rooms\":["
            "{\"room\":2,\"name\":\"Hall \\\"East\\\"\",\"sheet\":0,\"x\":0,\"y\":1,"
            "\"current\":false,\"up\":true,\"down\":false,\"unknown\":[]},"
            "{\"room\":4,\"name\":\"Attic\",\"sheet\":1,\"x\":0,\"y\":3,"
            "\"current\":false,\"up\":false,\"down\":true,\"unknown\":[]},"
            "{\"room\":3,\"name\":\"Garden\",\"sheet\":0,\"x\":0,\"y\":0,"
            "\"current\":true,\"up\":false,\"down\":false,\"unknown\":[]}],"
            "\"links\":[{\"from\":2,\"to\":3,\"way\":\"north\",\"dx\":0,\"dy\":-1,"
            "\"oneWay\":false}],"
            "\"notes\":["
            "{\"kind\":\"up\",\"from\":2,\"way\":\"up\",\"to\":4,"
            "\"text\":\"Hall \\\"East\\\": up to Attic\"},"
            "{\"kind\":\"down\",\"from\":4,\"way\":\"down\",\"to\":2,"
            "\"text\":\"Attic: down to Hall \\\"East\\\"\"}]}");
  // The spade in the shed, unseen, is not among the words.
  std::string words = WordsJson(t.g);
  EXPECT_NE(words.find("\"EXAMINE\""), std::string::npos);
  EXPECT_EQ(words.find("SPADE"), std::string::npos);
  // With the extras off the layout keeps its keys, with zeros and empty lists.
  t.g.extras.on = false;
  EXPECT_EQ(MapJson(t.g),
            "{\"width\":0,\"height\":0,\"sheets\":0,\"rooms\":[],\"links\":[],\"notes\":[]}");
  EXPECT_EQ(WordsJson(t.g), "[]");
}

}  // namespace
}  // namespace quorl
