# What the web page tests share: the built page served on 127.0.0.1, headless Chromium driven
# through Selenium, and the screen read back from the page as cells with their colours.

import functools
import http.server
import os
import shutil
import tempfile
import threading
import time
import tomllib
import unittest
from dataclasses import dataclass
from pathlib import Path

from selenium import webdriver
from selenium.common.exceptions import StaleElementReferenceException, WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

SOURCE = Path(__file__).resolve().parent.parent.parent
SITE = Path(os.environ.get("QUORL_WEB_SITE", SOURCE / "build-web" / "site"))
ARTIFACTS = Path(os.environ.get("QUORL_WEB_ARTIFACTS", SOURCE / "build-web" / "test-artifacts"))
BUILDER = os.environ.get("QUORL_BUILD_BINARY", "quorl-build")
FIXTURES = Path(os.environ.get("QUORL_FIXTURES", SOURCE / "tests" / "fixtures"))
DEMO_SOURCE = SOURCE / "games" / "demo" / "demo.toml"
CHROMIUM = os.environ.get("QUORL_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("QUORL_CHROMEDRIVER", "/usr/bin/chromedriver")

# Generous: the machine may be busy with other builds.
DEADLINE = 30.0

PAUSE_LINE = " " * 20 + "-- Hit <RETURN> to continue --"
INSTRUCTIONS_QUESTION = "Would you like to read the instructions ? "
PROMPT = "What Now? "


@dataclass
class Cell:
    char: str
    fg: int
    bg: int


# The rows of the screen as [[char, fg, bg], ...], from the runs of cells the page shows.
READ_CELLS = """
const rows = [];
for (const row of document.querySelectorAll('#screen .row')) {
  const cells = [];
  for (const span of row.children) {
    const fg = Number(/\\bf(\\d+)/.exec(span.className)[1]);
    const bg = Number(/\\bb(\\d+)/.exec(span.className)[1]);
    for (const ch of span.textContent) cells.push([ch, fg, bg]);
  }
  rows.push(cells);
}
return rows;
"""


def row_text(row):
    return "".join(cell.char for cell in row).rstrip()


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *args):
        pass


class Site:
    """The built folder served on 127.0.0.1 on a free port, with extra files of a test."""

    def __init__(self):
        if not (SITE / "quorl.wasm").exists():
            raise AssertionError(f"the web page is not built in {SITE} (make web)")
        self.root = Path(tempfile.mkdtemp(prefix="quorl-web-"))
        shutil.copytree(SITE, self.root / "site")
        self.folder = self.root / "site"
        handler = functools.partial(QuietHandler, directory=str(self.folder))
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()
        self.address = f"http://127.0.0.1:{self.server.server_address[1]}/"

    def close(self):
        self.server.shutdown()
        self.server.server_close()
        shutil.rmtree(self.root, ignore_errors=True)


def chromium_options(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-dev-shm-usage", "--window-size=1280,900",
                     "--autoplay-policy=no-user-gesture-required",
                     f"--user-data-dir={profile}"]:
        options.add_argument(argument)
    # Chromium's sandbox refuses to run as root.
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    return options


class Browser:
    """Headless Chromium with a fresh profile; the profile (and so the browser's storage)
    lasts as long as this object, across reloads."""

    def __init__(self):
        self.profile = Path(tempfile.mkdtemp(prefix="quorl-chromium-"))
        self.downloads = self.profile / "downloads"
        self.downloads.mkdir()
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER),
                                       options=chromium_options(self.profile))
        self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": str(self.downloads)})

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    def open(self, address, screen="classic"):
        """Opens the page on the view named (?screen=), the classic screen unless told."""
        if screen and "screen=" not in address:
            address += ("&" if "?" in address else "?") + f"screen={screen}"
        self.driver.get(address)

    def cells(self):
        rows = self.driver.execute_script(READ_CELLS)
        return [[Cell(*cell) for cell in row] for row in rows]

    def texts(self):
        return [row_text(row) for row in self.cells()]

    def wait_for(self, found, what):
        """Polls the page until found() gives something true, and returns that."""
        deadline = time.monotonic() + DEADLINE
        while True:
            try:
                result = found()
            except StaleElementReferenceException:
                # The page redrew what was being read: read it again.
                result = None
            if result:
                return result
            if time.monotonic() > deadline:
                screen = "\n".join(self.texts())
                message = self.driver.find_element(By.ID, "message").text
                raise AssertionError(f"never appeared: {what}\n--- screen ---\n{screen}\n"
                                     f"--- message ---\n{message}")
            time.sleep(0.05)

    def wait_for_row(self, wanted, start_only=False):
        """The cells of the first row that reads `wanted` (or starts with it)."""
        def find():
            for row in self.cells():
                text = row_text(row)
                if text == wanted.rstrip() or (start_only and text.startswith(wanted)):
                    return row
            return None
        return self.wait_for(find, repr(wanted))

    def wait_for_text(self, wanted):
        """The screen's rows once some row contains `wanted`."""
        wanted = wanted.rstrip()
        return self.wait_for(lambda: any(wanted in t for t in self.texts()) and self.texts(),
                             repr(wanted))

    def runs(self):
        """How many games the page has started."""
        runs = self.driver.find_element(By.ID, "screen").get_attribute("data-runs")
        return int(runs or 0)

    def waiting(self):
        return self.driver.find_element(By.ID, "screen").get_attribute("data-waiting") == "1"

    def wait_until_waiting(self):
        self.wait_for(self.waiting, "the game waiting for a key")

    def wait_for_extras(self):
        """Waits for the map panel and the words at hand, which start after the first
        prompt."""
        self.wait_for(lambda: self.driver.execute_script(
            "return document.body.dataset.extras === 'started'"), "the page's extras")

    def keys(self, *keys):
        """Types into the game's screen."""
        screen = self.driver.find_element(By.ID, "screen")
        for key in keys:
            screen.send_keys(key)

    def line(self, text):
        self.keys(text, Keys.RETURN)

    def downloaded(self, name):
        """The bytes of a file the page gave to download, once it is all there."""
        path = self.downloads / name
        self.wait_for(lambda: path.exists() and not list(self.downloads.glob("*.crdownload")),
                      f"{name} downloaded")
        return path.read_bytes()

    def at_prompt(self):
        """True when the game waits at an empty prompt on the screen's last prompt row."""
        rows = [row_text(r) for r in self.cells() if row_text(r).startswith(PROMPT.rstrip())]
        return self.waiting() and bool(rows) and rows[-1] == PROMPT.rstrip()

    def wait_for_prompt(self):
        self.wait_for(self.at_prompt, "the prompt")

    def message(self):
        box = self.driver.find_element(By.ID, "message")
        return box.text if box.is_displayed() else ""

    def store_kept_game(self):
        """Waits until the page has kept the game in the browser's storage."""
        self.driver.execute_async_script(
            "const done = arguments[0]; window.quorlPage.store().then(() => done())")

    def screenshot(self, name):
        ARTIFACTS.mkdir(parents=True, exist_ok=True)
        self.driver.save_screenshot(str(ARTIFACTS / name))


def demo():
    return tomllib.loads(DEMO_SOURCE.read_text())


class WebTest(unittest.TestCase):
    site = None

    @classmethod
    def setUpClass(cls):
        cls.site = Site()

    @classmethod
    def tearDownClass(cls):
        cls.site.close()

    def browser(self):
        browser = Browser()
        self.addCleanup(browser.close)
        return browser

    def assert_pair(self, cells, fg, bg, what):
        pairs = {(c.fg, c.bg) for c in cells}
        self.assertEqual(pairs, {(fg, bg)}, f"{what}: colours")
