# The demo played in the web page, in headless Chromium: the title, the instructions,
# commands, the command keys, the key help, COLORS, SAVE, a reload that resumes and RESTORE,
# and QUIT.

import sys
import unittest
from pathlib import Path

# No __pycache__ in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from support import (INSTRUCTIONS_QUESTION, PAUSE_LINE, PROMPT, WebTest, demo, row_text)

LAST_PROMPT = "The game is over: /undo or /restore [FILE] to go back, Return to end."

# Colours of the demo: its title file's line "color lightgray yellow blue".
TEXT = (7, 1)
TYPED = (14, 1)
STATUS = (4, 7)


def title_rows():
    """The demo's title as the title screen centres it, '#' drawn as a solid block."""
    rows = []
    for line in demo()["game"]["title"].split("\n")[1:]:
        if line == "END OF FILE":
            break
        text = line.lstrip(" ")[:80].replace("#", "\u2588")
        rows.append(" " * ((80 - len(text)) // 2) + text if text else "")
    return rows


class DemoInTheBrowser(WebTest):
    def start_room(self):
        game = demo()
        return game["rooms"][str(game["game"]["start_room"])]

    def north(self):
        return demo()["rooms"][str(self.start_room()["exits"]["north"])]

    def quit_to_last_prompt(self, browser):
        browser.wait_until_waiting()
        browser.line("quit")
        browser.wait_until_waiting()
        browser.line("y")
        browser.wait_for_text(LAST_PROMPT)
        browser.wait_until_waiting()

    def status_shows(self, browser, name):
        return browser.wait_for(
            lambda: name in row_text(browser.cells()[0]) and browser.cells()[0],
            f"{name!r} on the status line")

    def last_prompt(self, browser):
        """The cells of the last row that starts with the prompt."""
        rows = [row for row in browser.cells() if row_text(row).startswith(PROMPT.rstrip())]
        return rows[-1] if rows else None

    def wait_for_prompt_with(self, browser, typed):
        """The row of the last prompt once it reads `typed` after the prompt."""
        return browser.wait_for(
            lambda: (row := self.last_prompt(browser)) and row_text(row) == PROMPT + typed
            and row, f"the prompt with {typed!r}")

    def answer_intro(self, browser, read_instructions):
        pause = browser.wait_for_row(PAUSE_LINE)
        self.assert_pair(pause[:len(PAUSE_LINE)], *TYPED, "the pause line")
        browser.keys(Keys.RETURN)
        question = browser.wait_for_row(INSTRUCTIONS_QUESTION)
        self.assert_pair(question[:len(INSTRUCTIONS_QUESTION)], *TEXT, "the question")
        browser.line("y" if read_instructions else "n")

    def test_the_title_shows_before_the_game(self):
        browser = self.browser()
        browser.open(self.site.address)
        wanted = [row.rstrip() for row in title_rows()]

        def title():
            texts = browser.texts()
            for r in range(len(texts) - len(wanted) + 1):
                if texts[r:r + len(wanted)] == wanted:
                    return browser.cells()[r:r + len(wanted)]
            return None

        rows = browser.wait_for(title, "the demo's title, centred")
        for i, row in enumerate(rows):
            if row_text(row):
                self.assert_pair(row, *TYPED, f"title row {i + 1}")
        browser.screenshot("title.png")

    def test_playing_saving_reloading_and_restoring(self):
        browser = self.browser()
        browser.open(self.site.address + "?no-delay&seed=1")
        self.answer_intro(browser, read_instructions=True)
        # The instructions, then their pause.
        instructions = demo()["game"]["instructions"].strip().split("\n")
        browser.wait_for_row(instructions[0])
        browser.wait_for_row(PAUSE_LINE)
        browser.keys(Keys.RETURN)

        start = self.start_room()
        room = browser.wait_for_row(start["room_descr"].split("\n")[0])
        self.assert_pair(room, *TEXT, "the start room")
        status = self.status_shows(browser, start["name"])
        self.assert_pair(status, *STATUS, "the status line")

        # At the prompt the cursor is a block just after it.
        browser.wait_until_waiting()
        cursor = browser.driver.find_element(By.ID, "cursor")
        prompt_row = max(r for r, text in enumerate(browser.texts()) if text == PROMPT.rstrip())
        self.assertEqual(cursor.get_attribute("data-shape"), "block")
        self.assertEqual(browser.driver.execute_script(
            "const s = arguments[0].style;"
            "return [s.getPropertyValue('--row'), s.getPropertyValue('--column')].map(Number)",
            cursor), [prompt_row, len(PROMPT)])

        # Typed letters echo in capitals in the input colours; Backspace takes one back.
        browser.keys("lookx")
        browser.keys(Keys.BACKSPACE)
        row = self.wait_for_prompt_with(browser, "LOOK")
        self.assert_pair(row[len(PROMPT):len(PROMPT) + 4], *TYPED, "the typed command")
        browser.keys(Keys.RETURN)
        browser.wait_for(lambda: [row_text(r) for r in browser.cells()].count(
            start["room_descr"].split("\n")[0]) >= 2, "the room described again")

        # F8 types LOOK and Return; the Up arrow is NORTH.
        browser.wait_until_waiting()
        browser.keys(Keys.F8)
        browser.wait_for(lambda: browser.texts().count(PROMPT + "LOOK") == 2,
                         "LOOK typed by F8")
        browser.wait_until_waiting()
        browser.keys(Keys.ARROW_UP)
        north = demo()["rooms"][str(start["exits"]["north"])]
        self.status_shows(browser, north["name"])
        self.assertTrue(any(row_text(r) == PROMPT + "NORTH" for r in browser.cells()))

        # ? shows the keys, then the room.
        browser.wait_until_waiting()
        browser.keys("?")
        browser.wait_for_row("You may use a single key to enter many of the most common commands:")
        browser.wait_for_row(PAUSE_LINE)
        browser.screenshot("keys.png")
        browser.keys(Keys.RETURN)
        browser.wait_for(lambda: self.last_prompt(browser) is not None
                         and row_text(self.last_prompt(browser)) == PROMPT.rstrip()
                         and browser.waiting(), "the prompt after the keys")

        # COLORS: white text and yellow input on red, a light gray status line on blue.
        browser.line("colors white yellow red lightgray blue")
        browser.wait_for(lambda: (row := self.last_prompt(browser)) and
                         {(c.fg, c.bg) for c in row[:len(PROMPT)]} == {(15, 4)},
                         "the prompt in the new colours")
        browser.line("look")
        status = self.status_shows(browser, north["name"])
        self.assert_pair(status, 7, 1, "the status line in the new colours")
        browser.wait_for_row(north["room_descr"].split("\n")[0])
        browser.screenshot("playing.png")

        # SAVE, then walk away from the room saved in.
        browser.line("save")
        browser.wait_for_text("Do you want to change either the Drive or the Directory?")
        browser.line("n")
        browser.wait_for_text("Name to save under (1-8 characters, CR to abort): ")
        browser.line("cliff")
        browser.wait_for(lambda: "CLIFF.$AV" in browser.driver.execute_script(
            "return window.quorlPage.keptFiles()"), "CLIFF.$AV in the list of saved games")
        browser.wait_until_waiting()
        browser.keys(Keys.ARROW_DOWN)
        self.status_shows(browser, start["name"])
        browser.store_kept_game()

        # A reload resumes the game where it was; the saved game is still there and RESTORE
        # brings back the room it was saved in.
        browser.driver.refresh()
        browser.wait_for_text("Resumed the game kept at move")
        self.status_shows(browser, start["name"])
        saved = browser.driver.find_element(By.ID, "kept-files").text
        self.assertIn("CLIFF.$AV", saved)
        browser.line("restore")
        browser.wait_for_text("Do you want to change either the Drive or the Directory?")
        browser.line("n")
        browser.wait_for_text("Saved files on this disk: CLIFF")
        browser.wait_for_text("Name saved under (1-8 characters, CR to abort): ")
        browser.line("cliff")
        self.status_shows(browser, north["name"])

        # QUIT ends the game, after the last prompt, with its last screen and a button to play
        # again.
        self.quit_to_last_prompt(browser)
        browser.line("")
        browser.wait_for(lambda: browser.driver.find_element(By.ID, "game-over").is_displayed(),
                         "the play-again button")
        self.assertNotEqual([t for t in browser.texts() if t], [])
        browser.screenshot("after-quit.png")
        browser.driver.find_element(By.ID, "play-again").click()
        browser.wait_for_row(PAUSE_LINE)

    def test_undo_at_the_last_prompt_and_classic_without_it(self):
        browser = self.browser()
        browser.open(self.site.address + "?no-delay")
        self.answer_intro(browser, read_instructions=False)
        browser.wait_until_waiting()
        browser.line("north")
        self.status_shows(browser, self.north()["name"])
        self.quit_to_last_prompt(browser)
        browser.line("/undo")
        browser.wait_for_text("Undone: back to move 1.")
        self.status_shows(browser, self.north()["name"])

        # With ?classic the page plays as the original did: a "/" line is the game's.
        browser.open(self.site.address + "?no-delay&classic")
        self.answer_intro(browser, read_instructions=False)
        browser.wait_until_waiting()
        browser.line("/undo")
        browser.wait_for_text("I don't understand UNDO as a verb.")

    def test_shift_page_up_shows_what_left_the_screen(self):
        browser = self.browser()
        browser.open(self.site.address + "?no-delay")
        self.answer_intro(browser, read_instructions=False)
        first = self.start_room()["room_descr"].split("\n")[0]
        for _ in range(8):
            browser.wait_until_waiting()
            browser.line("wait")
        browser.wait_for(lambda: browser.texts()[0].endswith("MOVE: 8"), "eight turns")
        browser.wait_until_waiting()
        self.assertNotIn(first, browser.texts())
        status = browser.texts()[0]
        browser.keys(Keys.SHIFT + Keys.PAGE_UP + Keys.NULL)
        browser.wait_for_row(first)
        self.assertEqual(browser.texts()[0], status)
        # The bottom row says that these are older lines, and how to return.
        self.assertRegex(browser.texts()[-1],
                         r"^ Looking back [0-9]+ lines: .*any other key returns$")
        # Escape returns to the live screen, and is not typed: it would begin a key of the
        # game's, which would take the next letter as its code.
        browser.keys(Keys.ESCAPE)
        browser.wait_for(lambda: first not in browser.texts(), "the live screen")
        browser.keys(Keys.SHIFT + Keys.PAGE_UP + Keys.NULL)
        browser.wait_for_row(first)
        # Any other key of the game's returns to the live screen, and is typed there.
        browser.keys("l")
        self.wait_for_prompt_with(browser, "L")
        self.assertNotIn(first, browser.texts())
        self.assertFalse(any("Looking back" in text for text in browser.texts()))
        browser.line("ook")
        browser.wait_for_row(first)


if __name__ == "__main__":
    unittest.main()
