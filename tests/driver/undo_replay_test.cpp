// /undo and /redo against the plain replay: a session that takes lines back (and puts some
// forward again) must leave the game exactly as the same session played without the lines
// taken back, with the same random numbers: the same output from then on, the same saved game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "driver/startup.hpp"
#include "platform/keyboard.hpp"
#include "support/test_game.hpp"

namespace quorl {
namespace {

using testing::TestGame;

// A hall with a guard who asks for the password, a garden, a deadly pit and a throne room that
// wins the game.
const char* kGame = R"(
[game]
name = "REPLAY"
start_room = 2
resurrection_room = 2
max_lives = 1

[questions.1]
question = "Password? "
answer = "SWORDFISH"

[messages]
1 = "Pass, friend."
2 = "Wrong, stranger."

[rooms.2]
name = "Hall"
room_descr = "A hall."
points = 1
exits = { north = 3, east = 4, west = 5 }

[rooms.3]
name = "Garden"
room_descr = "A garden."
points = 2
exits = { south = 2 }

[rooms.4]
name = "Pit"
room_descr = "You fall into a pit."
kills_player = true

[rooms.5]
name = "Throne Room"
room_descr = "A throne."
wins_game = true

[nouns.200]
name = "LAMP"
short_descr = "A lamp."
location = 2
movable = true

[creatures.300]
name = "GUARD"
short_descr = "A guard."
location = 2
gender = 1

[[commands]]
verb = "TELL"
noun = "GUARD"
tokens = "ASK_QUESTION 1 ANSWER_RIGHT MESSAGE 1 DONE"

[[commands]]
verb = "TELL"
noun = "GUARD"
tokens = "ANSWER_WRONG MESSAGE 2 DONE"
)";

// What the lines after every row's own lines do: looked at, scored, saved, then quit. The
// first of them marks where the two runs are compared from.
const char* kTail = "/keys\nlook\ntalk to guard\nthe swordfish\nscore\n/save final\n/quit\n";

struct Played {
  std::string screen;  // from the tail's first line on
  std::string saved;   // the saved game's bytes
  std::string whole;
};

// Plays the lines on the full screen from the start room's description to the end; page: as
// the page does, where a confirmed QUIT also offers the last prompt.
Played Play(const std::string& lines, bool page, const std::string& restore = "") {
  TestGame t(lines + kTail);
  t.Load(kGame);
  t.g.session.full_screen = true;
  t.g.session.last_prompt_after_quit = page;
  t.g.session.restore_at_start = restore;
  try {
    PlayGame(t.g);
  } catch (const InputEnded&) {
    ADD_FAILURE() << "the input ended before the tail's /quit";
  }
  Played r;
  r.whole = t.Screen();
  std::size_t at = r.whole.rfind("/keys\n");
  if (at != std::string::npos) r.screen = r.whole.substr(at);
  r.saved = t.dir.Read("final.$AV");
  return r;
}

TEST(UndoReplay, UndoAndRedoLeaveTheGameAsThePlainReplayDoes) {
  struct Row {
    const char* what;
    std::string session;  // with /undo and /redo
    std::string plain;    // the same without the lines taken back
    bool page = false;
    bool from_saved = false;  // both start from the saved game made by "north"
  };
  const Row rows[] = {
      {"a question's answer text", "talk to guard\nthe swordfish\n/undo\n", ""},
      {"the printer switch on", "script\n/undo\n", ""},
      {"the printer switch off", "script\nunscript\n/undo\n", "script\n"},
      {"a death redone", "east\nn\n/undo\n/redo\n", "east\nn\n"},
      {"a win redone", "west\n/undo\n/redo\n", "west\n"},
      {"a quit redone", "north\nquit\ny\n/undo\n/redo\n", "north\nquit\ny\n", true},
      {"the quit key redone", "north\n\x04\ny\n/undo\n/redo\n", "north\n\x04\ny\n", true},
      {"a quit taken back keeps the redo", "north\nsouth\n/undo\nquit\ny\n/undo\n/redo\n",
       "north\nsouth\n", true},
      {"/redo N", "north\nsouth\nget lamp\n/undo 3\n/redo 2\n", "north\nsouth\n"},
      {"/redo refuses what /undo refuses", "north\n/undo\n/redo x\n/redo 0\n", ""},
      {"/undo after --restore", "/undo\n", "", false, true},
  };
  // The saved game both runs of the last row start from.
  testing::TempDir kept;
  {
    TestGame t("north\n/save start\n/quit\n");
    t.Load(kGame);
    PlayGame(t.g);
    kept.Write("start.$AV", t.dir.Read("start.$AV"));
  }
  std::string start = (kept.path() / "start.$AV").string();
  for (const Row& row : rows) {
    std::string restore = row.from_saved ? start : "";
    Played session = Play(row.session, row.page, restore);
    Played plain = Play(row.plain, row.page, restore);
    ASSERT_FALSE(plain.screen.empty()) << row.what << "\n" << plain.whole;
    EXPECT_EQ(session.screen, plain.screen) << row.what << "\n--- session:\n" << session.whole;
    EXPECT_FALSE(plain.saved.empty()) << row.what;
    EXPECT_EQ(session.saved, plain.saved) << row.what;
  }
}

}  // namespace
}  // namespace quorl
