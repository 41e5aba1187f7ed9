"""The turn loop on the full screen: the status line on row 1 above the scrolling text, the
key help screen, and COLORS changing the colours and redrawing the screen."""

import sys
import tomllib
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from support import (DEMO, DEMO_SOURCE, INSTRUCTIONS_QUESTION, PAUSE_LINE, ScreenTest, Terminal,
                     expected_colours, quit_game, row_text)

COLOUR_TERMINALS = [("xterm-256color", 256), ("linux", 8)]
STATUS = (4, 7)  # the status colours: red on light grey
TEXT = (7, 1)    # the demo's colour line: light grey on blue


def start_demo(t):
    t.start("--no-delay", DEMO)
    t.wait_for_row(PAUSE_LINE)
    t.keys("Enter")
    t.wait_for_row(INSTRUCTIONS_QUESTION)
    t.keys("n", "Enter")
    return t.wait_for(lambda cells: any(row_text(r) == "What Now?" for r in cells) and cells,
                      "the first prompt")


def status_text(room, score, moves):
    line = [" "] * 80
    for i, ch in enumerate(room):
        line[1 + i] = ch
    for column, text in ((51, "SCORE:"), (58, str(score)), (66, "MOVE:"), (72, str(moves))):
        for i, ch in enumerate(text):
            line[column - 1 + i] = ch
    return "".join(line).rstrip()


class StatusLine(ScreenTest):
    def test_row_one_stays_the_status_line_while_the_text_scrolls(self):
        demo = tomllib.loads(DEMO_SOURCE.read_text())
        start = demo["rooms"][str(demo["game"]["start_room"])]
        for term, colours in COLOUR_TERMINALS:
            with self.subTest(term=term), Terminal(term) as t:
                start_demo(t)
                for _ in range(12):
                    t.keys("w", "a", "i", "t", "Enter")
                wanted = status_text(start["name"], start["points"], 12)
                def settled(c):
                    texts = [row_text(r) for r in c if row_text(r)]
                    return row_text(c[0]) == wanted and texts[-1] == "What Now?" and c
                cells = t.wait_for(settled, "the status line and the prompt after the last reply")
                self.assert_pair(cells[0][:80], *STATUS, colours, "the status line")
                texts = [row_text(r) for r in cells]
                # The earlier replies have scrolled up below the status line.
                self.assertEqual([x for x in texts if x][-1], "What Now?")
                self.assertEqual(texts[1:], ["", "Time passes...", "", "What Now? WAIT"] * 5 + ["", "Time passes...", "", "What Now?"], texts)
                self.assertNotIn("SCORE:", "".join(texts[1:]))
                quit_game(t)


class KeyHelp(ScreenTest):
    def test_question_mark_shows_the_keys_then_looks(self):
        with Terminal("xterm-256color") as t:
            start_demo(t)
            t.keys("?")
            top = "    \u250c" + "\u2500" * 9 + "\u252c" + "\u2500" * 9 + "\u2510     \u250c" + \
                  ("\u2500" * 9 + "\u252c") * 3 + "\u2500" * 9 + "\u2510"
            t.wait_for_row(top)
            # The table is drawn row by row: read it once its last row has come.
            score_row = "    \u2502  SCORE  \u2502  HELP   \u2502"
            def table_drawn(cells):
                texts = [row_text(r) for r in cells]
                return score_row in texts and texts
            texts = t.wait_for(table_drawn, "the last row of the key table")
            self.assertIn("        FUNCTION KEYS                        CURSOR KEYS", texts)
            self.assertIn("    \u2502    F1   \u2502   F2    \u2502     \u2502  Home   \u2502    ^    "
                          "\u2502  Pg Up  \u2502    -    \u2502", texts)
            t.wait_for_row(PAUSE_LINE)
            t.keys("Enter")
            # The key help answers LOOK: the room is described in full.
            t.wait_for_row("You stand on a slippery stone jetty. Waves slap at its end, where a")
            quit_game(t)


class Colors(ScreenTest):
    def test_colors_changes_the_colours_and_redraws_the_screen(self):
        for term, colours in COLOUR_TERMINALS:
            with self.subTest(term=term), Terminal(term) as t:
                start_demo(t)
                for ch in "colors white green red":
                    t.keys("Space" if ch == " " else ch)
                t.keys("Enter")
                first = "You stand on a slippery stone jetty. Waves slap at its end, where a"
                # The screen is cleared: the room stands again right below the status line, on
                # the new background (the old screen had it in the same place).
                red = expected_colours(colours, 15, 4)[1]
                cells = t.wait_for(
                    lambda c: len(c) > 2 and row_text(c[2]) == first and c[2][0].bg == red and c,
                    "the room at the top of the cleared window")
                self.assertEqual(row_text(cells[1]), "")
                self.assert_pair(cells[0][:80], *STATUS, colours, "the status line")
                # Text white on red; what is typed next comes in green on red.
                self.assert_pair(cells[2], 15, 4, colours, "the room text")
                t.keys("l", "o", "o", "k")
                row = t.wait_for_row("What Now? LOOK")
                self.assert_pair(row[len("What Now? "):len("What Now? LOOK")], 2, 4, colours,
                                 "the typed line")
                t.keys("Enter")
                quit_game(t)


if __name__ == "__main__":
    unittest.main()
