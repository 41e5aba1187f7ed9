"""What quorl adds on the full screen: the command history, the line keys, scrollback with
the status line staying, the last prompt after the end of a game, and --classic without them."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from support import (DEMO, INSTRUCTIONS_QUESTION, LAST_PROMPT, PAUSE_LINE, ScreenTest,
                     Terminal, end_at_last_prompt, row_text)

JETTY = "You stand on a slippery stone jetty. Waves slap at its end, where a"


def start_demo(t, *options):
    t.start("--no-delay", *options, DEMO)
    t.wait_for_row(PAUSE_LINE)
    t.keys("Enter")
    t.wait_for_row(INSTRUCTIONS_QUESTION)
    t.keys("n", "Enter")
    t.wait_for_row("What Now?")


def type_line(t, text):
    t.keys("-l", text)
    t.keys("Enter")


def last_prompt_row(t):
    """The text of the last row that shows the prompt."""
    return [x for x in t.texts() if x.startswith("What Now?")][-1]


def wait_for_last_prompt_row(t, wanted):
    t.wait_for(lambda c: [row_text(r) for r in c if row_text(r).startswith("What Now?")][-1]
               == wanted, repr(wanted))


def status_room(t):
    return t.texts()[0][:50].strip()


class History(ScreenTest):
    def test_ctrl_p_and_ctrl_n_step_through_the_lines_typed(self):
        with Terminal("xterm-256color") as t:
            start_demo(t)
            type_line(t, "north")
            t.wait_for(lambda c: row_text(c[0]).startswith(" Cliff Path"), "the cliff path")
            type_line(t, "south")
            t.wait_for(lambda c: row_text(c[0]).startswith(" Jetty"), "the jetty again")
            t.keys("C-p")
            wait_for_last_prompt_row(t, "What Now? SOUTH")
            t.keys("C-p")
            wait_for_last_prompt_row(t, "What Now? NORTH")
            t.keys("C-p", "C-n")
            wait_for_last_prompt_row(t, "What Now? SOUTH")
            t.keys("C-p", "Enter")
            t.wait_for(lambda c: row_text(c[0]).startswith(" Cliff Path"), "north again")
            # The arrow keys stay directions.
            t.keys("Down")
            t.wait_for(lambda c: row_text(c[0]).startswith(" Jetty"), "south by the arrow")
            # A "/" line shows as typed, and is no turn.
            type_line(t, "/Keys")
            t.wait_for_row("What Now? /Keys")
            t.wait_for_row("  Ctrl-U                     empty the line")
            self.assertTrue(t.texts()[0].endswith("MOVE: 4"))
            type_line(t, "/quit")
            self.assertEqual(t.wait_for_end(), 0)

    def test_ctrl_w_deletes_a_word_and_ctrl_u_the_line(self):
        with Terminal("xterm-256color") as t:
            start_demo(t)
            t.keys("-l", "get red lantern")
            wait_for_last_prompt_row(t, "What Now? GET RED LANTERN")
            t.keys("C-w")
            wait_for_last_prompt_row(t, "What Now? GET RED")
            t.keys("C-u")
            wait_for_last_prompt_row(t, "What Now?")
            type_line(t, "look")
            t.wait_for(lambda c: row_text(c[0]).endswith("MOVE: 1"), "one turn, LOOK")
            type_line(t, "/quit")
            self.assertEqual(t.wait_for_end(), 0)


class Redraw(ScreenTest):
    def test_ctrl_l_draws_the_screen_again_and_types_nothing(self):
        with Terminal("xterm-256color") as t:
            start_demo(t)
            t.keys("-l", "/ke")
            wait_for_last_prompt_row(t, "What Now? /ke")
            # Something else writes over the screen, as a background job would.
            with open(t.flag("pane_tty"), "w") as tty:
                tty.write("\x1b[6;1HSCRIBBLED OVER")
            t.wait_for(lambda c: any("SCRIBBLED OVER" in row_text(r) for r in c), "the scribble")
            t.keys("C-l")
            t.wait_for(lambda c: not any("SCRIBBLED" in row_text(r) for r in c), "a clean screen")
            t.keys("-l", "ys")
            t.keys("Enter")
            t.wait_for_row("  Ctrl-U                     empty the line")
            type_line(t, "/quit")
            self.assertEqual(t.wait_for_end(), 0)


def start_line_mode_north(t):
    """The demo in the line mode on the terminal, at the prompt after going north."""
    t.start("--plain", "--no-delay", DEMO)
    t.wait_for_row(PAUSE_LINE)
    t.keys("Enter")
    t.wait_for(lambda c: any(row_text(r).startswith(INSTRUCTIONS_QUESTION.rstrip())
                             for r in c), "the instructions question")
    t.keys("n", "Enter")
    t.wait_for_row("What Now?")
    type_line(t, "north")
    t.wait_for_row(" Cliff Path", start_only=True)


class LineModeOnATerminal(ScreenTest):
    def test_the_history_and_line_keys_work_and_the_terminal_is_given_back(self):
        with Terminal("xterm-256color") as t:
            start_line_mode_north(t)
            t.keys("-l", "get red lamp")
            t.keys("C-w")
            wait_for_last_prompt_row(t, "What Now? GET RED")
            t.keys("C-u", "C-p")
            wait_for_last_prompt_row(t, "What Now? NORTH")
            t.keys("Enter")
            t.wait_for_row(" Lighthouse Base", start_only=True)
            type_line(t, "/quit")
            self.assertEqual(t.wait_for_end(), 0)
            self.assert_terminal_given_back(t)

    def test_cursor_and_function_keys_are_never_typed_into_the_line(self):
        with Terminal("xterm-256color") as t:
            start_line_mode_north(t)
            # Up and Down step through the lines typed, as Ctrl-P and Ctrl-N do.
            t.keys("Up")
            wait_for_last_prompt_row(t, "What Now? NORTH")
            t.keys("Down")
            wait_for_last_prompt_row(t, "What Now?")
            t.keys("Left", "Right", "Home", "End", "PPage", "NPage", "IC", "DC", "F1", "F10",
                   "Escape")
            t.keys("-l", "/quit")
            wait_for_last_prompt_row(t, "What Now? /quit")
            t.keys("Enter")
            self.assertEqual(t.wait_for_end(), 0)
            self.assert_terminal_given_back(t)


class Scrollback(ScreenTest):
    def test_shift_page_up_shows_older_lines_below_the_status_line(self):
        with Terminal("xterm-256color") as t:
            start_demo(t)
            for _ in range(8):
                type_line(t, "wait")
            t.wait_for(lambda c: row_text(c[0]).endswith("MOVE: 8"), "eight turns")
            self.assertNotIn(JETTY, t.texts())
            status = t.texts()[0]
            t.keys("S-PPage")
            t.wait_for_row(JETTY)
            self.assertEqual(t.texts()[0], status)
            # The bottom row says that these are older lines, and how to return.
            notice = t.texts()[-1]
            self.assertRegex(notice, r"^ Looking back [0-9]+ lines: .*any other key returns$")
            self.assertEqual([c.bg for c in t.cells()[-1][:5]], [c.bg for c in t.cells()[0][:5]])
            t.keys("S-NPage")
            t.wait_for(lambda c: JETTY not in [row_text(r) for r in c], "the live screen")
            t.keys("S-PPage")
            t.wait_for_row(JETTY)
            # Any other key returns to the live screen, and is typed there.
            t.keys("l")
            wait_for_last_prompt_row(t, "What Now? L")
            self.assertNotIn(JETTY, t.texts())
            self.assertFalse(any("Looking back" in x for x in t.texts()))
            self.assertEqual(t.texts()[0], status)
            type_line(t, "ook")
            t.wait_for_row(JETTY)
            type_line(t, "/quit")
            self.assertEqual(t.wait_for_end(), 0)


    def test_the_mouse_reports_end_with_the_program_even_on_a_signal(self):
        with Terminal("xterm-256color") as t:
            start_demo(t)
            self.assertEqual(t.flag("mouse_any_flag"), "1")
            t.terminate()
            t.wait_for_end()
            self.assertEqual(t.flag("mouse_any_flag"), "0")
            self.assert_terminal_given_back(t)


class LastPrompt(ScreenTest):
    def test_the_end_comes_first_then_the_last_prompt_which_goes_back_or_ends(self):
        with Terminal("xterm-256color") as t:
            start_demo(t)
            type_line(t, "north")
            t.wait_for(lambda c: row_text(c[0]).startswith(" Cliff Path"), "the cliff path")
            type_line(t, "northwest")
            t.wait_for_row("Would you like me to try to get you resurrected?....")
            t.keys("n", "Enter")
            t.wait_for_row(LAST_PROMPT)
            texts = [x.strip() for x in t.texts()]
            # The game's own end stands above the last prompt, which waits below it.
            self.assertLess(texts.index("*** You are dead. ***"), texts.index(LAST_PROMPT))
            self.assertLess(texts.index("(This game was saved 0 times and restored 0 times.)"),
                            texts.index(LAST_PROMPT))
            type_line(t, "look")
            t.wait_for_row("Only /undo, /restore [FILE] and Return answer here: the game is over.")
            type_line(t, "/undo")
            t.wait_for_row("Undone: back to move 1.")
            t.wait_for(lambda c: row_text(c[0]).startswith(" Cliff Path")
                       and row_text(c[0]).endswith("MOVE: 1"), "the game goes on")
            # A confirmed QUIT ends as asked: the report, and the program ends.
            type_line(t, "quit")
            t.keys("y", "Enter")
            self.assertEqual(t.wait_for_end(), 0)
            self.assertIn("(This game was saved 0 times and restored 0 times.)", t.texts())
            self.assertNotIn(LAST_PROMPT, [x.strip() for x in t.texts()][-3:])

    def test_classic_has_no_last_prompt_and_hands_slash_lines_to_the_game(self):
        with Terminal("xterm-256color") as t:
            start_demo(t, "--classic")
            type_line(t, "/undo")
            t.wait_for_row("I don't understand UNDO as a verb.")
            t.keys("C-p")
            t.keys("Enter")
            t.wait_for(lambda c: row_text(c[0]).endswith("MOVE: 0"), "no turn")
            type_line(t, "quit")
            t.keys("y", "Enter")
            self.assertEqual(t.wait_for_end(), 0)
            self.assertNotIn(LAST_PROMPT, t.texts())


if __name__ == "__main__":
    unittest.main()
