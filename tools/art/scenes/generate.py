#!/usr/bin/env python3
"""Writes the interface and scene pictures as SVG under assets/svg, and their catalogue.

Run from anywhere: python3 tools/art/scenes/generate.py
The build renders the SVGs; this script only needs running when the drawings change.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]  # this set's modules, then the shared kit

import catalogue  # noqa: E402
import backdrops  # noqa: E402
import garden  # noqa: E402
import house_ads  # noqa: E402
import interface  # noqa: E402
import menu_ending  # noqa: E402
import title  # noqa: E402

REPO = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
SVG_ROOT = os.path.join(REPO, "assets", "svg")

MODULES = [title, interface, garden, backdrops, house_ads, menu_ending]


def main():
    entries, notes = [], []
    for module in MODULES:
        entries += module.write(SVG_ROOT)
        notes += getattr(module, "NOTES", [])
    catalogue.write(os.path.join(REPO, "assets", "ART.md"), entries, notes)
    print(f"wrote {len(entries)} pictures")


if __name__ == "__main__":
    main()
