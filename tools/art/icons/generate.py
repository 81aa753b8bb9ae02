#!/usr/bin/python3
"""Writes the object icons (seeds, animals, items) as SVG sources of the build's pictures.

Run from anywhere: /usr/bin/python3 tools/art/icons/generate.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]  # this set's modules, then the shared kit

import animals  # noqa: E402
import items  # noqa: E402
import seeds  # noqa: E402

OUT = os.path.join(HERE, "..", "..", "..", "assets", "svg", "Images", "ObjectTexture")


def main():
    out = os.path.normpath(OUT)
    count = 0
    for family in (seeds, animals, items):
        for icon in family.icons():
            icon.write(out, icon.name)
            count += 1
    print(f"wrote {count} icons to {out}")


if __name__ == "__main__":
    main()
