# The full-screen terminal as the player sees it, on terminals of 256 colours, of 8 and of none.

import sys
import tempfile
import tomllib
import unittest
from pathlib import Path

# No __pycache__ in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
from support import (DEMO, DEMO_SOURCE, FIXTURES, INSTRUCTIONS_QUESTION, PAUSE_LINE, ScreenTest,
                     Terminal, build_fixture, demo_title_rows, quit_game, row_text)

COLOUR_TERMINALS = [("xterm-256color", 256), ("linux", 8)]


class TitleScreen(ScreenTest):
    def test_the_demo_title_is_centred_in_the_input_colours(self):
        title = demo_title_rows()
        for term, colours in COLOUR_TERMINALS:
            with self.subTest(term=term), Terminal(term) as t:
                # Without --no-delay: the title pause keeps the title on the screen.
                t.start(DEMO)

                def title_rows(cells):
                    texts = [row_text(r) for r in cells]
                    for r in range(len(texts) - len(title) + 1):
                        if texts[r:r + len(title)] == [line.rstrip() for line in title]:
                            return cells[r:r + len(title)]
                    return None

                rows = t.wait_for(title_rows, "the demo's title, centred")
                for i, row in enumerate(rows):
                    # "color lightgray yellow blue": yellow input colour on blue.
                    self.assert_pair(row, 14, 1, colours, f"title row {i + 1}")


class PlayingTheDemo(ScreenTest):
    def play(self, term, colours, options):
        if colours:
            text, typed = (7, 1), (14, 1)  # the demo's colour line
            status = (4, 7)
        else:
            text, typed = (7, 0), (15, 0)  # the monochrome pairs
            status = (0, 7)
        demo = tomllib.loads(DEMO_SOURCE.read_text())
        start = demo["rooms"][str(demo["game"]["start_room"])]
        with Terminal(term) as t:
            t.start("--no-delay", *options, DEMO)
            pause = t.wait_for_row(PAUSE_LINE)
            self.assert_pair(pause[:len(PAUSE_LINE)], *typed, colours, "the pause line")

            # The pause's line input echoes in the input colours; Backspace takes back.
            t.keys("x", "y")
            t.wait_for_row(PAUSE_LINE + "xy")
            t.keys("BSpace")
            row = t.wait_for_row(PAUSE_LINE + "x")
            self.assert_pair(row[:len(PAUSE_LINE) + 1], *typed, colours, "the echo")
            t.keys("Enter")

            question = t.wait_for_row(INSTRUCTIONS_QUESTION)
            self.assert_pair(question[:len(INSTRUCTIONS_QUESTION)], *text, colours,
                             "the question")
            t.keys("n")
            row = t.wait_for_row(INSTRUCTIONS_QUESTION + "N")
            self.assert_pair(row[len(INSTRUCTIONS_QUESTION):][:1], *typed, colours,
                             "the answer")
            t.keys("Enter")

            first_line = start["room_descr"].split("\n")[0]
            room = t.wait_for_row(first_line)
            self.assert_pair(room, *text, colours, "the start room")
            status_line = t.wait_for(
                lambda cells: start["name"] in row_text(cells[0]) and cells[0], "the status line")
            self.assert_pair(status_line, *status, colours, "the status line")
            quit_game(t)

    def test_colour_terminals(self):
        for term, colours in COLOUR_TERMINALS:
            with self.subTest(term=term):
                self.play(term, colours, [])

    def test_the_mono_option(self):
        self.play("xterm-256color", 0, ["--mono"])

    def test_a_terminal_without_colours(self):
        self.play("xterm-mono", 0, [])


class Keys(ScreenTest):
    def test_cursor_and_function_keys_type_their_commands(self):
        demo = tomllib.loads(DEMO_SOURCE.read_text())
        rooms = demo["rooms"]
        north = rooms[str(rooms[str(demo["game"]["start_room"])]["exits"]["north"])]
        first_line = north["room_descr"].split("\n")[0]
        with Terminal("xterm-256color") as t:
            t.start("--no-delay", DEMO)
            t.wait_for_row(PAUSE_LINE)
            t.keys("Enter")
            t.wait_for_row(INSTRUCTIONS_QUESTION)
            t.keys("n", "Enter")
            # Up is the keypad's 8: north.
            t.keys("Up")
            t.wait_for_row(first_line)
            # F8 looks around again.
            t.keys("F8")
            t.wait_for(lambda cells: [row_text(r) for r in cells].count(first_line) == 2,
                       "the room described again")
            quit_game(t)


    def test_every_cursor_and_function_key_types_its_command(self):
        # tmux's name of the key, and the command it types at the main prompt; the first six
        # wait for the rest of the line.
        keys = [("Home", "NORTHWEST"), ("Up", "NORTH"), ("PPage", "NORTHEAST"),
                ("Left", "WEST"), ("Right", "EAST"), ("End", "SOUTHWEST"), ("Down", "SOUTH"),
                ("NPage", "SOUTHEAST"), ("IC", "ENTER"), ("DC", "EXIT"),
                ("F1", "GET "), ("F2", "DROP "), ("F3", "EXAMINE "), ("F4", "READ "),
                ("F5", "OPEN "), ("F6", "CLOSE "), ("F7", "INVENTORY"), ("F8", "LOOK"),
                ("F9", "SCORE"), ("F10", "HELP")]
        with tempfile.TemporaryDirectory() as game_dir:
            build_fixture("no_title", game_dir)
            # The terminal type tmux itself is, whose keys tmux sends as they are described.
            with Terminal("screen") as t:
                t.start("--no-delay", Path(game_dir) / "NOTITLE")
                t.wait_for_row(INSTRUCTIONS_QUESTION)
                t.keys("n", "Enter")
                for key, command in keys:
                    with self.subTest(key=key):
                        # The new prompt, the only one not answered yet.
                        t.wait_for(lambda cells: any(row_text(r) == "What Now?" for r in cells),
                                   "the prompt")
                        t.keys(key)
                        if command.endswith(" "):
                            t.wait_for_row("What Now? " + command)
                            t.keys("Enter")
                        t.wait_for_row("What Now? " + command)
                quit_game(t)


class DefaultColours(ScreenTest):
    def test_a_game_without_a_title_keeps_cyan_on_black(self):
        room = tomllib.loads((FIXTURES / "no_title.toml").read_text())["rooms"]["2"]
        first_line = room["room_descr"].split("\n")[0]
        with tempfile.TemporaryDirectory() as game_dir:
            build_fixture("no_title", game_dir)
            for term, colours in COLOUR_TERMINALS:
                with self.subTest(term=term), Terminal(term) as t:
                    t.start("--no-delay", Path(game_dir) / "NOTITLE")
                    question = t.wait_for_row(INSTRUCTIONS_QUESTION)
                    self.assert_pair(question[:len(INSTRUCTIONS_QUESTION)], 3, 0, colours,
                                     "the question")
                    t.keys("n")
                    row = t.wait_for_row(INSTRUCTIONS_QUESTION + "N")
                    self.assert_pair(row[len(INSTRUCTIONS_QUESTION):][:1], 14, 0, colours,
                                     "the answer")
                    t.keys("Enter")
                    self.assert_pair(t.wait_for_row(first_line), 3, 0, colours,
                                     "the start room")
                    quit_game(t)


if __name__ == "__main__":
    unittest.main()
