#!/usr/bin/python3
"""Writes every plant picture of the garden as SVG.

    python3 tools/art/plants/generate.py [assets/svg]

Grow-place pictures (300 x 300, foot at the bottom centre so the stages line up):
  Images/Plant1Texture: Plant1_1, Plant2_1..17, the nearly-grown Plant3_N in use, Plant4_1..49
  Images/Plant2Texture: Plant4_50..74
Large grown plants for the harvest and collection popups (440 x 440):
  Images/D_PlantTexture: D_Plant4_1..74
"""

import math
import os
import random
import sys
from dataclasses import replace

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]  # this set's modules, then the shared kit

from accents import feature  # noqa: E402
from colours import LEAF, STEM, dark  # noqa: E402
from common.colour import lighten  # noqa: E402
from common.svg import Doc, group, num  # noqa: E402
from families import DRAW, closed_bud  # noqa: E402
from parts import (BASE, SIZE, glow, ground_glow, leaf, leaf_tip, light_dot, sparkle,  # noqa: E402
                   spiral, stem, vine)
from table import PLANTS, YOUNG, nearly_names  # noqa: E402

LARGE = 440
BX, BY = BASE


def grown_parts(doc, plant, m=1.0, with_feature=True, look=None):
    look = look or plant.look
    drawing = DRAW[plant.family](doc, look, m)
    anchor = drawing.anchor()
    aura = lighten(look.main, 0.35)
    parts = [ground_glow(doc, aura),
             glow(doc, drawing.cx, drawing.cy, drawing.r * 2.3, aura, 0.32 if m > 0.5 else 0.22)]
    parts += drawing.stem
    if with_feature:
        parts += feature(doc, look, anchor, "back")
    parts += drawing.head
    if with_feature:
        parts += feature(doc, look, anchor, "front")
    parts += drawing.extra
    if m > 0.5:
        parts += _sparkles(plant.id, drawing)
    return parts


def _sparkles(seed, drawing):
    """Three or four twinkles around the head; seeded so regenerating gives the same file."""
    rng = random.Random(seed)
    out = []
    for i in range(3 + seed % 2):
        a = math.radians(-150 + i * 110 + rng.uniform(-25, 25))
        d = drawing.r * rng.uniform(1.35, 1.7)
        x = min(SIZE - 12, max(12, drawing.cx + d * math.cos(a)))
        y = min(BY - 40, max(12, drawing.cy + d * math.sin(a)))
        out.append(sparkle(x, y, rng.uniform(4, 7.5), opacity=rng.uniform(0.6, 0.95)))
    return out


def sprout(doc):
    top = BY - 44
    parts = [ground_glow(doc, lighten(LEAF, 0.4), 40),
             glow(doc, BX, top, 46, lighten(LEAF, 0.5), 0.3),
             stem(doc, [(BX, BY), (BX + 3, BY - 22), (BX, top)], 6, STEM),
             leaf(doc, BX - 1, top, 200, 34, 15, LEAF, "round"),
             leaf(doc, BX + 1, top, -20, 34, 15, LEAF, "round"),
             light_dot(doc, BX, top - 3, 3.5, LEAF)]
    return parts


def young(doc, number, bud=None):
    """A growing plant without a flower yet: leaves up the stem and a light at the tip.

    With a bud colour it is the same plant a little later, taller and crowned by a closed bud.
    """
    y = YOUNG[number]
    top = BY - y.height - (34 if bud else 0)
    pts = _young_stem(y.stem, top)
    c = y.colour
    parts = [ground_glow(doc, lighten(c, 0.4), 52),
             glow(doc, BX, top + 20, 70, lighten(c, 0.5), 0.28),
             stem(doc, pts, 6.5, STEM if y.stem != "zigzag" else dark(STEM, 0.05))]
    # Opposite pairs on upright stems; leaning and winding stems set their leaves in turn.
    alternate = y.stem in ("lean", "wave", "twist")
    count = y.pairs * 2 if alternate else y.pairs
    for i in range(count):
        t = 0.12 + 0.7 * i / max(1, count - 1) if count > 1 else 0.4
        x, ly = _on_stem(pts, t)
        length = 40 - 14 * t
        width = 14 - 3 * t
        spread = 28 - 30 * t
        angles = [(180 + spread) if i % 2 else -spread] if alternate else [180 + spread, -spread]
        for angle in angles:
            parts.append(leaf(doc, x, ly, angle, length, width, c, y.leaf))
            tx, ty = leaf_tip(x, ly, angle, length)
            parts.append(light_dot(doc, tx, ty, 2.2, c))
    tx, ty = pts[-1]
    if bud:
        parts += [glow(doc, tx, ty - 22, 60, lighten(bud, 0.3), 0.5)] + closed_bud(doc, tx, ty - 14,
                                                                               17, bud, c)
    elif y.tip == "bud":
        parts += [leaf(doc, tx, ty, -90, 26, 10, lighten(c, 0.15), "pointed"),
                  light_dot(doc, tx, ty - 26, 3, c)]
    elif y.tip == "curl":
        parts.append(vine([(tx, ty)] + spiral(tx + 10, ty - 10, 10, 1.2, math.pi, 1, 10),
                          STEM, 5))
    else:
        parts += [leaf(doc, tx, ty, -110, 22, 9, c, y.leaf, vein=False),
                  leaf(doc, tx, ty, -70, 22, 9, c, y.leaf, vein=False),
                  light_dot(doc, tx, ty - 6, 3.5, c)]
    return parts


def _young_stem(kind, top):
    n = 6
    pts = []
    for i in range(n + 1):
        t = i / n
        y = BY - (BY - top) * t
        x = BX
        if kind == "lean":
            x += 14 * math.sin(t * math.pi * 0.9)
        elif kind == "wave":
            x += 12 * math.sin(t * math.pi * 2.2)
        elif kind == "zigzag":
            x += (10 if i % 2 else -10) * (0 < i < n)
        elif kind == "twist":
            x += 9 * math.sin(t * math.pi * 4)
        pts.append((x, y))
    return pts


def _on_stem(pts, t):
    f = t * (len(pts) - 1)
    i = min(int(f), len(pts) - 2)
    k = f - i
    return (pts[i][0] + (pts[i + 1][0] - pts[i][0]) * k,
            pts[i][1] + (pts[i + 1][1] - pts[i][1]) * k)


def nearly(doc, users):
    """Bud of the one seed that uses this picture, or a neutral bud when seeds share it."""
    first = users[0]
    tint = BUD_TINTS[int(first.nearly[2:]) % len(BUD_TINTS)]
    if len({p.seed for p in users}) > 1:
        return young(doc, int(first.growing[2:]), tint)
    if len(users) == 1:
        return grown_parts(doc, first, 0.0, with_feature=False)
    # One seed, several animals: the seed's bud, not yet coloured by any of them.
    return grown_parts(doc, first, 0.0, with_feature=False,
                       look=replace(first.look, main=tint, second=lighten(tint, 0.5),
                                    pattern="none"))


# Buds shared by plants of different seeds keep a soft colour that promises nothing in particular.
BUD_TINTS = ["#ffd6ec", "#e2d6ff", "#cdeaff", "#fff0c8", "#d4ffe6", "#ffdcd0"]


def large(doc, plant):
    """The grown plant on a bigger canvas with a wider moonlit glow behind it."""
    k = 1.32  # leaves room round the plant for its sparkles inside the popup frame
    dx, dy = LARGE / 2 - BX * k, LARGE - 20 - BY * k
    halo = lighten(plant.look.main, 0.4)
    return [glow(doc, LARGE / 2, LARGE * 0.45, LARGE * 0.5, halo, 0.35),
            group(grown_parts(doc, plant), transform=f"translate({num(dx)},{num(dy)}) scale({k})")]


class PlantDoc(Doc):
    """The plant pictures have always been written with short ids counted from 0, each after
    its definition's other attributes, and no XML declaration."""

    stems = {"linearGradient": "l", "radialGradient": "r", "clipPath": "c"}
    first_id = 0
    id_last = True
    declaration = False


def write(root):
    plant1 = os.path.join(root, "Images", "Plant1Texture")
    plant2 = os.path.join(root, "Images", "Plant2Texture")
    detail = os.path.join(root, "Images", "D_PlantTexture")
    names = []

    def emit(folder, name, size, build):
        doc = PlantDoc(size, size)
        doc.add(build(doc))
        doc.write(folder, name)
        names.append(name)

    emit(plant1, "Plant1_1", SIZE, sprout)
    for number in YOUNG:
        emit(plant1, f"Plant2_{number}", SIZE, lambda d, n=number: young(d, n))
    for name, users in sorted(nearly_names().items(), key=lambda kv: int(kv[0][2:])):
        emit(plant1, f"Plant{name}", SIZE, lambda d, u=users: nearly(d, u))
    for plant in PLANTS:
        folder = plant2 if plant.id >= 50 else plant1
        emit(folder, f"Plant4_{plant.id}", SIZE, lambda d, p=plant: grown_parts(d, p))
        emit(detail, f"D_Plant4_{plant.id}", LARGE, lambda d, p=plant: large(d, p))
    return names


if __name__ == "__main__":
    default = os.path.join(HERE, "..", "..", "..", "assets", "svg")
    out = write(os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else default))
    print(f"wrote {len(out)} pictures")
