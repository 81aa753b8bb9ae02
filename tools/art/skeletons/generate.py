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
from rig import dump  # noqa: E402
import standing  # noqa: E402

ASSETS = os.path.normpath(os.path.join(ART, "..", "..", "assets"))


def template(rig, folder, components):
    """The object template that shows a skeleton, standing on the bottom middle of its parent;
    its rectangle covers the drawing, so a tap on the character lands on it."""
    x0, y0, x1, _y1 = rig.extent()
    half = max(-x0, x1)
    obj = {"name": rig.name,
           "rect": {"anchor": [0.5, 0], "pivot": [0.5, 0], "size": [round(2 * half), round(-y0)]},
           "components": [{"type": "SkeletonAnimation", "skeleton": f"Skeletons/{rig.name}"}]
           + components}
    path = os.path.join(ASSETS, "Prefabs", folder, rig.name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(dump({"object": obj}) + "\n")


def main():
    effects.write(ASSETS)
    animals = [standing.build(make()) for make in animal_rigs.ANIMALS]
    tap = [{"type": "BoxCollider"}, {"type": "Button", "onClick": "OnClickAnimal"},
           {"type": "AnimalAnimation"}]
    for rig in animals:
        rig.write(ASSETS)
        template(rig, "Animals", tap)
    for rig in characters.rigs():
        rig.write(ASSETS)
        template(rig, "Characters", [])
    print(f"wrote {len(animals) + 3} skeletons and their templates to {ASSETS}")


if __name__ == "__main__":
    main()
