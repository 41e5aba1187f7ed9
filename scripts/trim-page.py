#!/usr/bin/env python3
"""Copies a file of the web page into the built folder without what only its readers need:
the whole-line comments and the indentation of a script (.js), the comments and the
indentation of a style sheet (.css). Other files are copied as they are. The page's own
scripts have no text over several lines (no template over lines, no block comment), so this
changes nothing the browser runs.

Usage: trim-page.py SOURCE TARGET"""

import re
import sys


def trim_script(text):
    lines = [line.strip() for line in text.split("\n")]
    return "\n".join(line for line in lines if line and not line.startswith("//")) + "\n"


def trim_style(text):
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    lines = [line.strip() for line in text.split("\n")]
    return "\n".join(line for line in lines if line) + "\n"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source, target = sys.argv[1:]
    text = open(source, encoding="utf-8").read()
    if source.endswith(".js"):
        if "`" in "".join(l for l in text.split("\n") if l.count("`") % 2):
            sys.exit(f"trim-page.py: {source} has a template over several lines")
        text = trim_script(text)
    elif source.endswith(".css"):
        text = trim_style(text)
    with open(target, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main()
