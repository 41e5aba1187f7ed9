# The game in progress kept in the browser: a reload resumes it with its undo levels, the
# session's transcript and all saved games as downloads, and an ended game leaves nothing.

import io
import sys
import zipfile
from pathlib import Path

# No __pycache__ in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from support import INSTRUCTIONS_QUESTION, PAUSE_LINE, WebTest, demo, row_text

LAST_PROMPT = "The game is over: /undo or /restore [FILE] to go back, Return to end."


class KeptInTheBrowser(WebTest):
    def start(self, browser):
        browser.wait_for_row(PAUSE_LINE)
        browser.keys(Keys.RETURN)
        browser.wait_for_row(INSTRUCTIONS_QUESTION)
        browser.line("n")
        browser.wait_for_prompt()

    def status(self, browser):
        return row_text(browser.cells()[0])

    def wait_for_status(self, browser, room, move):
        browser.wait_for(lambda: self.status(browser).startswith(" " + room)
                         and self.status(browser).endswith(f"MOVE: {move}"),
                         f"{room} at move {move}")


    def rooms(self):
        game = demo()
        start = game["rooms"][str(game["game"]["start_room"])]
        north = game["rooms"][str(start["exits"]["north"])]
        return start["name"], north["name"]

    def north_of_the_start(self):
        """A page whose game has gone north from its start, at the prompt."""
        browser = self.browser()
        browser.open(self.site.address + "?no-delay")
        self.start(browser)
        browser.line("north")
        self.wait_for_status(browser, self.rooms()[1], 1)
        browser.wait_for_prompt()
        return browser

    def test_a_reload_resumes_the_game_and_undo_goes_back_past_it(self):
        start, north = self.rooms()
        browser = self.north_of_the_start()
        browser.store_kept_game()
        browser.driver.refresh()
        # The game goes on at once: no introduction with its pause, no instructions.
        browser.wait_for_row(f"Resumed the game kept at move 1, {north}.")
        self.assertNotIn(INSTRUCTIONS_QUESTION.rstrip(), browser.texts())
        self.assertNotIn(PAUSE_LINE, browser.texts())
        self.wait_for_status(browser, north, 1)
        browser.wait_for_prompt()
        browser.line("/undo")
        browser.wait_for_row("Undone: back to move 0.")
        self.wait_for_status(browser, start, 0)
        browser.screenshot("resumed.png")

    def test_the_transcript_and_the_saved_games_download(self):
        browser = self.browser()
        browser.open(self.site.address + "?no-delay")
        self.start(browser)
        for line in ["north", "/save one", "south", "/save two"]:
            browser.line(line)
            browser.wait_for_prompt()
        # /transcript points to the menu, not to a file of the browser's storage.
        browser.line("/transcript")
        browser.wait_for_row("The menu's \"Download the transcript\" gives the transcript of "
                             "this session.")
        browser.wait_for_prompt()
        browser.store_kept_game()
        browser.driver.find_element(By.ID, "download-transcript").click()
        transcript = browser.downloaded("DEMO-transcript.txt").decode("utf-8")
        self.assertIn("What Now? NORTH\n", transcript)
        self.assertIn("What Now? /save two\nSaved to two.$AV.\n", transcript)
        browser.driver.find_element(By.ID, "download-saves").click()
        saves = zipfile.ZipFile(io.BytesIO(browser.downloaded("DEMO-saved-games.zip")))
        self.assertEqual(saves.namelist(), ["one.$AV", "two.$AV"])
        self.assertTrue(saves.read("one.$AV").startswith(b"DEMO.DAT\r\n"))
        self.assertIsNone(saves.testzip())

    def test_an_ended_game_leaves_nothing_to_resume(self):
        browser = self.north_of_the_start()
        browser.line("quit")
        browser.wait_until_waiting()
        browser.line("y")
        # The page keeps the last prompt after a quit: /undo still goes back.
        browser.wait_for_text(LAST_PROMPT)
        browser.wait_until_waiting()
        browser.store_kept_game()
        browser.driver.refresh()
        self.start(browser)
        self.assertFalse(any("Resumed" in t for t in browser.texts()))

    def test_restart_drops_the_game_in_progress(self):
        browser = self.north_of_the_start()
        browser.driver.find_element(By.ID, "restart").click()
        browser.driver.find_element(By.ID, "restart-yes").click()
        self.start(browser)
        browser.store_kept_game()
        browser.driver.refresh()
        self.start(browser)
        self.assertFalse(any("Resumed" in t for t in browser.texts()))


if __name__ == "__main__":
    import unittest
    unittest.main()
