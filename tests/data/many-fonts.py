#!/usr/bin/env python3
"""Writes COUNT tiny TrueType fonts, each its own family, into a folder.

usage: many-fonts.py FOLDER COUNT

One font of one glyph is built, then copied with the digits of its family
name changed in place: thousands of families in a second, without shipping
binaries. The name table's checksum is left as it was; fontconfig and
FreeType do not check it.
"""
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

PLACEHOLDER = "Glifora Many 00000"


def tiny_font(path):
    fb = FontBuilder(1000, isTTF=True)
    fb.setupGlyphOrder([".notdef", "A"])
    fb.setupCharacterMap({0x41: "A"})
    pen = TTGlyphPen(None)
    pen.moveTo((0, 0))
    pen.lineTo((500, 700))
    pen.lineTo((1000, 0))
    pen.closePath()
    glyph = pen.glyph()
    fb.setupGlyf({".notdef": glyph, "A": glyph})
    fb.setupHorizontalMetrics({".notdef": (1000, 0), "A": (1000, 0)})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": PLACEHOLDER, "styleName": "Regular"})
    fb.setupOS2()
    fb.setupPost()
    fb.save(path)


def main(folder, count):
    os.makedirs(folder, exist_ok=True)
    source = os.path.join(folder, "template.ttf.in")
    tiny_font(source)
    data = open(source, "rb").read()
    os.remove(source)
    for i in range(count):
        number = "%05d" % i
        named = PLACEHOLDER[:-5] + number
        copy = data.replace(PLACEHOLDER.encode("utf-16-be"), named.encode("utf-16-be"))
        copy = copy.replace(PLACEHOLDER.encode("latin-1"), named.encode("latin-1"))
        with open(os.path.join(folder, "many-%s.ttf" % number), "wb") as f:
            f.write(copy)


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]))
