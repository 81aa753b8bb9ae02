#!/usr/bin/python3
"""Writes the skeletons: every part's picture as SVG under assets/svg/Images/Skeletons/<name>/
and the skeleton files under assets/Skeletons/.

Run from anywhere: /usr/bin/python3 tools/art/skeletons/generate.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
# This set's modules, then the icons' (the portraits' faces and house style), then the shared kit.
sys.path[:0] = [HERE, os.path.join(ART, "icons"), ART]

import animal_rigs  # noqa: E402
import characters  # noqa: E402
import effects  # noqa: E402
import standing  # noqa: E402

ASSETS = os.path.normpath(os.path.join(ART, "..", "..", "assets"))


def main():
    effects.write(ASSETS)
    rigs = [standing.build(make()) for make in animal_rigs.SPECS] + characters.rigs()
    for rig in rigs:
        rig.write(ASSETS)
    print(f"wrote {len(rigs)} skeletons to {ASSETS}")


if __name__ == "__main__":
    main()
