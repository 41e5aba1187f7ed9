// The line editor: echo, the upper-case buffer, the keys that stand for commands, and the
// key help screen.
#include "parser/line_editor.hpp"

#include <gtest/gtest.h>

#include "support/test_game.hpp"

namespace quorl {
namespace {

using testing::TestGame;

// Keys are fed to the line editor as scripted input, and the tests compare the line it returns
// with what it echoes. The two can differ: the returned line is in upper case, while the echo
// follows EchoUpperCase, and text replaced by a shortcut stays on the screen. FunctionKeysActive
// stands for the main prompt, where the two-byte function and cursor keys work. Each read takes
// its keys from where the last one stopped, so repeated reads show what was dropped or kept.
struct Typed {
  std::string keys;  // one input line of keys
  bool main_prompt;
  bool upper_echo;
  std::string result;
  std::string screen;
};

TEST(ReadInputLine, KeysEchoAndResult) {
  // Escape and B complete the line as LOOK, but escape and semicolon only put GET in front of what
  // follows. A minus is UP on an empty line and a plain character inside ROCK-CANDY, while a plus
  // gives DOWN even after "abc". The literals are split after \x1B because a following B would be
  // read as another hexadecimal digit.
  const Typed cases[] = {
      {"take lamp\x1B"
       "B",
       true, false, "LOOK", "take lampLOOK\n"},
      {"\x1B;lamp", true, false, "GET LAMP", "GET lamp\n"},
      {"\x1B;lamp", true, true, "GET LAMP", "GET LAMP\n"},
      {"-", true, true, "UP", "UP\n"},
      {"rock-candy", true, true, "ROCK-CANDY", "ROCK-CANDY\n"},
      {"abc+", true, true, "DOWN", "ABCDOWN\n"},
      {"+", false, true, "DOWN", "DOWN\n"},
      {"\x1BH", true, true, "NORTH", "NORTH\n"},
      {"\x1BH", false, true, "\x1BH", "\xE2\x86\x90H\n"},  // not a shortcut: stored as typed
      {"go\x1B"
       "Zup",
       true, true, "UP", "GOUP\n"},  // an unknown key empties the buffer
      {"", true, true, "", "\n"},
      {"ab\b\bcd", true, true, "CD", "CD\n"},
      {"\b\bx", true, true, "X", "X\n"},
  };
  for (const Typed& c : cases) {
    TestGame t(c.keys + "\n");
    t.g.FunctionKeysActive = c.main_prompt;
    t.g.EchoUpperCase = c.upper_echo;
    EXPECT_EQ(ReadInputLine(t.g), c.result) << c.keys;
    EXPECT_EQ(t.Screen(), c.screen) << c.keys;
  }
}

TEST(ReadInputLine, EightyCharactersAreStoredAndBackspaceTakesBackTheStoredOnes) {
  // Of 85 keys 80 are stored, and five backspaces leave 75 of them. The screen also showed the
  // keys that were not stored, so there 85 less 5 leaves 80.
  std::string keys(85, 'a');
  keys += "\b\b\b\b\b";
  TestGame t(keys + "\n");
  std::string line = ReadInputLine(t.g);
  EXPECT_EQ(line, std::string(75, 'A'));
  EXPECT_EQ(t.Screen(), std::string(80, 'A') + "\n");
  // The printer copy holds every echoed key.
  TestGame p("ab\n");
  p.g.out.ScriptOn = true;
  ReadInputLine(p.g);
  // The printed line ends in a blank, a carriage return and a line feed, unlike the screen's copy.
  EXPECT_EQ(p.printer.printed, "AB \r\n");
}

TEST(ReadInputLine, AKeyThatCompletesTheLineDropsTheRestOfIt) {
  // The plus returns DOWN at once. Were "north" kept, it would answer the second read instead of
  // "south".
  TestGame t("+north\nsouth\n");
  EXPECT_EQ(ReadInputLine(t.g), "DOWN");
  EXPECT_EQ(ReadInputLine(t.g), "SOUTH");
}

TEST(ExplainKeys, ThePauseWaitsForTheNextLine) {
  // What follows "?" on its line is dropped; the help screen's pause takes the next line, and
  // the line after that answers the next prompt, at the main prompt and at any other.
  for (bool main_prompt : {true, false}) {
    SCOPED_TRACE(main_prompt);
    TestGame t("?north\n\nsouth\n");
    t.g.FunctionKeysActive = main_prompt;
    EXPECT_EQ(ReadInputLine(t.g), "LOOK");
    EXPECT_EQ(ReadInputLine(t.g), "SOUTH");
  }
}

TEST(ExplainKeys, TheKeyHelpScreen) {
  TestGame k("?\n\n");
  // Any value but 0 will do, so that the 0 checked at the end must come from the help key.
  k.g.state.PreviousRoom = 5;
  EXPECT_EQ(ReadInputLine(k.g), "LOOK");
  const std::string expected =
      "EXPLAIN KEYS\n"
      "\n"
      "\n"
      "You may use a single key to enter many of the most common commands:\n"
      "\n"
      "        FUNCTION KEYS                        CURSOR KEYS\n"
      "    ┌─────────┬─────────┐     ┌─────────┬─────────┬─────────┬─────────┐\n"
      "    │    F1   │   F2    │     │  Home   │    ^    │  Pg Up  │    -    │\n"
      "    │   GET   │  DROP   │     │NORTHWEST│  NORTH  │NORTHEAST│   UP    │\n"
      "    ├─────────┼─────────┤     ├─────────┼─────────┼─────────┼─────────┤\n"
      "    │    F3   │   F4    │     │   <--   │         │   -->   │    +    │\n"
      "    │ EXAMINE │  READ   │     │   WEST  │         │   EAST  │  DOWN   │\n"
      "    ├─────────┼─────────┤     ├─────────┼─────────┼─────────┼─────────┘\n"
      "    │   F5    │   F6    │     │   End   │    v    │  Pg Dn  │\n"
      "    │  OPEN   │  CLOSE  │     │SOUTHWEST│  SOUTH  │SOUTHEAST│\n"
      "    ├─────────┼─────────┤     ├─────────┼─────────┼─────────┘\n"
      "    │   F7    │   F8    │     │   Ins   │   Del   │\n"
      "    │INVENTORY│  LOOK   │     │  ENTER  │  EXIT   │\n"
      "    ├─────────┼─────────┤     └─────────┴─────────┘\n"
      "    │   F9    │   F10   │\n"
      "    │  SCORE  │  HELP   │\n"
      "    └─────────┴─────────┘\n"
      "\n"
      "\n"
      "                    -- Hit <RETURN> to continue --\n"
      "\n";
  EXPECT_EQ(k.Screen(), expected);
  EXPECT_EQ(k.g.state.PreviousRoom, 0);
}

// The quit key defaults to false, so only the row that expects it has to name it.
struct Command {
  std::string keys;  // the input lines, each of its keys
  std::vector<std::string> history;
  std::string line;      // what the game gets
  std::string as_typed;  // what the "/" commands get
  std::string screen;
  bool quit_key = false;
};

TEST(ReadCommandLine, LineKeysHistoryAndSlashLines) {
  // History is listed oldest first. With two lines, three Ctrl-P stop at the oldest, "north", and
  // one Ctrl-N then gives "get lamp". Ctrl-W also takes the blanks after a word, so "go north"
  // with two trailing blanks becomes "go ". In a line that starts with a slash, minus, plus and
  // question mark are ordinary characters and the echo keeps its case. Ctrl-D asks to quit only on
  // an empty line and is stored otherwise.
  const Command cases[] = {
      {"take lamp\x15look", {}, "LOOK", "look", "LOOK\n"},  // Ctrl-U
      {"get red lamp\x17\x17"
       "box",
       {},
       "GET BOX",
       "get box",
       "GET BOX\n"},  // Ctrl-W
      {"go north  \x17", {}, "GO ", "go ", "GO \n"},
      {"\x10", {"north", "get lamp"}, "GET LAMP", "get lamp", "GET LAMP\n"},  // Ctrl-P
      {"\x10\x10", {"north", "get lamp"}, "NORTH", "north", "NORTH\n"},
      {"\x10\x10\x10\x0E", {"north", "get lamp"}, "GET LAMP", "get lamp", "GET LAMP\n"},
      {"abc\x10\x0E", {"north"}, "", "", "\n"},  // Ctrl-N past the newest: an empty line
      {"\x10 and wait", {"/save"}, "/SAVE AND WAIT", "/save and wait", "/save and wait\n"},
      {"/save ~/My-Games/a+b?",
       {},
       "/SAVE ~/MY-GAMES/A+B?",
       "/save ~/My-Games/a+b?",
       "/save ~/My-Games/a+b?\n"},
      {"look/", {}, "LOOK/", "look/", "LOOK/\n"},
      {"\x04", {}, "", "", "\n", true},  // Ctrl-D on an empty line
      {"ab\x04", {}, "AB\x04", "ab\x04", "AB\xE2\x99\xA6\n"},
  };
  for (const Command& c : cases) {
    TestGame t(c.keys + "\n");
    t.g.FunctionKeysActive = true;
    t.g.session.history.assign(c.history.begin(), c.history.end());
    CommandLine read = ReadCommandLine(t.g, t.g.session.history);
    EXPECT_EQ(read.line, c.line) << c.keys;
    EXPECT_EQ(read.as_typed, c.as_typed) << c.keys;
    EXPECT_EQ(read.quit_key, c.quit_key) << c.keys;
    EXPECT_EQ(t.Screen(), c.screen) << c.keys;
  }
}

TEST(ReadCommandLine, KeepsTheLast100LinesEndedByReturn) {
  std::string keys;
  for (int i = 1; i <= 105; ++i) keys += "line " + std::to_string(i) + "\n";
  keys +=
      "line 105\n\x1B"
      "B";
  TestGame t(keys);
  t.g.FunctionKeysActive = true;
  // 105 numbered lines, one repeat and one shortcut make 107 reads. The last 100 different lines
  // are 6 to 105.
  for (int i = 0; i < 107; ++i) ReadCommandLine(t.g, t.g.session.history);
  ASSERT_EQ(t.g.session.history.size(), kHistoryLines);
  EXPECT_EQ(t.g.session.history.front(), "line 6");
  EXPECT_EQ(t.g.session.history.back(), "line 105");  // once, and without the shortcut key
}

TEST(ReadCommandLine, WithClassicTheKeysAreTypedAsTheyCome) {
  TestGame t("ab\x15\x17\x10/a+b\n");
  t.g.FunctionKeysActive = true;
  // With the extras off, Ctrl-U, Ctrl-W and Ctrl-P lose their editing meaning. The plus still
  // completes the line as DOWN, whatever stands before it, and the history keeps its single entry.
  t.g.extras.on = false;
  t.g.session.history = {"north"};
  CommandLine read = ReadCommandLine(t.g, t.g.session.history);
  EXPECT_EQ(read.line, "DOWN");
  EXPECT_TRUE(t.g.session.history.size() == 1);
}

}  // namespace
}  // namespace quorl
