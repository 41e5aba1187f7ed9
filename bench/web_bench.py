#!/usr/bin/env python3
# The web page's numbers, measured in headless Chromium (not part of make test): how soon the
# demo's title shows after loading from 127.0.0.1, how soon a reply shows after Return, the
# download of the first prompt compressed with gzip, and Lighthouse's scores (mobile and
# desktop presets) of the page served with gzip. make bench-web builds the page, installs
# Lighthouse (scripts/install-deps.sh bench) and runs it; or, after make web:
#     /usr/bin/python3 bench/web_bench.py [--no-lighthouse]
import functools
import gzip
import http.server
import json
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import urllib.parse
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "web"))
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from support import (CHROMIUM, INSTRUCTIONS_QUESTION, PAUSE_LINE, PROMPT, SITE, SOURCE,  # noqa: E402
                     Browser, QuietHandler, Site)

LIGHTHOUSE = SOURCE / "build-npm" / "node_modules" / ".bin" / "lighthouse"

TYPE_AND_TIME = """
const [command, done] = arguments;
const screen = document.getElementById('screen');
const key = (k) => document.dispatchEvent(new KeyboardEvent('keydown', {key: k, bubbles: true}));
for (const ch of command) key(ch);
const sent = performance.now();
key('Enter');
const check = () => {
  const times = window.quorlPage.drawTimes();
  if (times.last > sent && screen.dataset.waiting === '1') done(times.last - sent);
  else setTimeout(check, 1);
};
check();
"""

# What the page fetched: the page itself and every file after it, each with whether its fetch
# began after the first prompt was drawn (the page's extras, started when it is idle then).
FETCHED = """
const prompt = window.quorlPage.drawTimes().last;
return [[location.pathname, false]].concat(performance.getEntriesByType('resource')
  .map((e) => [new URL(e.name).pathname, e.startTime > prompt]));
"""


class GzipHandler(QuietHandler):
    """Serves each file compressed with gzip when the browser takes it, as a web server
    would."""

    def send_head(self):
        path = Path(self.translate_path(self.path))
        if path.is_dir():
            path = path / "index.html"
        if "gzip" not in self.headers.get("Accept-Encoding", "") or not path.is_file():
            return super().send_head()
        body = gzip.compress(path.read_bytes(), 9)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(str(path)))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "max-age=3600")
        self.end_headers()
        from io import BytesIO
        return BytesIO(body)


def first_prompt_download(site):
    """The files fetched up to the first prompt of the reading view, each with gzip."""
    browser = Browser()
    try:
        browser.open(site.address + "?no-delay", screen="reading")
        driver = browser.driver
        browser.wait_for(lambda: driver.find_elements(By.CSS_SELECTOR, "#transcript .continue"),
                         "the introduction's pause")
        driver.find_element(By.CSS_SELECTOR, "#transcript .continue").click()
        browser.wait_for(lambda: INSTRUCTIONS_QUESTION.strip() in driver.find_element(
            By.ID, "prompt").get_attribute("textContent"), "the question")
        driver.find_element(By.ID, "command").send_keys("n", Keys.RETURN)
        browser.wait_for(lambda: driver.find_element(By.ID, "prompt").get_attribute(
            "textContent").strip() == PROMPT.strip() and browser.waiting(), "the first prompt")
        fetched = driver.execute_script(FETCHED)
        browser.wait_for_extras()
        fetched += [[path, True] for path, _ in driver.execute_script(FETCHED)[len(fetched):]]
    finally:
        browser.close()
    sizes, later = {}, {}
    for path, after in fetched:
        name = urllib.parse.unquote(path).lstrip("/") or "index.html"
        if (SITE / name).is_file():
            (later if after else sizes)[name] = len(gzip.compress((SITE / name).read_bytes(), 9))
    return sizes, later


def lighthouse(address, preset):
    """Lighthouse's scores of the page, by category."""
    with tempfile.TemporaryDirectory(prefix="quorl-lighthouse-") as work:
        out = Path(work) / "report.json"
        flags = ["--headless", "--disable-gpu", "--no-first-run", f"--user-data-dir={work}/profile"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        command = [str(LIGHTHOUSE), address, "--output=json", f"--output-path={out}", "--quiet",
                   "--only-categories=performance,accessibility,best-practices",
                   f"--chrome-flags={' '.join(flags)}"]
        if preset == "desktop":
            command.append("--preset=desktop")
        subprocess.run(command, check=True, env={**os.environ, "CHROME_PATH": CHROMIUM})
        report = json.loads(out.read_text())
    scores = {k: v["score"] for k, v in report["categories"].items()}
    audits = report["audits"]
    scores["largest paint ms"] = audits["largest-contentful-paint"]["numericValue"]
    scores["interactive ms"] = audits["interactive"]["numericValue"]
    return scores


def main():
    site = Site()
    titles, replies = [], []
    try:
        sizes, later = first_prompt_download(site)
        for _ in range(5):
            browser = Browser()
            try:
                browser.open(site.address)
                browser.wait_for(lambda: browser.driver.execute_script(
                    "return window.quorlPage && window.quorlPage.drawTimes().first"),
                    "the first screen")
                titles.append(browser.driver.execute_script(
                    "return window.quorlPage.drawTimes().first"))
            finally:
                browser.close()
        browser = Browser()
        try:
            browser.open(site.address + "?no-delay")
            browser.wait_for_row(PAUSE_LINE)
            browser.keys(Keys.RETURN)
            browser.wait_for_row(INSTRUCTIONS_QUESTION)
            browser.line("n")
            browser.wait_until_waiting()
            for command in ["look", "inventory", "score", "examine boat", "look"] * 4:
                replies.append(browser.driver.execute_async_script(TYPE_AND_TIME, command))
        finally:
            browser.close()
    finally:
        site.close()
    print(f"title shown after loading: median {statistics.median(titles):.0f} ms, "
          f"worst {max(titles):.0f} ms ({len(titles)} loads)")
    print(f"reply after Return: median {statistics.median(replies):.1f} ms, "
          f"worst {max(replies):.1f} ms ({len(replies)} commands)")
    for name, size in sorted(sizes.items(), key=lambda kv: -kv[1]):
        print(f"  {name}: {size / 1024:.1f} KiB gzip")
    print(f"the first prompt's download with gzip: {sum(sizes.values()) / 1024:.0f} KiB "
          f"({len(sizes)} files)")
    print(f"fetched when the page is idle after it: {sum(later.values()) / 1024:.1f} KiB ("
          + ", ".join(f"{name} {size / 1024:.1f}" for name, size in sorted(later.items())) + ")")
    if "--no-lighthouse" in sys.argv:
        return
    if not LIGHTHOUSE.exists():
        sys.exit(f"Lighthouse is not installed at {LIGHTHOUSE} (scripts/install-deps.sh bench)")
    handler = functools.partial(GzipHandler, directory=str(SITE))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        address = f"http://127.0.0.1:{server.server_address[1]}/"
        for preset in ["mobile", "desktop"]:
            scores = lighthouse(address, preset)
            print(f"Lighthouse {preset}: " + ", ".join(
                f"{k} {v:.2f}" if v <= 1 else f"{k} {v:.0f}" for k, v in scores.items()))
    finally:
        server.shutdown()


if __name__ == "__main__":
    main()
