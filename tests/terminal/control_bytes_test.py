# The full screen shows a game's control bytes as the PC's glyphs and never obeys them: no
# cleared screen, no changed title, no colours or modes switched by a game file.

import sys
import tempfile
import unittest
from pathlib import Path

# No __pycache__ in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
from support import PAUSE_LINE, ScreenTest, Terminal, build_fixture, quit_game, row_text

ESC, BEL, BS, CR, DEL = "\u2190", "\u2022", "\u25d8", "\u266a", "\u2302"


class ControlBytes(ScreenTest):
    def test_every_text_of_the_game_shows_as_glyphs(self):
        with tempfile.TemporaryDirectory() as game_dir:
            build_fixture("control_bytes", game_dir)
            with Terminal("xterm-256color") as t:
                t.start("--no-delay", Path(game_dir) / "CONTROL")
                t.wait_for_row(f"Intro {ESC}[2J{BEL}.", start_only=True)
                t.wait_for_row(PAUSE_LINE)
                t.keys("Enter")
                t.keys("y", "Enter")
                t.wait_for_row(f"Instructions {ESC}[31m{BS}{DEL}.", start_only=True)
                t.keys("Enter")
                described = t.wait_for_row(f"Described {ESC}[2J{CR}{BS}{DEL}{BEL}.",
                                           start_only=True)
                # The text around the bytes keeps the game's colours.
                self.assertEqual(len({(c.fg, c.bg) for c in described}), 1)
                t.wait_for_row(f"  An imp {ESC}[6n grins.", start_only=True)
                t.wait_for(lambda cells: row_text(cells[0]).startswith(f" Room {ESC}[7m"),
                           "the status line")
                for key in "read zap":
                    t.keys(key if key != " " else "Space")
                t.keys("Enter")
                t.wait_for_row(f"Read {ESC}]2;READ{BEL}.", start_only=True)
                self.assertNotIn("READ", t.flag("pane_title"))
                self.assertEqual(t.flag("alternate_on"), "1")
                quit_game(t)
                self.assertEqual(t.stderr(), "")


if __name__ == "__main__":
    unittest.main()
