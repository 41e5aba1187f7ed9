# The web page's menu and keys: the printer copy kept and downloaded, a saved game downloaded
# in the format of the terminal's, the key row, and the browser's own keys kept for the game.

import sys
import unittest
from pathlib import Path

# No __pycache__ in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from support import INSTRUCTIONS_QUESTION, PAUSE_LINE, PROMPT, WebTest, row_text


class MenuAndKeys(WebTest):
    def at_the_prompt(self):
        browser = self.browser()
        browser.open(self.site.address + "?no-delay")
        browser.wait_for_row(PAUSE_LINE)
        browser.keys(Keys.RETURN)
        browser.wait_for_row(INSTRUCTIONS_QUESTION)
        browser.line("n")
        browser.wait_for_prompt()
        return browser

    def download(self, browser, name):
        def click_link():
            # The list is redrawn as files change: find and click the link in one go.
            for a in browser.driver.find_elements(By.CSS_SELECTOR, "#kept-files a"):
                if a.text == name:
                    a.click()
                    return True
            return False
        browser.wait_for(click_link, f"{name} listed")
        return browser.downloaded(name)

    def test_the_printer_copy_and_a_saved_game_download(self):
        browser = self.at_the_prompt()
        browser.line("script")
        browser.wait_for_prompt()
        browser.line("inventory")
        browser.wait_for_prompt()
        browser.line("unscript")
        browser.wait_for_prompt()
        copy = self.download(browser, "DEMO.PRN")
        self.assertIn(b"INVENTORY", copy)

        browser.line("save")
        browser.wait_for_text("Do you want to change either the Drive or the Directory?")
        browser.line("n")
        browser.wait_for_text("Name to save under (1-8 characters, CR to abort): ")
        browser.line("mine")
        browser.wait_for_prompt()
        saved = self.download(browser, "MINE.$AV").split(b"\r\n")
        # The saved game's first line is the game's data-file name, every line ends in CR LF.
        self.assertEqual(saved[0], b"DEMO.DAT")
        self.assertEqual(saved[-1], b"")

    def test_the_key_row_types_commands(self):
        browser = self.at_the_prompt()
        row = browser.driver.find_element(By.ID, "touch-keys")
        if not row.is_displayed():
            browser.driver.find_element(By.ID, "show-keys").click()
        browser.wait_for(row.is_displayed, "the key row")
        row.find_element(By.CSS_SELECTOR, "button[data-key=F7]").click()
        browser.wait_for(lambda: PROMPT + "INVENTORY" in browser.texts(), "INVENTORY typed")
        browser.wait_for_prompt()
        # The letters come from the phone's own keyboard, through the page's hidden field.
        browser.driver.execute_script("""
            const field = document.getElementById('touch-input');
            field.value = 'look';
            field.dispatchEvent(new Event('input'));""")
        row.find_element(By.CSS_SELECTOR, "button[data-key=Enter]").click()
        browser.wait_for(lambda: PROMPT + "LOOK" in browser.texts(), "LOOK typed")

    def test_the_browsers_own_keys_are_the_games(self):
        browser = self.at_the_prompt()
        browser.driver.execute_script("window.stillTheSamePage = true")
        # F5 types "OPEN ", it does not reload; Backspace takes back, it does not go back.
        browser.keys(Keys.F5)
        browser.wait_for(lambda: row_text(self.last_prompt(browser)) == PROMPT + "OPEN",
                         "OPEN typed by F5")
        browser.keys(Keys.BACKSPACE, Keys.BACKSPACE)
        browser.wait_for(lambda: row_text(self.last_prompt(browser)) == PROMPT + "OPE",
                         "the blank and the N taken back")
        self.assertTrue(browser.driver.execute_script("return window.stillTheSamePage"))
        # The Ctrl keys of the line editor that the page lists reach the game: Ctrl-U empties
        # the line, Ctrl-P brings back the line before.
        browser.keys(Keys.CONTROL + "u" + Keys.NULL)
        browser.wait_for(lambda: row_text(self.last_prompt(browser)) == PROMPT.rstrip(),
                         "the line emptied by Ctrl-U")
        browser.line("look")
        browser.wait_for_prompt()
        browser.keys(Keys.CONTROL + "p" + Keys.NULL)
        browser.wait_for(lambda: row_text(self.last_prompt(browser)) == PROMPT + "LOOK",
                         "the line before, by Ctrl-P")
        prevented = browser.driver.execute_script("""
            const names = ['F1', 'F5', 'Backspace', 'ArrowDown', 'PageDown', ' '];
            return names.map((key) => {
              const event = new KeyboardEvent('keydown', {key, bubbles: true, cancelable: true});
              document.getElementById('screen').dispatchEvent(event);
              return event.defaultPrevented;
            });""")
        self.assertEqual(prevented, [True] * 6)

    def test_restart_asks_once_then_starts_the_game_afresh(self):
        browser = self.at_the_prompt()
        browser.line("inventory")
        browser.wait_for_prompt()
        before = browser.runs()
        confirm = browser.driver.find_element(By.ID, "restart-confirm")
        # Keep playing: nothing changes.
        browser.driver.find_element(By.ID, "restart").click()
        browser.wait_for(confirm.is_displayed, "the question before restarting")
        browser.driver.find_element(By.ID, "restart-no").click()
        self.assertFalse(confirm.is_displayed())
        self.assertEqual(browser.runs(), before)
        browser.driver.find_element(By.ID, "restart").click()
        browser.wait_for(confirm.is_displayed, "the question before restarting")
        browser.driver.find_element(By.ID, "restart-yes").click()
        browser.wait_for(lambda: browser.runs() > before, "a new game")
        browser.wait_for_row(PAUSE_LINE)
        self.assertFalse(any(PROMPT + "INVENTORY" in t for t in browser.texts()))

    def test_mono_gives_the_monochrome_colours(self):
        browser = self.browser()
        browser.open(self.site.address + "?no-delay&mono")
        pause = browser.wait_for_row(PAUSE_LINE)
        # The monochrome settings: input in white on black.
        self.assert_pair(pause[:len(PAUSE_LINE)], 15, 0, "the pause line")

    def last_prompt(self, browser):
        rows = [r for r in browser.cells() if row_text(r).startswith(PROMPT.rstrip())]
        return rows[-1] if rows else []


if __name__ == "__main__":
    unittest.main()
