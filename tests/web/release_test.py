# A release of a recipe game (quorl-build --release): played to its win in headless Chromium
# from the folder's index.html on a web server and from NAME.html opened as a file, its
# iFiction record read as XML, and a second release of the same source with the same IFID and
# the same game files, which are those of a plain build.

import base64
import functools
import http.server
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import unittest
import xml.etree.ElementTree as ET
import zipfile
import zlib
from pathlib import Path

# No __pycache__ in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from support import BUILDER, SITE, SOURCE, QuietHandler, WebTest

RECIPE = SOURCE / "games" / "examples" / "throne"
WON = "*** Congratulations. You have won the game. ***"
LAST_PROMPT = "The game is over: /undo or /restore [FILE] to go back, Return to end."
NS = {"if": "http://babel.ifarchive.org/protocol/iFiction/"}
IFID = re.compile(r"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")
RELEASE = """
[release]
title = "The Throne & the Crown"
author = "Ann Author"
headline = "A very short game"
blurb = \"\"\"Drop the crown where it belongs.

A recipe of the guide.\"\"\"
year = 2026
language = "en"
cover = "cover.png"
walkthrough = "walk.txt"
"""


def png(width, height):
    """A plain red PNG image."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data)))
    rows = b"".join(b"\0" + bytes([200, 30, 30]) * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def build(*args):
    result = subprocess.run([BUILDER, *map(str, args)], capture_output=True, text=True)
    return result


class Release(WebTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.dir = Path(tempfile.mkdtemp(prefix="quorl-release-"))
        cls.source = cls.dir / "game" / "throne.toml"
        cls.source.parent.mkdir()
        shutil.copy(RECIPE / "walk.txt", cls.source.parent)
        (cls.source.parent / "cover.png").write_bytes(png(320, 240))
        cls.source.write_text((RECIPE / "throne.toml").read_text() + RELEASE)
        cls.out = cls.dir / "release"
        cls.made = build("--release", "--site", SITE, cls.source, cls.out)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.dir, ignore_errors=True)
        super().tearDownClass()

    def setUp(self):
        self.assertEqual(self.made.returncode, 0, self.made.stderr)

    def plain_build(self, target):
        made = build(self.source, target)
        self.assertEqual(made.returncode, 0, made.stderr)
        return {p.name: p.read_bytes() for p in target.iterdir() if not p.name.startswith(".")}

    def test_the_folder_holds_the_page_the_game_and_its_record(self):
        names = {p.relative_to(self.out).as_posix() for p in self.out.rglob("*") if p.is_file()}
        for name in ["index.html", "THRONE.html", "THRONE.zip", "THRONE.iFiction", "THRONE.png",
                     "THRONE-solution.txt", "quorl.js", "quorl-page.js", "quorl-release.js"]:
            self.assertIn(name, names)
        # The site's demo game stays behind.
        self.assertFalse(any(n.startswith("demo/") or n.endswith(".DA1") for n in names), names)
        self.assertEqual((self.out / "THRONE-solution.txt").read_bytes(),
                         (RECIPE / "walk.txt").read_bytes())
        self.assertEqual((self.out / "THRONE.png").read_bytes(), png(320, 240))
        # Without an IFID in the source, a warning says which one the release got.
        self.assertIn("warning: the release names no ifid", self.made.stderr)

    def test_the_game_files_are_those_of_a_plain_build_and_the_zip_holds_only_them(self):
        plain = self.plain_build(self.dir / "plain")
        with zipfile.ZipFile(self.out / "THRONE.zip") as archive:
            self.assertIsNone(archive.testzip())
            files = {name: archive.read(name) for name in archive.namelist()}
        self.assertEqual(files, plain)
        self.assertTrue(all(re.fullmatch(r"THRONE\.(DA[1-5]|D\$\$|TTL|INS)", n) for n in files))
        # And the page's own copy of them.
        script = (self.out / "quorl-game.js").read_text()
        page_files = dict(re.findall(r'"(THRONE\.[^"]+)": "([A-Za-z0-9+/=]*)"', script))
        self.assertEqual({n: base64.b64decode(d) for n, d in page_files.items()}, plain)

    def test_the_ifiction_record_holds_the_release_facts(self):
        story = ET.parse(self.out / "THRONE.iFiction").getroot()
        self.assertEqual(story.tag, "{%s}ifindex" % NS["if"])
        self.assertEqual(story.get("version"), "1.0")
        field = lambda path: story.find("if:story/" + path, NS).text
        self.assertRegex(field("if:identification/if:ifid"), IFID)
        self.assertEqual(field("if:identification/if:format"), "tellomir")
        self.assertEqual(field("if:bibliographic/if:title"), "The Throne & the Crown")
        self.assertEqual(field("if:bibliographic/if:author"), "Ann Author")
        self.assertEqual(field("if:bibliographic/if:headline"), "A very short game")
        self.assertEqual(field("if:bibliographic/if:firstpublished"), "2026")
        self.assertEqual(field("if:bibliographic/if:language"), "en")
        description = story.find("if:story/if:bibliographic/if:description", NS)
        self.assertEqual(description.text, "Drop the crown where it belongs.")
        self.assertEqual([(b.tag, b.tail) for b in description],
                         [("{%s}br" % NS["if"], "A recipe of the guide.")])
        self.assertEqual(field("if:cover/if:format"), "png")
        self.assertEqual(field("if:cover/if:width"), "320")
        self.assertEqual(field("if:cover/if:height"), "240")
        self.assertEqual(field("if:colophon/if:generator"), "quorl-build")
        self.assertRegex(field("if:colophon/if:originated"), r"^\d{4}-\d\d-\d\d$")
        self.assertEqual(field("if:tellomir/if:coverpicture"), "THRONE.png")

    def test_a_second_release_has_the_same_ifid_and_the_same_game_files(self):
        again = self.dir / "again"
        made = build("--release", "--site", SITE, self.source, again)
        self.assertEqual(made.returncode, 0, made.stderr)
        ifid = lambda folder: ET.parse(folder / "THRONE.iFiction").find(
            "if:story/if:identification/if:ifid", NS).text
        self.assertEqual(ifid(again), ifid(self.out))
        for name in ["THRONE.zip", "quorl-game.js", "index.html"]:
            self.assertEqual((again / name).read_bytes(), (self.out / name).read_bytes(), name)

    def test_new_ifid_is_written_into_a_source_that_has_none_and_kept(self):
        source = self.dir / "new-ifid" / "throne.toml"
        shutil.copytree(self.source.parent, source.parent)
        made = build("--release", "--new-ifid", "--site", SITE, source, self.dir / "n1")
        self.assertEqual(made.returncode, 0, made.stderr)
        written = re.findall(r'^ifid = "([^"]*)"$', source.read_text(), re.M)
        self.assertEqual(len(written), 1, source.read_text())
        self.assertRegex(written[0], IFID)
        self.assertNotIn("names no ifid", made.stderr)
        # The source has one now: a second --new-ifid keeps it.
        build("--release", "--new-ifid", "--site", SITE, source, self.dir / "n2")
        self.assertEqual(re.findall(r'^ifid = "([^"]*)"$', source.read_text(), re.M), written)
        record = ET.parse(self.dir / "n2" / "THRONE.iFiction")
        self.assertEqual(record.find("if:story/if:identification/if:ifid", NS).text, written[0])

    def play_to_the_win(self, browser, menu=False):
        """The cover first, then the recipe's walkthrough to its win."""
        cover = browser.wait_for(
            lambda: browser.driver.find_elements(By.CSS_SELECTOR, "#release-cover img"),
            "the cover")[0]
        browser.wait_for(lambda: browser.driver.execute_script(
            "return arguments[0].complete && arguments[0].naturalWidth", cover) == 320,
            "the cover's image")
        # No menu for other games, unless the release asked for it.
        other_games = browser.driver.find_element(By.CSS_SELECTOR, "[data-other-games]")
        self.assertEqual(other_games.is_displayed(), menu)
        browser.screenshot("release-cover.png")
        browser.driver.find_element(By.ID, "release-play").click()
        browser.wait_for(lambda: not browser.driver.find_elements(By.ID, "release-cover"),
                         "the cover gone")
        for line in (RECIPE / "walk.txt").read_text().splitlines():
            browser.wait_for_prompt()
            browser.line(line)
        # The full screen's last prompt, and after it the end of the game.
        browser.wait_for_text(LAST_PROMPT)
        browser.keys(Keys.RETURN)
        browser.wait_for_text(WON)
        self.assertEqual(browser.driver.title, "The Throne & the Crown")

    def test_the_folder_plays_from_a_web_server(self):
        handler = functools.partial(QuietHandler, directory=str(self.out))
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.addCleanup(server.server_close)
        self.addCleanup(server.shutdown)
        browser = self.browser()
        browser.open(f"http://127.0.0.1:{server.server_address[1]}/index.html?no-delay&seed=1")
        self.play_to_the_win(browser)

    def test_the_folder_plays_opened_from_disk_and_offers_other_games_when_asked(self):
        folder = self.dir / "with-menu"
        made = build("--release", "--menu", "--site", SITE, self.source, folder)
        self.assertEqual(made.returncode, 0, made.stderr)
        browser = self.browser()
        browser.open((folder / "index.html").as_uri() + "?no-delay&seed=1")
        self.play_to_the_win(browser, menu=True)

    def test_the_single_file_plays_opened_from_disk(self):
        # Alone in a folder: it needs nothing beside it.
        alone = self.dir / "alone"
        alone.mkdir()
        shutil.copy(self.out / "THRONE.html", alone)
        browser = self.browser()
        browser.open((alone / "THRONE.html").as_uri() + "?no-delay&seed=1")
        self.play_to_the_win(browser)
        browser.screenshot("release-single-file-won.png")
        # The map and the words at hand are inside it too, started at the first prompt.
        browser.wait_for_extras()
        self.assertEqual(len(browser.driver.find_elements(By.ID, "map-toggle")), 1)
        self.assertEqual(len(browser.driver.find_elements(By.ID, "word-suggestions")), 1)


if __name__ == "__main__":
    unittest.main()
