// The game's autosave: the game put back exactly, its undo levels behind it, the sections of
// other parts carried; and an autosave that is wrong inside refused with the game unchanged.
#include "world/autosave.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>

#include "driver/slash_commands.hpp"
#include "support/same_state.hpp"
#include "support/sentences.hpp"
#include "support/test_game.hpp"
#include "support/worlds.hpp"
#include "text/text.hpp"
#include "world/saved_game.hpp"

namespace quorl {
namespace {

using testing::SameState;
using testing::StartPlaying;
using testing::TestGame;
using testing::Type;

// A hall with a lamp and a box, a garden; a question, a die and a counter.
const std::string kGame = std::string(R"(
[game]
name = "KEPT"
start_room = 2

[questions.1]
question = "Password? "
answer = "SWORDFISH"

[verbs]
DUMMY_VERB1 = ["ROLL"]
DUMMY_VERB2 = ["ASKME"]

[messages]
1 = "One."
2 = "Two."
3 = "Three."
)") + testing::kHallAndGarden +
                          R"(
[nouns.200]
name = "LAMP"
short_descr = "A lamp."
location = 2
movable = true

[nouns.201]
name = "BOX"
short_descr = "A box."
location = 2
closable = true
movable = true

[[commands]]
verb = "DUMMY_VERB1"
tokens = "RANDOM_MESSAGE 1 3 START_COUNTER 4 DONE"

[[commands]]
verb = "DUMMY_VERB2"
tokens = "ASK_QUESTION 1 DONE"
)";

// The rolls draw random numbers and start counter 4, and askme uses up the "swordfish" line that
// Kept scripts as input, so this list must keep one askme for that line.
const char* kLines[] = {"get lamp", "roll",    "north", "put lamp in box", "roll", "askme",
                        "south",    "get box", "roll"};

// A played game together with its autosave. The game stays alive beside the bytes, so that a test
// can go on playing it and compare it with one resumed from them.
struct Kept {
  Kept() : t("swordfish\n") {
    StartPlaying(t, kGame);
    for (const char* line : kLines) Type(t, line);
    // The summary, the transcript and the carried sections are handed in by the caller, and
    // ResumeAutosave must give them back unchanged.
    AutosaveExtras extras;
    extras.summary = "move 9, Hall";
    extras.transcript = "What Now? GET LAMP\n";
    extras.carried = {{"map", std::string("\x02\x03", 2)}};
    bytes = MakeAutosave(t.g, t.g.session.undo, "fp", extras);
  }
  TestGame t;
  std::string bytes;
};

TEST(Autosave, PutsTheGameBackExactlyWithItsUndoLevels) {
  Kept kept;
  TestGame again;
  // Loaded but not played: what the moves changed must come from the bytes alone.
  again.Load(kGame);
  Resumed r = ResumeAutosave(again.g, again.g.session.undo, kept.bytes, "fp");
  ASSERT_EQ(r.problem, "");
  EXPECT_TRUE(SameState(TakeSnapshot(again.g), TakeSnapshot(kept.t.g)));
  EXPECT_EQ(r.extras.summary, "move 9, Hall");
  EXPECT_EQ(r.extras.transcript, "What Now? GET LAMP\n");
  ASSERT_EQ(r.extras.carried.size(), 1u);
  EXPECT_EQ(r.extras.carried[0].name, "map");
  EXPECT_EQ(r.extras.carried[0].bytes, std::string("\x02\x03", 2));
  // Going back past the autosave, and the same random numbers afterwards.
  for (int levels : {1, 3, 9}) {
    // Levels from before the autosave can reach the resumed game only through its bytes. Both
    // games get the same line; first the replies and then the states are compared.
    EXPECT_EQ(Type(again, "/undo " + std::to_string(levels)),
              Type(kept.t, "/undo " + std::to_string(levels)));
    EXPECT_TRUE(SameState(TakeSnapshot(again.g), TakeSnapshot(kept.t.g))) << levels;
    // A roll picks one of three messages, so equal replies alone could be chance; the comparison
    // of the states after it backs them up. The roll also changes both games before the next round
    // of undoing.
    EXPECT_EQ(Type(again, "roll"), Type(kept.t, "roll"));
    EXPECT_TRUE(SameState(TakeSnapshot(again.g), TakeSnapshot(kept.t.g))) << levels;
  }
}

TEST(Autosave, TellsWhatItIsWithoutTakingIt) {
  Kept kept;
  AutosaveLook look = LookAtAutosave(kept.t.g, kept.bytes, "fp");
  EXPECT_EQ(look.problem, "");
  EXPECT_EQ(look.summary, "move 9, Hall");
  // The same bytes are stale once the last argument differs from the one given to MakeAutosave.
  // Bytes that are no autosave are not called stale, which keeps the two answers apart.
  EXPECT_TRUE(LookAtAutosave(kept.t.g, kept.bytes, "other").stale);
  EXPECT_FALSE(LookAtAutosave(kept.t.g, "nonsense", "fp").stale);
}

// The kept game with one section replaced (or taken out).
std::string WithSection(const std::string& bytes, const std::string& name,
                        const std::function<void(std::string&)>& change) {
  // Unpacking, changing one section and packing again gives bytes whose outer form is whole, so a
  // refusal must come from what the section holds and not from the packing.
  UnpackedAutosave u = UnpackAutosave(bytes);
  std::vector<AutosaveSection> sections;
  // The loop variable is a copy, so the change can write into it without touching the unpacked
  // autosave.
  for (AutosaveSection s : u.sections) {
    if (s.name == name) {
      change(s.bytes);
      // The word gone in angle brackets is a sign from the change, not content: the section is
      // left out of the new bytes.
      if (s.bytes == "<gone>") continue;
    }
    sections.push_back(s);
  }
  return PackAutosave(sections);
}

TEST(Autosave, RefusesAWrongInsideAndLeavesTheGameAsItWas) {
  Kept kept;
  // The values section is changed at byte offsets of GameValues. Writing 2 at flags + 3 makes a
  // yes/no byte that is neither 0 nor 1. Writing 77 at room sets one byte of CurrentRoom, so the
  // message names 77 only if that is the lowest byte and the rest of the number is zero.
  std::size_t flags = offsetof(GameValues, Flags);
  std::size_t room = offsetof(GameValues, CurrentRoom);
  struct Case {
    const char* section;
    std::function<void(std::string&)> change;
    const char* problem;
  };
  // A lost game section has its own message, while a lost undo section is reported as a missing
  // section. ELSE overwrites the four letters of KEPT at the start of the saved section, and that
  // name turns up again in the message.
  const Case cases[] = {
      {"game", [](std::string& b) { b = "KEPT\nother"; },
       "it belongs to another game, or to other files of this one"},
      {"game", [](std::string& b) { b = "<gone>"; }, "it is damaged (it names no game)"},
      {"layout", [](std::string& b) { b += "0"; }, "it was made by another version of quorl"},
      {"values", [](std::string& b) { b.pop_back(); }, "it is damaged (its values are cut)"},
      {"values", [&](std::string& b) { b[flags + 3] = 2; },
       "it is damaged (a yes/no value is neither)"},
      {"values", [&](std::string& b) { b[room] = 77; },
       "it is damaged (the current room 77 is no room)"},
      {"texts", [](std::string& b) { b += "x"; }, "it is damaged (its texts are cut)"},
      {"records", [](std::string& b) { b.pop_back(); }, "it is damaged (its records are cut)"},
      {"random", [](std::string& b) { b[11] = '\x7f'; },
       "it is damaged (its random numbers are wrong)"},
      {"undo", [](std::string& b) { b.pop_back(); }, "it is damaged (its undo levels are cut)"},
      {"undo", [](std::string& b) { b[0] = '\x7f'; }, "it is damaged (its undo levels are cut)"},
      {"saved", [](std::string& b) { b.replace(0, 4, "ELSE"); },
       "it is damaged (its saved game: Saved from game \"ELSE.DAT\" - can't restore)"},
      {"undo", [](std::string& b) { b = "<gone>"; },
       "it is damaged (a section of the game is missing)"},
  };
  for (const Case& c : cases) {
    // Each case gets a new game, so that nothing left behind by one refusal can affect the next.
    TestGame fresh;
    fresh.Load(kGame);
    Snapshot before = TakeSnapshot(fresh.g);
    Resumed r = ResumeAutosave(fresh.g, fresh.g.session.undo,
                               WithSection(kept.bytes, c.section, c.change), "fp");
    EXPECT_EQ(r.problem, c.problem) << c.section;
    EXPECT_TRUE(SameState(TakeSnapshot(fresh.g), before)) << c.problem;
    EXPECT_EQ(fresh.g.session.undo.UndoLevels(), 0u) << c.problem;
  }
}

TEST(Autosave, AnUndoLevelThatLeadsNowhereIsRefused) {
  Kept kept;
  // The newest level's record of the lamp put at a place that is nothing.
  std::vector<UndoHistory::Image> images = kept.t.g.session.undo.UndoImages(kept.t.g, 200);
  ASSERT_FALSE(images.empty());
  TestGame fresh;
  fresh.Load(kGame);
  Snapshot before = TakeSnapshot(fresh.g);
  // The change is made to a copy, because the second half of the test needs the good images again.
  auto bad = images;
  // Records are numbered from the start of their table, so noun 200 is number 0. The copied record
  // is good until its location becomes 12345, which leaves that one field for StateProblem to
  // find.
  std::get<KeptRecords<Noun>>(bad.back().records).push_back({0, fresh.g.world.NounRec(200)});
  std::get<KeptRecords<Noun>>(bad.back().records).back().record.location = 12345;
  bool taken = fresh.g.session.undo.PutUndoImages(fresh.g, bad,
                                                  [](const Game& at) { return !StateProblem(at); });
  EXPECT_FALSE(taken);
  EXPECT_EQ(fresh.g.session.undo.UndoLevels(), 0u);
  EXPECT_TRUE(SameState(TakeSnapshot(fresh.g), before));
  auto outside = images;
  // Room number 500 lies outside the table. The check passed in here agrees to everything, so the
  // refusal must come from PutUndoImages itself.
  std::get<KeptRecords<Room>>(outside.back().records).push_back({500, Room{}});
  EXPECT_FALSE(
      fresh.g.session.undo.PutUndoImages(fresh.g, outside, [](const Game&) { return true; }));
}

}  // namespace
}  // namespace quorl
