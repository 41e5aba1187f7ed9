# The reading view, the page's default, on a phone (390 by 844, and 320 wide) and a desktop:
# the text reflowing and its size, the status line as the header, typing through a phone
# keyboard's composition, the history, the whole session in the log, the Continue control and
# the paging pause that does not stop, pictures, the choices remembered, the view switch, and
# axe-core run in the page with no violation.

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

# No __pycache__ in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
from page_test import LAST_PROMPT
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from support import (BUILDER, FIXTURES, INSTRUCTIONS_QUESTION, PROMPT, SOURCE, WebTest, demo)

AXE = Path(os.environ.get("QUORL_AXE",
                          SOURCE / "build-npm" / "node_modules" / "axe-core" / "axe.min.js"))
PHONE = (390, 844)
DESKTOP = (1280, 800)
PAUSE_TEXT = "-- Hit <RETURN> to continue --"

TRANSCRIPT = "return document.getElementById('transcript').innerText"

# Where the first or the last of a word stands in the transcript, brought into sight to be
# tapped.
WORD_PLACE = """
const [word, last] = arguments;
const walker = document.createTreeWalker(document.getElementById('transcript'),
                                         NodeFilter.SHOW_TEXT);
let found = null;
for (let node = walker.nextNode(); node; node = walker.nextNode()) {
  if (!node.textContent.includes(word)) continue;
  found = node;
  if (!last) break;
}
if (!found) return null;
found.parentElement.scrollIntoView({block: 'center'});
const range = document.createRange();
const at = found.textContent.indexOf(word);
range.setStart(found, at);
range.setEnd(found, at + word.length);
const box = range.getBoundingClientRect();
return [box.left + box.width / 2, box.top + box.height / 2];
"""


class Reading:
    """The page in the reading view, read back as the transcript's text."""

    def __init__(self, browser, size):
        self.browser = browser
        self.driver = browser.driver
        width, height = size
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1,
            "mobile": width < 800})

    def open(self, query="?no-delay"):
        self.browser.open(self.browser_address + query, screen=None)

    def transcript(self):
        return self.driver.execute_script(TRANSCRIPT)

    def field(self):
        return self.driver.find_element(By.ID, "command")

    def wait_for_text(self, wanted):
        return self.browser.wait_for(lambda: wanted in self.transcript() and self.transcript(),
                                     repr(wanted))

    def waiting(self):
        return self.browser.waiting()

    def continue_button(self):
        buttons = [b for b in self.driver.find_elements(By.CSS_SELECTOR, "#transcript .continue")
                   if b.is_displayed()]
        return buttons[0] if buttons else None

    def prompt(self):
        """The line being written, which labels the field."""
        return self.driver.find_element(By.ID, "prompt").get_attribute("textContent").rstrip()

    def at_prompt(self):
        return (self.waiting() and self.prompt() == PROMPT.rstrip() and
                self.continue_button() is None)

    def wait_for_prompt(self):
        self.browser.wait_for(self.at_prompt, "the prompt under the field")

    def enter(self, line):
        self.field().send_keys(line, Keys.RETURN)

    def command(self, line):
        """Enters a line at the prompt and waits for the next prompt."""
        self.wait_for_prompt()
        count = self.transcript().count(PROMPT)
        self.enter(line)
        self.browser.wait_for(lambda: self.transcript().count(PROMPT) > count and
                              self.at_prompt(), f"the reply to {line!r}")

    def to_first_prompt(self):
        button = self.browser.wait_for(self.continue_button, "the Continue of the introduction")
        button.click()
        self.browser.wait_for(
            lambda: self.prompt() == INSTRUCTIONS_QUESTION.rstrip() and self.waiting(),
            "the question of the instructions")
        self.enter("n")
        self.wait_for_prompt()

    def axe(self, where):
        """The violations axe-core finds in the page as it is."""
        if not self.driver.execute_script("return !!window.axe"):
            self.driver.execute_script(AXE.read_text())
        violations = self.driver.execute_async_script(
            "const done = arguments[0];"
            "axe.run(document, {resultTypes: ['violations']}).then((r) => done(r.violations.map("
            "(v) => ({id: v.id, impact: v.impact, nodes: v.nodes.map((n) => n.target.join(' '))"
            "}))), (e) => done([{id: 'axe failed', impact: String(e), nodes: []}]));")
        return [f"{where}: {v['id']} ({v['impact']}) at {v['nodes'][:3]}" for v in violations]


class ReadingView(WebTest):
    def reading(self, size=PHONE, query="?no-delay"):
        browser = self.browser()
        page = Reading(browser, size)
        page.browser_address = self.site.address
        page.open(query)
        return page

    def start_room(self):
        game = demo()
        return game["rooms"][str(game["game"]["start_room"])]

    def test_the_text_reflows_to_the_window_and_its_size_is_the_readers(self):
        for size in [(320, 640), PHONE, DESKTOP]:
            with self.subTest(size=size):
                page = self.reading(size)
                page.to_first_prompt()
                page.command("look")
                # The game's lines of the start room are one paragraph again.
                description = " ".join(self.start_room()["room_descr"].split())
                lines = page.driver.execute_script(
                    "return [...document.querySelectorAll('#transcript .line')]"
                    ".map((l) => l.textContent)")
                self.assertIn(description, lines)
                # No sideways scrolling, nothing clipped: every line and picture is inside.
                self.assertLessEqual(
                    page.driver.execute_script("return document.documentElement.scrollWidth"),
                    size[0])
                overflowing = page.driver.execute_script("""
                    const box = document.getElementById('transcript').getBoundingClientRect();
                    return [...document.querySelectorAll('#transcript .line, #transcript pre')]
                      .filter((e) => e.getBoundingClientRect().right > box.right + 1 ||
                                     e.scrollWidth > e.clientWidth + 1)
                      .map((e) => e.textContent.slice(0, 40));""")
                self.assertEqual(overflowing, [])
                size_px = page.driver.execute_script(
                    "return parseFloat(getComputedStyle(document.querySelector("
                    "'#transcript .line')).fontSize)")
                self.assertGreaterEqual(size_px, 16)
                page.browser.screenshot(f"reading-{size[0]}x{size[1]}.png")

    def test_the_choices_of_theme_size_and_view_are_remembered(self):
        page = self.reading(PHONE)
        page.to_first_prompt()
        driver = page.driver
        text_size = ("return parseFloat(getComputedStyle(document.querySelector("
                     "'#transcript .line')).fontSize)")
        before = driver.execute_script(text_size)
        driver.find_element(By.ID, "menu-button").click()
        driver.find_element(By.ID, "larger").click()
        driver.find_element(By.ID, "larger").click()
        larger = driver.execute_script(text_size)
        self.assertGreater(larger, before * 1.2)
        theme = driver.find_element(By.ID, "theme")
        theme.find_element(By.CSS_SELECTOR, "option[value=dark]").click()
        self.assertEqual(driver.execute_script("return document.documentElement.dataset.theme"),
                         "dark")
        page.open()
        page.to_first_prompt()
        self.assertEqual(driver.execute_script("return document.documentElement.dataset.theme"),
                         "dark")
        self.assertEqual(driver.execute_script(text_size), larger)
        # The view: the classic screen, chosen by the control, stays chosen; ?screen= says
        # which for one visit.
        driver.find_element(By.ID, "menu-button").click()
        driver.find_element(By.ID, "switch-view").click()
        self.assertTrue(driver.find_element(By.ID, "screen").is_displayed())
        self.assertFalse(driver.find_element(By.ID, "transcript").is_displayed())
        page.open()
        self.assertEqual(driver.execute_script("return document.body.dataset.view"), "classic")
        page.open("?no-delay&screen=reading")
        self.assertEqual(driver.execute_script("return document.body.dataset.view"), "reading")
        self.assertTrue(driver.find_element(By.ID, "transcript").is_displayed())

    def test_the_status_line_is_the_header_and_a_new_room_is_heard_once(self):
        page = self.reading(PHONE)
        page.to_first_prompt()
        game = demo()
        start = self.start_room()
        north = game["rooms"][str(start["exits"]["north"])]
        driver = page.driver
        room = driver.find_element(By.ID, "status-room")
        page.browser.wait_for(lambda: room.text == start["name"], "the start room's name")
        page.command("north")
        page.browser.wait_for(lambda: room.text == north["name"], "the room to the north")
        self.assertIn("Moves: 1", driver.find_element(By.ID, "status").text)
        self.assertTrue(driver.find_element(By.ID, "page-header").is_displayed())
        page.command("look")
        heard = driver.execute_script(
            "return [...document.querySelectorAll('#live p')].map((p) => p.textContent)")
        self.assertEqual(heard.count(north["name"]), 1, heard)

    def test_a_phone_keyboard_composes_each_letter_once_and_history_recalls(self):
        page = self.reading(PHONE)
        page.to_first_prompt()
        field = page.field()
        # The keyboard's field for a command: no capitals, corrections or suggestions.
        for name, value in [("autocapitalize", "none"), ("autocorrect", "off"),
                            ("spellcheck", "false"), ("enterkeyhint", "send")]:
            self.assertEqual(page.driver.execute_script(
                "return arguments[0].getAttribute(arguments[1])", field, name), value, name)
        self.assertEqual(page.driver.execute_script(
            "return document.getElementById('command').labels[0].textContent.trim()"),
            PROMPT.strip() + " (your command)")
        field.click()
        for typed in ["n", "no", "nor"]:
            page.driver.execute_cdp_cmd("Input.imeSetComposition", {
                "text": typed, "selectionStart": len(typed), "selectionEnd": len(typed)})
        page.driver.execute_cdp_cmd("Input.insertText", {"text": "nor"})
        self.assertEqual(field.get_attribute("value"), "nor")
        count = page.transcript().count(PROMPT)
        field.send_keys(Keys.RETURN)
        page.browser.wait_for(lambda: page.transcript().count(PROMPT) > count and
                              page.at_prompt(), "the reply to NOR")
        self.assertIn(PROMPT + "NOR\n", page.transcript())
        self.assertNotIn("NNO", page.transcript())
        page.command("look")
        page.command("inventory")
        field.send_keys("half")
        recalled = []
        for key in [Keys.UP] * 5 + [Keys.DOWN] * 5:
            field.send_keys(key)
            recalled.append(field.get_attribute("value"))
        # Every line entered, the answer to the question of the instructions too.
        self.assertEqual(recalled, ["inventory", "look", "nor", "n", "n",
                                    "nor", "look", "inventory", "half", "half"])
        field.send_keys(Keys.ESCAPE)
        self.assertEqual(field.get_attribute("value"), "")

    def test_the_log_holds_the_whole_session(self):
        page = self.reading(DESKTOP)
        log = page.driver.find_element(By.ID, "transcript")
        self.assertEqual(log.get_attribute("role"), "log")
        page.to_first_prompt()
        for _ in range(30):
            page.command("wait")
        text = page.transcript()
        self.assertEqual(text.count(PROMPT + "WAIT"), 30)
        self.assertIn(demo()["game"]["intro"].split()[0], text)
        # The commands are in the log as text, not announced again with the replies.
        heard = page.driver.find_element(By.ID, "live").get_attribute("textContent")
        self.assertNotIn(PROMPT + "WAIT", heard)
        self.assertNotIn(PAUSE_TEXT, text)
        # /keys in the page lists the page's keys, not the terminal's.
        page.command("/keys")
        keys = page.transcript().split(PROMPT + "/KEYS")[-1]
        self.assertIn("Escape", keys)
        self.assertNotIn("Ctrl-W", keys)

    def test_a_reload_goes_on_with_the_recent_transcript_and_no_old_status_lines(self):
        page = self.reading(DESKTOP)
        page.to_first_prompt()
        for line in ("north", "south", "inventory"):
            page.command(line)
        page.browser.store_kept_game()
        page.driver.refresh()
        page.wait_for_text("Resumed the game kept at move")
        page.wait_for_prompt()
        text = page.transcript()
        # The lines played before are there again, as the game wrote them; the status line is
        # the header, never a line of the transcript.
        for line in ("NORTH", "SOUTH", "INVENTORY"):
            self.assertIn(PROMPT + line, text)
        # The lines typed stand out as they did when they were typed.
        echoes = page.driver.execute_script(
            "return [...document.querySelectorAll('#transcript .echo')].map((e) => e.textContent"
            ".trim())")
        self.assertTrue({"NORTH", "SOUTH", "INVENTORY"} <= set(echoes), echoes)
        self.assertNotIn("SCORE:", text)
        self.assertNotIn("MOVE:", text)
        self.assertIsNone(page.continue_button())

    def test_continue_for_a_pause_on_purpose_and_none_for_a_full_window(self):
        built = Path(tempfile.mkdtemp(prefix="quorl-web-long-"))
        self.addCleanup(shutil.rmtree, built, ignore_errors=True)
        subprocess.run([BUILDER, str(FIXTURES / "long_room.toml"), str(built / "long")],
                       check=True, capture_output=True)
        (self.site.folder / "long").mkdir(exist_ok=True)
        for f in (built / "long").glob("LONG.*"):
            shutil.copy(f, self.site.folder / "long" / f.name)
        page = self.reading(PHONE, "?no-delay&game=long/LONG")
        # The start room's thirty lines page once on the classic screen: here they all come
        # at once, with no pause in them.
        page.wait_for_text("Line 30 of the long hall")
        page.wait_for_prompt()
        text = page.transcript()
        for n in range(1, 31):
            self.assertIn(f"Line {n} of the long hall", text)
        self.assertNotIn(PAUSE_TEXT, text)
        # A line typed while the long text is still coming is the prompt's, not the pause's.
        page.driver.execute_script("""
            const form = document.getElementById('command-form');
            for (const line of ['look', 'score']) {
              document.getElementById('command').value = line;
              form.requestSubmit();
            }""")
        page.wait_for_text(PROMPT + "SCORE")
        page.wait_for_prompt()
        self.assertEqual(page.transcript().count("Line 30 of the long hall"), 2)
        # A pause the game makes on purpose: a Continue control, answered by a tap or Return.
        page.enter("hold")
        button = page.browser.wait_for(page.continue_button, "Continue")
        self.assertNotIn("The pause is over.", page.transcript())
        button.click()
        page.wait_for_text("The pause is over.")
        page.wait_for_prompt()
        page.enter("hold")
        button = page.browser.wait_for(page.continue_button, "Continue again")
        page.driver.switch_to.active_element.send_keys(Keys.RETURN)
        page.browser.wait_for(lambda: page.transcript().count("The pause is over.") == 2,
                              "the second pause over")
        page.wait_for_prompt()

    def test_the_title_is_a_picture_with_a_text_and_a_key_ends_its_wait(self):
        page = self.reading((320, 640), query="")
        started = time.monotonic()
        picture = page.browser.wait_for(
            lambda: page.driver.find_elements(By.CSS_SELECTOR, "#transcript pre.picture"),
            "the title's picture")[0]
        self.assertEqual(picture.get_attribute("role"), "img")
        self.assertIn("THE LIGHT ON GULL ROCK", picture.get_attribute("aria-label"))
        self.assertNotIn("\u2588", picture.get_attribute("aria-label"))
        self.assertIn("\u2588", picture.get_attribute("textContent"))
        self.assertLessEqual(page.driver.execute_script(
            "const p = arguments[0]; return p.scrollWidth - p.clientWidth", picture), 1)
        # The game centred it on its screen: it stands in the middle of the column, and its
        # box is not drawn smaller for the blanks before it.
        left, right, column_left, column_right = page.driver.execute_script(
            "const drawn = [...arguments[0].querySelectorAll('.picture-line .block-full')]"
            ".map((s) => s.getBoundingClientRect());"
            "const c = document.getElementById('transcript').getBoundingClientRect();"
            "return [Math.min(...drawn.map((r) => r.left)), Math.max(...drawn.map((r) => r.right)),"
            " c.left, c.right]", picture)
        self.assertLess(abs((left - column_left) - (column_right - right)), 16)
        # The title's five seconds end on a key.
        ActionChains(page.driver).send_keys(" ").perform()
        page.browser.wait_for(page.continue_button, "the introduction's pause")
        self.assertLess(time.monotonic() - started, 4.5)

    def test_no_accessibility_violation_from_the_title_to_the_end(self):
        if not AXE.exists():
            self.fail(f"axe-core is not installed at {AXE} (scripts/install-deps.sh test)")
        for size in [PHONE, DESKTOP]:
            with self.subTest(size=size):
                page = self.reading(size, query="?seed=1")
                found = []
                page.browser.wait_for(
                    lambda: page.driver.find_elements(By.CSS_SELECTOR, "#transcript pre.picture"),
                    "the title")
                found += page.axe("the title")
                page.to_first_prompt()
                found += page.axe("the first prompt")
                for line in ["north", "south", "look", "inventory", "get lamp", "wait", "wait",
                             "north", "wait", "score"]:
                    page.command(line)
                found += page.axe("after ten moves")
                for theme in ["dark", "light"]:
                    page.driver.execute_script(
                        "const s = document.getElementById('theme'); s.value = arguments[0];"
                        "s.dispatchEvent(new Event('change'));", theme)
                    found += page.axe(f"after ten moves, {theme}")
                if size == PHONE:
                    page.driver.find_element(By.ID, "menu-button").click()
                    found += page.axe("the menu open")
                    page.driver.find_element(By.ID, "menu-button").click()
                page.wait_for_prompt()
                page.enter("quit")
                page.browser.wait_for(lambda: page.waiting() and "QUIT" in page.transcript(),
                                      "the question of QUIT")
                page.enter("y")
                page.browser.wait_for(lambda: page.prompt() == LAST_PROMPT and page.waiting(),
                                      "the last prompt")
                page.enter("")
                page.browser.wait_for(
                    lambda: page.driver.find_element(By.ID, "game-over").is_displayed(),
                    "the end of the game")
                found += page.axe("the game's end")
                page.browser.screenshot(f"reading-end-{size[0]}x{size[1]}.png")
                self.assertEqual(found, [])

    def test_suggested_and_tapped_words_go_into_the_field(self):
        reader = self.reading()
        driver = reader.driver
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True})
        reader.to_first_prompt()
        reader.browser.wait_for_extras()

        def tap(x, y):
            for kind, points in [("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])]:
                driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                       {"type": kind, "touchPoints": points})

        reader.field().send_keys("get l")

        def suggested():
            row = driver.find_element(By.ID, "word-suggestions")
            return row.is_displayed() and [b.text for b in
                                           row.find_elements(By.TAG_NAME, "button")]
        words = self.browser_wait(reader, suggested, "the suggestions")
        self.assertIn("lantern", words)
        # The logbook lies in a room not yet seen.
        self.assertNotIn("logbook", words)
        button = driver.find_element(By.XPATH, "//div[@id='word-suggestions']/button[.='lantern']")
        # Where it is in the window (the page may be scrolled).
        box = driver.execute_script("return arguments[0].getBoundingClientRect()", button)
        tap(box["x"] + box["width"] / 2, box["y"] + box["height"] / 2)
        self.browser_wait(reader, lambda: reader.field().get_attribute("value") ==
                          "get lantern ", "the word taken into the field")
        reader.field().clear()
        reader.command("look")
        # A word of the last reply is taken; one of an earlier reply is not.
        tap(*driver.execute_script(WORD_PLACE, "hook", False))
        tap(*driver.execute_script(WORD_PLACE, "hook", True))
        self.browser_wait(reader, lambda: reader.field().get_attribute("value") == "hook ",
                          "the tapped word typed once")

    def test_the_map_and_the_words_at_hand_are_fetched_only_at_the_first_prompt(self):
        reader = self.reading()
        driver = reader.driver
        fetched = "return performance.getEntriesByType('resource').map((e) => e.name)"
        extras = ("map-panel.js", "map-panel.css", "word-suggestions.js", "word-suggestions.css")
        # The introduction waits for Continue: the first prompt is still to come.
        reader.browser.wait_for(reader.continue_button, "the Continue of the introduction")
        self.assertEqual([n for n in driver.execute_script(fetched) if n.endswith(extras)], [])
        self.assertEqual(driver.find_elements(By.ID, "map-toggle"), [])
        reader.to_first_prompt()
        reader.browser.wait_for_extras()
        self.assertEqual(sorted(n.rsplit("/", 1)[1] for n in driver.execute_script(fetched)
                                if n.endswith(extras)), sorted(extras))
        self.assertTrue(driver.find_element(By.ID, "map-toggle").is_displayed())

    def browser_wait(self, reader, found, what):
        return reader.browser.wait_for(found, what)

    def test_the_menu_opens_from_its_button_on_a_phone_with_large_enough_targets(self):
        page = self.reading(PHONE)
        page.to_first_prompt()
        driver = page.driver
        menu = driver.find_element(By.ID, "menu")
        self.assertFalse(menu.is_displayed())
        driver.find_element(By.ID, "menu-button").click()
        self.assertTrue(menu.is_displayed())
        self.assertEqual(driver.find_element(By.ID, "menu-button").get_attribute("aria-expanded"),
                         "true")
        driver.find_element(By.ID, "show-keys").click()
        small = driver.execute_script("""
            return [...document.querySelectorAll('button, select, input, a')]
              .filter((e) => e.offsetParent !== null && e.id !== 'touch-input')
              .filter((e) => e.getBoundingClientRect().right > 0)  // the skip link, unfocused
              .filter((e) => { const r = e.getBoundingClientRect();
                               return r.width < 24 || r.height < 24; })
              .map((e) => e.id || e.textContent);""")
        self.assertEqual(small, [])
        page.browser.screenshot("reading-menu-phone.png")


if __name__ == "__main__":
    unittest.main()
