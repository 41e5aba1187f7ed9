#!/usr/bin/env python3
"""Cuts the page's monospace font to the glyphs the page draws (the 256 of the PC character
set, as src/text/cp437.cpp maps them) and writes it as WOFF2.

Usage: cut-font.py FONT.ttf GLYPH_TABLE.cpp OUT.woff2"""

import re
import sys

from fontTools import subset


def glyph_table(source):
    text = open(source, encoding="utf-8").read()
    table = re.search(r"kGlyphs = \{(.*?)\};", text, re.S)
    if not table:
        sys.exit(f"cut-font.py: no table kGlyphs in {source}")
    codes = [int(c, 16) for c in re.findall(r"0x([0-9A-Fa-f]+)", table.group(1))]
    if len(codes) != 256:
        sys.exit(f"cut-font.py: {source}: {len(codes)} glyphs in kGlyphs, not 256")
    return codes


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    font, table, out = sys.argv[1:]
    codes = sorted(set(glyph_table(table)))
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = []
    options.hinting = False
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]  # the names and the licence
    options.notdef_outline = True
    loaded = subset.load_font(font, options)
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=codes)
    cutter.subset(loaded)
    subset.save_font(loaded, out, options)


if __name__ == "__main__":
    main()
