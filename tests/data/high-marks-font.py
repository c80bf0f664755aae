#!/usr/bin/env python3
"""Writes a copy of a TrueType font whose marks rise above its ascent.

usage: high-marks-font.py SOURCE DESTINATION FAMILY

The copy, under another family name, declares its ascent at the height of
its capitals, as some fonts do: the accents of À or Å and the tall letters
then stand above the line's top. Tests use it to check that a character is
drawn whole whatever the font says of its height.
"""
import importlib.util
import os
import sys

from fontTools.ttLib import TTFont


def rename(source, destination, family):
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "rename-font.py")
    spec = importlib.util.spec_from_file_location("rename_font", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    module.main(source, destination, family)


def main(source, destination, family):
    rename(source, destination, family)
    font = TTFont(destination)
    os2 = font["OS/2"]
    cap = getattr(os2, "sCapHeight", 0) or font["head"].unitsPerEm * 7 // 10
    font["hhea"].ascent = cap
    os2.sTypoAscender = cap
    os2.usWinAscent = cap
    font.save(destination)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
