# Opening games in the web page: a person's own files, a .zip, ?game=URL, damaged and missing
# files, saved games uploaded from the disk (a damaged one among them), and the tone of a game.

import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

# No __pycache__ in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from support import (BUILDER, FIXTURES, INSTRUCTIONS_QUESTION, PAUSE_LINE, PROMPT, SITE, WebTest,
                     demo, row_text)


class OpeningGames(WebTest):
    def setUp(self):
        self.dir = Path(tempfile.mkdtemp(prefix="quorl-web-files-"))
        self.addCleanup(shutil.rmtree, self.dir, ignore_errors=True)

    def demo_files(self, folder, lower=False, leave_out=()):
        """A copy of the demo's files in folder (in lower case with lower)."""
        folder.mkdir(parents=True, exist_ok=True)
        paths = []
        for source in sorted((SITE / "demo").glob("DEMO.*")):
            if source.suffix[1:] in leave_out:
                continue
            target = folder / (source.name.lower() if lower else source.name)
            shutil.copy(source, target)
            paths.append(target)
        return paths

    def choose(self, browser, input_id, paths):
        browser.driver.find_element(By.ID, input_id).send_keys("\n".join(str(p) for p in paths))

    def started_page(self, address=""):
        browser = self.browser()
        browser.open(self.site.address + "?no-delay" + address)
        browser.wait_for_row(PAUSE_LINE)
        return browser

    def wait_for_message(self, browser, *parts):
        return browser.wait_for(lambda: all(p in browser.message() for p in parts) and
                                browser.message(), f"a message with {parts}")

    def opens_a_game(self, browser, action):
        """Does action, then plays the game it opens to its first prompt."""
        before = browser.runs()
        action()
        browser.wait_for(lambda: browser.runs() > before, "a new game")
        self.play_to_prompt(browser)

    def play_to_prompt(self, browser):
        browser.wait_for_row(PAUSE_LINE)
        browser.keys(Keys.RETURN)
        browser.wait_for_row(INSTRUCTIONS_QUESTION)
        browser.line("n")
        browser.wait_for(lambda: any(row_text(r) == PROMPT.rstrip() for r in browser.cells())
                         and browser.waiting(), "the prompt")

    def test_a_game_of_the_persons_own_files_in_any_case(self):
        browser = self.started_page()
        paths = self.demo_files(self.dir / "mine", lower=True)
        self.opens_a_game(browser, lambda: self.choose(browser, "open-files", paths))
        start = demo()["rooms"][str(demo()["game"]["start_room"])]
        self.assertIn(start["name"], row_text(browser.cells()[0]))
        self.assertEqual(browser.driver.find_element(By.ID, "game-name").text, "DEMO")

    def test_a_game_dropped_on_the_screen(self):
        browser = self.started_page()
        names = [p.name for p in self.demo_files(self.site.folder / "dropped", lower=True)]
        drop = """
            const [names, done] = arguments;
            Promise.all(names.map((name) => fetch('dropped/' + encodeURIComponent(name))
                .then((r) => r.arrayBuffer()).then((data) => new File([data], name))))
              .then((files) => {
                const transfer = new DataTransfer();
                for (const file of files) transfer.items.add(file);
                document.getElementById('screen-area').dispatchEvent(
                    new DragEvent('drop', {dataTransfer: transfer, bubbles: true}));
                done();
              });"""
        self.opens_a_game(browser, lambda: browser.driver.execute_async_script(drop, names))

    def test_a_game_in_a_zip(self):
        # Packed and stored, in a folder written with either slash.
        cases = [("packed", zipfile.ZIP_DEFLATED, "gull/"),
                 ("stored", zipfile.ZIP_STORED, "GULL\\")]
        browser = self.started_page()
        for name, method, folder in cases:
            with self.subTest(name):
                archive = self.dir / f"{name}.zip"
                with zipfile.ZipFile(archive, "w", method) as z:
                    for path in self.demo_files(self.dir / name):
                        z.write(path, folder + path.name)
                self.opens_a_game(browser,
                                  lambda: self.choose(browser, "open-files", [archive]))

    def test_a_game_of_the_site_from_the_address(self):
        self.demo_files(self.site.folder / "archive" / "gull", lower=True)
        browser = self.browser()
        browser.open(self.site.address + "?no-delay&game=archive/gull/DEMO")
        self.play_to_prompt(browser)

    def test_a_game_of_another_site_is_refused(self):
        browser = self.browser()
        browser.open(self.site.address + "?game=http://192.0.2.1/games/CASTLE")
        self.wait_for_message(browser, "http://192.0.2.1/games/CASTLE")

    def test_bad_files_name_the_file_and_what_is_wrong(self):
        cases = [
            ("damaged", {"DA3": b"\x01\x02\x03"}, (), "DEMO.DA3"),
            ("missing", {}, ("DA4",), "DEMO.DA4"),
        ]
        browser = self.started_page()
        for name, damage, leave_out, file in cases:
            with self.subTest(name):
                paths = self.demo_files(self.dir / name, leave_out=leave_out)
                for extension, data in damage.items():
                    (self.dir / name / f"DEMO.{extension}").write_bytes(data)
                self.choose(browser, "open-files", paths)
                self.wait_for_message(browser, file)
                # The folder of the browser's storage is the page's business: not shown.
                self.assertNotIn("/quorl/", browser.message())
                browser.wait_for(
                    lambda: browser.driver.find_element(By.ID, "game-over").is_displayed(),
                    "the play-again button")

    def test_files_that_hold_no_game_are_refused_with_a_message(self):
        notes = self.dir / "notes.txt"
        notes.write_text("not a game\n")
        broken = self.dir / "broken.zip"
        broken.write_bytes(b"PK\x03\x04 this is no archive")
        browser = self.started_page()
        for path in [notes, broken]:
            with self.subTest(path.name):
                self.choose(browser, "open-files", [path])
                self.wait_for_message(browser, path.name)
        # The game in play goes on.
        browser.keys(Keys.RETURN)
        browser.wait_for_row(INSTRUCTIONS_QUESTION)

    def test_an_uploaded_saved_game_is_listed_and_a_damaged_one_refused(self):
        browser = self.started_page()
        wrong = self.dir / "notes.txt"
        wrong.write_text("hello\n")
        self.choose(browser, "upload-save", [wrong])
        self.wait_for_message(browser, "notes.txt", "$AV")
        # Saved games that RESTORE refuses: one of another game, one of an older version of
        # this game (its description file had one line).
        cases = [("other", "OTHER.DAT\r\n12\r\n", 'Saved from game "OTHER.DAT" - can\'t restore'),
                 ("older", "DEMO.DAT\r\n1\r\n",
                  "File changed since this game was saved - can't restore")]
        for name, text, _ in cases:
            path = self.dir / f"{name}.$av"
            path.write_bytes(text.encode())
            self.choose(browser, "upload-save", [path])
            browser.wait_for(lambda: f"{name.upper()}.$AV" in browser.driver.find_element(
                By.ID, "kept-files").text, f"{name.upper()}.$AV in the list")
        self.play_to_prompt(browser)
        for name, _, refusal in cases:
            with self.subTest(name):
                browser.line("restore")
                browser.wait_for_text("Do you want to change either the Drive or the Directory?")
                browser.line("n")
                browser.wait_for_text("Name saved under (1-8 characters, CR to abort): ")
                browser.line(name)
                browser.wait_for_text(refusal)
                browser.wait_for_prompt()

    def test_a_tone_reaches_the_page_and_the_mute_switch_silences_it(self):
        built = self.dir / "tone"
        subprocess.run([BUILDER, str(FIXTURES / "tone.toml"), str(built)], check=True,
                       capture_output=True)
        browser = self.started_page()
        before = browser.runs()
        self.choose(browser, "open-files", sorted(built.glob("TONE.*")))
        browser.wait_for(lambda: browser.runs() > before, "the tone game")
        browser.wait_for_text("A bare room with a bell hanging from the ceiling.")
        browser.wait_for_prompt()
        sound = browser.driver.find_element(By.ID, "sound")
        browser.line("beep")
        browser.wait_for_text("The bell rings.")
        self.assertEqual(sound.get_attribute("data-played"), "440")
        mute = browser.driver.find_element(By.ID, "mute")
        mute.click()
        self.assertEqual(mute.get_attribute("aria-pressed"), "true")
        browser.wait_until_waiting()
        browser.line("beep")
        browser.wait_for(lambda: browser.texts().count("The bell rings.") == 2, "a second ring")
        self.assertEqual(sound.get_attribute("data-played"), "440")
        self.assertEqual(sound.get_attribute("data-muted"), "1")

    def test_the_screen_reader_region_gets_what_the_game_says(self):
        browser = self.started_page()
        live = browser.driver.find_element(By.ID, "live")
        self.assertEqual(live.get_attribute("aria-live"), "polite")
        first = demo()["game"]["intro"].strip().split("\n")[0]
        browser.wait_for(lambda: first in live.get_attribute("textContent"), "the intro")
        # The title is heard as its words, not as its block characters.
        heard = live.get_attribute("textContent")
        self.assertIn("THE LIGHT ON GULL ROCK", heard)
        self.assertNotIn("\u2588", heard)


if __name__ == "__main__":
    unittest.main()
