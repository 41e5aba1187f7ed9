# The terminal given back as it was: at the end, on SIGTERM, on errors, when too small.

import signal
import sys
import tempfile
import unittest
from pathlib import Path

# No __pycache__ in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
from support import (DEMO, INSTRUCTIONS_QUESTION, PAUSE_LINE, ScreenTest, Terminal, build_fixture,
                     quit_game, row_text)


class GivingTheTerminalBack(ScreenTest):
    def test_at_the_end_of_the_game(self):
        with Terminal("xterm-256color") as t:
            t.start("--no-delay", "--classic", DEMO)
            t.wait_for_row(PAUSE_LINE)
            self.assertEqual(t.flag("alternate_on"), "1")
            # As in the original, Ctrl-C is no way out of the game.
            t.keys("C-c")
            t.keys("Enter")
            t.wait_for_row(INSTRUCTIONS_QUESTION)
            t.keys("n", "Enter")
            t.wait_for_row("You stand on a slippery stone jetty.", start_only=True)
            quit_game(t)
            self.assertEqual(t.stderr(), "")
            self.assert_terminal_given_back(t)
            # The last screen of the game is left readable on the terminal's own screen.
            t.wait_for_row("You stand on a slippery stone jetty.", start_only=True)

    def test_on_sigterm(self):
        for term in ("xterm-256color", "linux"):
            with self.subTest(term=term), Terminal(term) as t:
                t.start("--no-delay", DEMO)
                t.wait_for_row(PAUSE_LINE)
                t.terminate()
                self.assertEqual(t.wait_for_end(), 128 + signal.SIGTERM)
                self.assert_terminal_given_back(t)

    def test_on_a_bad_game_file(self):
        with tempfile.TemporaryDirectory() as game_dir:
            build_fixture("no_title", game_dir)
            # No room records, where the header names one.
            (Path(game_dir) / "NOTITLE.DA2").write_bytes(b"")
            with Terminal("xterm-256color", stderr_on_screen=True) as t:
                t.start("--no-delay", Path(game_dir) / "NOTITLE")
                t.wait_for_end()
                self.assert_terminal_given_back(t)
                # Written once the terminal's own screen is back, the message stays on it.
                t.wait_for(lambda cells: any(
                    row_text(r).startswith("quorl: ") and "NOTITLE.DA2" in row_text(r)
                    for r in cells), "the error")

    def test_a_terminal_too_small_plays_in_the_line_mode(self):
        for columns, rows in ((60, 20), (100, 23), (79, 30)):
            with self.subTest(size=(columns, rows)), Terminal("xterm-256color", columns, rows) as t:
                t.start("--no-delay", DEMO)
                t.wait_for_row(PAUSE_LINE)
                self.assertEqual(t.flag("alternate_on"), "0")
                t.keys("Enter")
                t.wait_for_row(INSTRUCTIONS_QUESTION)
                t.keys("n", "Enter")
                t.wait_for_row("You stand on a slippery stone jetty.", start_only=True)
                quit_game(t)
                self.assertEqual(
                    t.stderr(), f"quorl: the terminal has {columns} columns and {rows} rows, "
                    "fewer than 80 by 24: playing in the line mode\n")
                self.assert_terminal_given_back(t)


class StandardError(ScreenTest):
    def test_a_printer_file_that_cannot_be_opened_is_named_once_the_screen_is_given_back(self):
        printer = "/no/such/dir/DEMO.PRN"
        with Terminal("xterm-256color") as t:
            t.start("--no-delay", "--printer", printer, DEMO)
            t.wait_for_row(PAUSE_LINE)
            t.keys("Enter")
            t.wait_for_row(INSTRUCTIONS_QUESTION)
            t.keys("n", "Enter")
            t.wait_for_row("What Now?")
            t.keys("s", "c", "r", "i", "p", "t", "Enter")
            t.wait_for_row(" *** Printer is not ready to Print ***")
            # Nothing was written over the game's screen meanwhile.
            self.assertEqual(t.stderr(), "")
            quit_game(t)
            self.assertEqual(t.stderr(), f"quorl: cannot open the printer file {printer}: "
                             "No such file or directory\n")


if __name__ == "__main__":
    unittest.main()
