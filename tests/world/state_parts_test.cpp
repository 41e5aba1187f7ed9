// The parts of the state, walked from their one declaration: a change of any part is taken
// back by /undo and brought again by /redo, kept by the autosave, and named by the state dump.
// A part of a new kind does not compile here until it is given a change of its own.
#include "world/state_parts.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/same_state.hpp"
#include "support/sentences.hpp"
#include "support/test_game.hpp"
#include "support/worlds.hpp"
#include "world/autosave.hpp"
#include "world/saved_game.hpp"

namespace quorl {
namespace {

using testing::SameState;
using testing::StartPlaying;
using testing::TestGame;

const std::string kGame = std::string(R"(
[game]
name = "PARTS"
start_room = 2

[questions.1]
question = "Password? "
answer = "SWORDFISH"
)") + testing::kHallAndGarden +
                          R"(
[nouns.200]
name = "BOX"
short_descr = "A box."
location = 2
closable = true

[creatures.300]
name = "CAT"
short_descr = "A cat."
location = 2
)";

// A change of the part, made as the game makes it (records through the world's accessors).
template <class Part>
void Change(Game& g, Part& part) {
  using T = std::remove_cvref_t<Part>;
  if constexpr (std::is_same_v<T, std::vector<Room>>) {
    g.world.RoomRec(3).visited = !g.world.RoomRec(3).visited;
  } else if constexpr (std::is_same_v<T, std::vector<Noun>>) {
    g.world.NounRec(200).open = !g.world.NounRec(200).open;
  } else if constexpr (std::is_same_v<T, std::vector<Creature>>) {
    g.world.CreatureRec(300).follower = !g.world.CreatureRec(300).follower;
  } else if constexpr (std::is_same_v<T, GameValues>) {
    part.Flags[7] = !part.Flags[7];
    part.Counters[3] = static_cast<int16_t>(part.Counters[3] + 5);
    part.Variables[25] = -1;
  } else if constexpr (std::is_same_v<T, bool>) {
    part = !part;
  } else if constexpr (std::is_same_v<T, int16_t>) {
    part = static_cast<int16_t>(part + 1);
  } else if constexpr (std::is_same_v<T, std::string>) {
    part = "CHANGED";
  } else if constexpr (kTextsIn<T> > 1) {
    part[1] = "CHANGED";
  } else if constexpr (kIsRandom<T>) {
    part.Below(6);
  } else {
    static_assert(sizeof(T) == 0, "a part of a new kind needs a change here");
  }
}

// Calls check(name, change) for each part, change making a change of that part alone.
template <class Check>
void ForEachPart(Game& g, Check&& check) {
  ForEachStatePart(
      [&]<std::size_t I>(std::integral_constant<std::size_t, I>, auto& part) {
        check(std::get<I>(kStateParts).name, [&] { Change(g, part); });
      },
      g);
}

TEST(StateParts, EveryPartIsTakenBackByUndoAndBroughtAgainByRedo) {
  TestGame t;
  StartPlaying(t, kGame);
  Game& g = t.g;
  UndoHistory history;
  ForEachPart(g, [&](std::string_view name, auto change) {
    SCOPED_TRACE(std::string(name));
    history.Begin(g);
    Snapshot before = TakeSnapshot(g);
    change();
    Snapshot after = TakeSnapshot(g);
    ASSERT_FALSE(after == before) << "the change changed nothing";
    ASSERT_TRUE(history.Commit(g, /*always=*/true));
    ASSERT_TRUE(history.Undo(g));
    EXPECT_TRUE(SameState(TakeSnapshot(g), before));
    ASSERT_TRUE(history.Redo(g));
    EXPECT_TRUE(SameState(TakeSnapshot(g), after));
  });
}

TEST(StateParts, EveryPartIsKeptByTheAutosave) {
  TestGame t;
  StartPlaying(t, kGame);
  ForEachPart(t.g, [&](std::string_view name, auto change) {
    SCOPED_TRACE(std::string(name));
    change();
    std::string bytes = MakeAutosave(t.g, t.g.session.undo, "fp", {});
    TestGame again;
    again.Load(kGame);
    Resumed r = ResumeAutosave(again.g, again.g.session.undo, bytes, "fp");
    ASSERT_EQ(r.problem, "");
    EXPECT_TRUE(SameState(TakeSnapshot(again.g), TakeSnapshot(t.g)));
  });
}

TEST(StateParts, TheStateDumpNamesEveryPartAndWhatChangedInIt) {
  TestGame t;
  StartPlaying(t, kGame);
  std::string dump = "\n" + DescribeState(TakeSnapshot(t.g));
  ForEachPart(t.g, [&](std::string_view name, auto change) {
    std::string line = std::string(name) + ": ";
    EXPECT_NE(dump.find("\n" + line), std::string::npos) << name << "\n" << dump;
    Snapshot before = TakeSnapshot(t.g);
    change();
    EXPECT_EQ(StateDifferences(before, TakeSnapshot(t.g)).rfind(line, 0), 0u) << name;
  });
  EXPECT_EQ(StateDifferences(TakeSnapshot(t.g), TakeSnapshot(t.g)), "");
}

// The saved game's file holds what the original's holds, in its order: the parts it leaves
// out are named here, so that a new part is either written there or left out on purpose.
TEST(StateParts, EachPartIsInTheSavedGameOrLeftOutOfItOnPurpose) {
  const std::set<std::string_view> kOutsideTheSavedGame = {
      "FirstVisit",       "ScriptOn",  "PreviousCommand", "PronounReferent",
      "PronounAdjective", "Questions", "Answers",         "random"};
  TestGame t;
  StartPlaying(t, kGame);
  ForEachPart(t.g, [&](std::string_view name, auto change) {
    std::vector<std::string> before = SavedGameLines(t.g);
    change();
    bool saved = SavedGameLines(t.g) != before;
    EXPECT_NE(saved, kOutsideTheSavedGame.contains(name)) << name;
  });
}

TEST(StateParts, TheImagesHoldEveryValueAndText) {
  TestGame t;
  StartPlaying(t, kGame);
  EXPECT_EQ(ValueImage(t.g).size(), kStateValueBytes);
  EXPECT_EQ(TextImage(t.g).size(), kStateTextCount);
  // What AGAIN repeats comes first: a level is never made for it alone.
  t.g.state.PreviousCommand = "LOOK";
  EXPECT_EQ(TextImage(t.g)[0], "LOOK");
  // A yes/no value takes only 0 and 1.
  std::string image = ValueImage(t.g);
  std::size_t verbose = offsetof(GameValues, Verbose);
  ASSERT_TRUE(IsYesNoSlot(verbose));
  EXPECT_FALSE(IsYesNoSlot(offsetof(GameValues, TurnCount)));
  image[verbose] = 2;
  EXPECT_FALSE(PutValueImage(t.g, image));
  image[verbose] = 0;
  EXPECT_TRUE(PutValueImage(t.g, image));
  EXPECT_FALSE(t.g.state.Verbose);
}

}  // namespace
}  // namespace quorl
