# Terminals of any size: 80 by 24 plays with a text window a row shorter, a smaller one shows a
# notice until it is large enough again, a larger one shows the screen in its middle.

import subprocess
import sys
import tempfile
import tomllib
import unittest
from pathlib import Path

# No __pycache__ in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
from support import (BUILDER, DEMO, DEMO_SOURCE, INSTRUCTIONS_QUESTION, PAUSE_LINE, ScreenTest,
                     Terminal, quit_game, row_text)

NOTICE = "make the window at least 80 by 24"
DEMO_GAME = tomllib.loads(DEMO_SOURCE.read_text())
START = DEMO_GAME["rooms"][str(DEMO_GAME["game"]["start_room"])]
START_LINE = START["room_descr"].split("\n")[0]


def start_demo(t):
    t.start("--no-delay", DEMO)
    t.wait_for_row(PAUSE_LINE)
    t.keys("Enter")
    t.wait_for_row(INSTRUCTIONS_QUESTION)
    t.keys("n", "Enter")
    return t.wait_for(lambda cells: any(row_text(r) == "What Now?" for r in cells) and cells,
                      "the first prompt")


def settle(t):
    """Types a key and takes it back, so that the program has seen the terminal's new size
    (a key typed after a change of size finds the screen fitted to it)."""
    t.type_text("x")
    t.wait_for(lambda c: any(row_text(r).endswith("What Now? X") for r in c), "the echo")
    t.keys("BSpace")
    t.wait_for(lambda c: not any(row_text(r).endswith("What Now? X") for r in c), "it taken back")


def screen_at(cells, top, left):
    """The texts of the rows of the game's screen placed at (top, left) in the pane."""
    return [row_text(row[left:]) if len(row) > left else "" for row in cells[top:]]


class EightyByTwentyFour(ScreenTest):
    def test_the_status_line_stays_on_top_and_the_prompt_on_the_last_row(self):
        with Terminal("xterm-256color", 80, 24) as t:
            cells = start_demo(t)
            self.assertEqual(len(cells), 24)
            self.assertIn(START["name"], row_text(cells[0]))
            for _ in range(12):
                t.keys("w", "a", "i", "t", "Enter")
            t.wait_for(lambda c: "MOVE: 12" in row_text(c[0])
                       and row_text(c[23]) == "What Now?" and c,
                       "twelve moves on the status line, the prompt on row 24")
            quit_game(t)

    def test_paging_stops_before_a_line_scrolls_out_of_sight(self):
        lines = [f"Line {n} of the long room." for n in range(1, 31)]
        source = (
            '[game]\nname = "LONG"\nstart_room = 2\n'
            '[rooms.2]\nname = "Long Room"\nroom_descr = """\n' + "\n".join(lines) + '\n"""\n')
        with tempfile.TemporaryDirectory() as game_dir:
            toml = Path(game_dir) / "long.toml"
            toml.write_text(source)
            subprocess.run([BUILDER, str(toml), game_dir], check=True, capture_output=True)
            with Terminal("xterm-256color", 80, 24) as t:
                t.start("--no-delay", Path(game_dir) / "LONG")
                # The first description, the whole screen its window, pauses too.
                t.wait_for_row(PAUSE_LINE)
                t.keys("Enter")
                t.wait_for_row("What Now?")
                t.keys("l", "o", "o", "k", "Enter")

                def paused(cells):
                    texts = [row_text(r) for r in cells]
                    return "What Now? LOOK" in texts and texts[-1] == PAUSE_LINE.rstrip() and texts
                texts = t.wait_for(paused, "the pause after LOOK")
                # Every line since the command is still on the screen, one line fewer than
                # a screen of 25 rows shows before its pause.
                self.assertIn(lines[0], texts)
                self.assertIn(lines[17], texts)
                self.assertNotIn(lines[18], texts)
                t.keys("Enter")
                t.wait_for_row(lines[29])
                quit_game(t)


class ChangingTheSize(ScreenTest):
    def test_shrinking_shows_a_notice_then_everything_again(self):
        with Terminal("xterm-256color", 80, 25) as t:
            start_demo(t)
            t.resize(60, 20)
            row = t.wait_for(lambda c: len(c) > 10 and row_text(c[10]).strip() == NOTICE and c[10],
                             "the notice in the middle")
            self.assertEqual(row_text(row), " " * ((60 - len(NOTICE)) // 2) + NOTICE)
            self.assertNotIn(START_LINE, t.texts())
            # Typed while the notice shows, the keys still reach the game.
            t.keys("w", "a", "i", "t")
            t.resize(80, 25)
            cells = t.wait_for(
                lambda c: START["name"] in row_text(c[0]) and START_LINE in
                [row_text(r) for r in c] and c, "the whole screen drawn again")
            self.assertNotIn(NOTICE, [row_text(r).strip() for r in cells])
            t.keys("Enter")
            t.wait_for(lambda c: "MOVE: 1" in row_text(c[0]) and c, "the move counted")
            quit_game(t)

    def test_from_25_rows_to_24_and_back_nothing_goes_out_of_sight(self):
        with Terminal("xterm-256color", 80, 25) as t:
            before = [row_text(r) for r in start_demo(t)]
            # A screen with room to spare keeps its text where it is.
            t.resize(80, 24)
            settle(t)
            self.assertEqual(t.texts(), before[:24])
            t.resize(80, 25)
            settle(t)
            self.assertEqual(t.texts(), before)
            # A full one gives up its top text row, and the prompt stays on the last row.
            for _ in range(12):
                t.keys("w", "a", "i", "t", "Enter")
            full = t.wait_for(lambda c: "MOVE: 12" in row_text(c[0])
                              and row_text(c[24]) == "What Now?" and [row_text(r) for r in c],
                              "a full screen")
            t.resize(80, 24)
            settle(t)
            self.assertEqual(t.texts(), full[:1] + full[2:])
            t.resize(80, 25)
            settle(t)
            texts = t.texts()
            self.assertEqual(texts[23], "What Now?")
            self.assertEqual(texts[24], "")
            t.keys("l", "o", "o", "k", "Enter")
            t.wait_for(lambda c: row_text(c[24]) == "What Now?"
                       and "What Now? LOOK" in [row_text(r) for r in c] and c, "LOOK answered")
            quit_game(t)

    def test_a_larger_terminal_shows_the_screen_in_its_middle(self):
        with Terminal("xterm-256color", 80, 25) as t:
            before = [row_text(r) for r in start_demo(t)]
            t.resize(100, 31)
            top, left = 3, 10

            def centred(cells):
                return (len(cells) >= top + 25 and screen_at(cells, top, left)[:25] == before
                        and all(row_text(r[:left]) == "" for r in cells) and cells)
            cells = t.wait_for(centred, "the 80 by 25 block in the middle")
            self.assertTrue(all(row_text(r) == "" for r in cells[:top]))
            t.keys("l", "o", "o", "k", "Enter")
            t.wait_for(lambda c: "What Now? LOOK" in screen_at(c, top, left) and c,
                       "the echo in the block")
            quit_game(t)


class TypedText(ScreenTest):
    def test_utf8_is_taken_in_the_pc_character_set(self):
        with Terminal("xterm-256color") as t:
            start_demo(t)
            # é is a PC character, the euro sign is not.
            t.type_text("examine caf\u00e9\u20ac")
            t.wait_for_row("What Now? EXAMINE CAF\u00c9".replace("\u00c9", "\u00e9"))
            t.keys("Enter")
            t.wait_for_row("What Now?")
            quit_game(t)


if __name__ == "__main__":
    unittest.main()
