# The map panel and the words at hand in the page on a phone: the map follows the player and
# holds only the rooms seen, with the same rooms and moves as a list; the suggestions offer only
# words the player may know, and a tap on one, or on a word of the last reply, types it.

import subprocess
import sys
import unittest
from pathlib import Path

# No __pycache__ in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
from selenium.webdriver.common.by import By
from support import BUILDER, FIXTURES, PROMPT, WebTest

# The word's middle on the screen, in the row of the last reply that holds it.
WORD_PLACE = """
const [word] = arguments;
const rows = [...document.querySelectorAll('#screen .row')];
for (let r = rows.length - 1; r >= 0; --r) {
  const at = rows[r].textContent.indexOf(word);
  if (at < 0) continue;
  const box = rows[r].getBoundingClientRect();
  const width = box.width / 80;
  return [box.left + (at + word.length / 2) * width, box.top + box.height / 2];
}
return null;
"""


class MapAndWords(WebTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        folder = cls.site.folder / "maps"
        folder.mkdir()
        subprocess.run([BUILDER, str(FIXTURES / "map_walk.toml"), str(folder)], check=True,
                       capture_output=True)

    def phone(self, address=""):
        browser = self.browser()
        driver = browser.driver
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": 390, "height": 844, "deviceScaleFactor": 2,
                                "mobile": True})
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True})
        browser.open(self.site.address + "?no-delay&game=maps/MAPWALK" + address)
        browser.wait_for_prompt()
        if "classic" not in address:
            browser.wait_for_extras()
        return browser

    def play(self, browser, *lines):
        for line in lines:
            browser.line(line)
            browser.wait_for_prompt()

    def tap(self, browser, x, y):
        for kind, points in [("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])]:
            browser.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                           {"type": kind, "touchPoints": points})

    def panel(self, browser):
        return browser.driver.execute_script("""
            const p = document.getElementById('map-panel');
            return {hidden: p.hidden, rooms: p.dataset.rooms, current: p.dataset.current,
                    names: [...p.querySelectorAll('.map-room text')].map((t) => t.textContent),
                    list: document.getElementById('map-list').innerText,
                    view: document.getElementById('map-drawing').getAttribute('viewBox')};""")

    def typed_line(self, browser):
        rows = [t for t in browser.texts() if t.startswith(PROMPT.rstrip())]
        return rows[-1][len(PROMPT):] if rows else None

    def test_the_map_panel_follows_the_player(self):
        browser = self.phone()
        driver = browser.driver
        self.play(browser, "n", "e", "w", "s")
        toggle = driver.find_element(By.ID, "map-toggle")
        self.assertEqual(toggle.get_attribute("aria-expanded"), "false")
        toggle.click()
        shown = browser.wait_for(lambda: (p := self.panel(browser)) and not p["hidden"] and
                                 p["rooms"] == "3" and p, "the map panel")
        self.assertEqual(shown["current"], "Hall")
        self.assertEqual(sorted(shown["names"]), ["Garden", "Hall", "Shed", "Walled Kitchen"])
        # The cellar and the attic were never entered.
        self.assertNotIn("Cellar", shown["list"])
        self.assertNotIn("Attic", shown["list"])
        self.assertIn("Hall (you are here): north to Walled Kitchen Garden.", shown["list"])
        self.assertIn("Walled Kitchen Garden: south to Hall; east to Shed.", shown["list"])
        browser.screenshot("map-panel-phone.png")

        # A move up: the attic joins the map, the view moves to it, the list says how.
        self.play(browser, "u")
        moved = browser.wait_for(lambda: (p := self.panel(browser)) and
                                 p["current"] == "Attic" and p, "the map following the player")
        self.assertNotEqual(moved["view"], shown["view"])
        self.assertIn("Hall: north to Walled Kitchen Garden; up to Attic.", moved["list"])

        # Zoom in: a smaller part of the drawing fills the panel.
        width = float(moved["view"].split()[2])
        driver.find_element(By.CSS_SELECTOR, "#map-panel [aria-label='Zoom in']").click()
        zoomed = float(self.panel(browser)["view"].split()[2])
        self.assertAlmostEqual(zoomed, width / 1.25, delta=1)

        driver.find_element(By.CSS_SELECTOR, "#map-panel [aria-label='Close the map']").click()
        self.assertTrue(self.panel(browser)["hidden"])
        self.assertEqual(toggle.get_attribute("aria-expanded"), "false")

    def test_suggestions_and_a_tapped_word_type_only_known_words(self):
        browser = self.phone()
        driver = browser.driver
        browser.keys("get l")

        def suggested():
            row = driver.find_element(By.ID, "word-suggestions")
            return row.is_displayed() and [b.text for b in
                                           row.find_elements(By.TAG_NAME, "button")]
        words = browser.wait_for(suggested, "the suggestions")
        self.assertIn("lamp", words)
        self.assertIn("lantern", words)
        self.assertIn("look", words)
        # The ledger and the ladder lie in rooms not yet seen.
        self.assertNotIn("ledger", words)
        self.assertNotIn("ladder", words)
        browser.screenshot("word-suggestions-phone.png")
        button = driver.find_element(By.XPATH, "//div[@id='word-suggestions']/button[.='lantern']")
        box = button.rect
        self.tap(browser, box["x"] + box["width"] / 2, box["y"] + box["height"] / 2)
        browser.wait_for(lambda: self.typed_line(browser) == "GET LANTERN", "the word taken")
        browser.keys("\n")
        browser.wait_for_prompt()

        # The last reply ("Taken." or the like) is what a tap reads: look, then tap its "hook".
        self.play(browser, "look")
        place = driver.execute_script(WORD_PLACE, "hook")
        self.assertIsNotNone(place)
        self.tap(browser, *place)
        browser.wait_for(lambda: self.typed_line(browser) == "HOOK", "the tapped word typed")

    def test_classic_has_neither(self):
        browser = self.phone("&classic")
        driver = browser.driver
        self.assertEqual(driver.find_elements(By.ID, "map-toggle"), [])
        browser.keys("l")
        browser.wait_until_waiting()
        self.assertEqual(driver.find_elements(By.ID, "word-suggestions"), [])


if __name__ == "__main__":
    unittest.main()
