#!/usr/bin/env python3
"""Writes a copy of a TrueType font under another family name.

usage: rename-font.py SOURCE DESTINATION FAMILY

Tests use it to make fonts whose families are named as the program expects
("Arial", "Arial Unicode MS") out of a free font, without shipping binaries.
"""
import sys

from fontTools.ttLib import TTFont


def main(source, destination, family):
    font = TTFont(source)
    names = font["name"]
    postscript = family.replace(" ", "")
    # Typographic family and subfamily would override the renamed family.
    names.names = [n for n in names.names if n.nameID not in (16, 17, 21, 22)]
    for record in names.names:
        if record.nameID in (1, 4):
            record.string = family
        elif record.nameID == 2:
            record.string = "Regular"
        elif record.nameID == 3:
            record.string = family + " test copy"
        elif record.nameID == 6:
            record.string = postscript
    font.save(destination)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
