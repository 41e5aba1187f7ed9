#!/usr/bin/env python3
# The web page's numbers, measured in headless Chromium (not part of make test): how soon the
# demo's title shows after loading from 127.0.0.1, how soon a reply shows after Return, and
# the size of the download compressed with gzip. Run after make web:
#     /usr/bin/python3 bench/web_bench.py
import gzip
import statistics
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "web"))
from selenium.webdriver.common.keys import Keys  # noqa: E402
from support import (INSTRUCTIONS_QUESTION, PAUSE_LINE, SITE, Browser, Site)  # noqa: E402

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


def download_sizes():
    files = ["index.html", "quorl.js", "quorl.wasm", "quorl-page.js", "quorl-page.css",
             "zip-reader.js", "font/quorl-mono.ttf"]
    return {f: len(gzip.compress((SITE / f).read_bytes(), 9)) for f in files}


def main():
    sizes = download_sizes()
    site = Site()
    titles, replies = [], []
    try:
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
    total = sum(sizes.values())
    without_font = total - sizes["font/quorl-mono.ttf"]
    print(f"title shown after loading: median {statistics.median(titles):.0f} ms, "
          f"worst {max(titles):.0f} ms ({len(titles)} loads)")
    print(f"reply after Return: median {statistics.median(replies):.1f} ms, "
          f"worst {max(replies):.1f} ms ({len(replies)} commands)")
    for name, size in sizes.items():
        print(f"  {name}: {size / 1024:.1f} KiB gzip")
    print(f"download with gzip: {without_font / 1024:.0f} KiB (page, script, .wasm), "
          f"{total / 1024:.0f} KiB with the font")


if __name__ == "__main__":
    main()
