"""One drawing per seed: the shape every plant of that seed shares.

Each family draws its plant at maturity m: 1 is the grown plant, 0 the bud of the nearly-grown
picture (smaller, closed). It returns the stem layer, the head layer and the anchor circle of
its main body, around which the animal's feature is placed.
"""

import math
from dataclasses import dataclass, field

from accents import body, markings
from colours import SPINE, STEM, brightness, dark, outline
from common.colour import lighten, mix
from common.paths import poly, ring, smooth
from common.svg import circle, ellipse, group, num, path
from parts import (BASE, ball, blob, flat, glow, leaf, leaf_points, leaf_tip, light_dot, shine,
                   spiral, stem, vine)

BX, BY = BASE


@dataclass
class Drawing:
    stem: list
    head: list
    cx: float
    cy: float
    r: float
    top: float = 0.0
    side: tuple = (0.0, 0.0)  # a point on the stem where a tail can grow from
    extra: list = field(default_factory=list)  # drawn over everything (floating bits)

    def anchor(self):
        return dict(cx=self.cx, cy=self.cy, r=self.r, top=self.top or self.cy - self.r,
                    side=self.side)


def _lerp(a, b, m):
    return a + (b - a) * m


def _leaf_pair(doc, look, y, length, width, shape="round", spread=38, lean=0):
    return [leaf(doc, BX - 2, y, 180 + spread + lean, length, width, look.leaf, shape),
            leaf(doc, BX + 2, y, -spread + lean, length, width, look.leaf, shape)]


def _straight_stem(doc, top_y, width=7.0, bend=6.0):
    return stem(doc, [(BX, BY), (BX + bend, (BY + top_y) / 2), (BX, top_y)], width, STEM)


def daisy(doc, look, m):
    cy = _lerp(160, 112, m)
    parts = [_straight_stem(doc, cy + 10)] + _leaf_pair(doc, look, 246, 46, 17)
    head = []
    if m > 0.5:
        # the weed every animal can raise: a plain daisy with a second bloom on the way
        parts += [stem(doc, [(BX + 3, 206), (BX + 30, 188), (BX + 52, 172)], 4.5, STEM),
                  leaf(doc, BX + 2, 214, 200, 34, 12, look.leaf)]
        parts += closed_bud(doc, BX + 54, 164, 9, lighten(look.main, 0.1), look.leaf)
    n = 12
    for layer, (length, width, c, turn) in enumerate(((56, 13, mix(look.main, "#c9b8ff", 0.35), 0),
                                                      (46, 11, look.main, 15))):
        for i in range(n):
            head.append(leaf(doc, BX, cy, -90 + turn + 360 * i / n, _lerp(0.5, 1, m) * length,
                             _lerp(0.7, 1, m) * width, c, "round", vein=layer == 1, steps=5))
    r = _lerp(12, 22, m)
    head += [glow(doc, BX, cy, r * 2.2, look.second, 0.6),
             circle(BX, cy, r, fill=ball(doc, look.second), stroke=outline(look.second),
                    stroke_width=2.5)]
    head += [circle(x, y, 1.8, fill=dark(look.second, 0.25), opacity=0.6)
             for x, y in ring(BX, cy, r * 0.62, r * 0.62, 10)]
    head.append(circle(BX - r * 0.3, cy - r * 0.3, r * 0.25, fill="#ffffff", opacity=0.7))
    return Drawing(parts, head, BX, cy, _lerp(30, 58, m), side=(BX + 4, 215))


def coins(doc, look, m):
    parts = [stem(doc, [(BX, BY), (BX + 4, 200), (BX, 110)], 7, STEM),
             stem(doc, [(BX + 2, 215), (BX - 25, 180), (BX - 48, 150)], 5, STEM),
             stem(doc, [(BX + 2, 190), (BX + 28, 160), (BX + 48, 132)], 5, STEM)]
    parts += _leaf_pair(doc, look, 250, 40, 18, "round")
    head = []
    for x, y, r in ((BX - 50, 148, 24), (BX + 50, 130, 24), (BX, 96, 30)):
        r *= _lerp(0.6, 1, m)
        head += [circle(x, y, r, fill=ball(doc, look.main), stroke=outline(look.main),
                        stroke_width=3),
                 circle(x, y, r * 0.72, fill="none", stroke=dark(look.main, 0.2),
                        stroke_width=2, opacity=0.6),
                 # a crescent moon struck on every coin
                 path(f"M{num(x + r * 0.12)},{num(y - r * 0.42)} a{num(r * 0.42)},"
                      f"{num(r * 0.42)} 0 1 0 0,{num(r * 0.84)} a{num(r * 0.32)},"
                      f"{num(r * 0.32)} 0 1 1 0,{num(-r * 0.84)} Z",
                      fill=dark(look.main, 0.3), opacity=0.55),
                 shine(x - r * 0.45, y - r * 0.45, r * 0.2, r * 0.1)]
    return Drawing(parts, head, BX, 120, 60, side=(BX + 4, 230))


def puffy(doc, look, m):
    cy = _lerp(170, 120, m)
    r = _lerp(32, 50, m)
    parts = [_straight_stem(doc, cy + r * 0.6, 9)] + _leaf_pair(doc, look, 248, 40, 20,
                                                                 spread=25)
    head = []
    if m > 0.5:
        for x, y, k in ((BX - 48, 158, 28), (BX + 50, 150, 31)):
            head += body(doc, look, _circle_d(x, y, k), lighten(look.main, 0.12), x, y, k, False)
    head += body(doc, look, _circle_d(BX, cy, r), look.main, BX, cy, r)
    extra = []
    for x, y, k in ((BX - 62, 92, 7), (BX + 70, 96, 5), (BX - 30, 50, 4.5), (BX + 40, 52, 6)):
        if m > 0.5:
            extra.append(circle(x, y, k, fill=lighten(look.main, 0.6), fill_opacity=0.35,
                                stroke=lighten(look.main, 0.7), stroke_width=1.5))
    return Drawing(parts, head, BX, cy, r, side=(BX + 4, 225), extra=extra)


def pointed(doc, look, m):
    h = _lerp(0.6, 1, m)
    top, bot = 190 - 160 * h, 190 - 10 * h
    w = 52 * h
    cy = (top + bot) / 2 + 10 * h
    parts = [_straight_stem(doc, bot - 5)]
    parts += [leaf(doc, BX - 2, 250, 235, 66, 13, look.leaf, "pointed"),
              leaf(doc, BX + 2, 238, -60, 72, 13, look.leaf, "pointed"),
              leaf(doc, BX - 2, 212, 218, 48, 10, look.leaf, "pointed")]
    d = (f"M{num(BX)},{num(top)} C{num(BX + w * 0.3)},{num(top + w)} {num(BX + w)},"
         f"{num(cy - w * 0.2)} {num(BX + w)},{num(cy + w * 0.25)} C{num(BX + w)},{num(bot)}"
         f" {num(BX + w * 0.5)},{num(bot)} {num(BX)},{num(bot)} C{num(BX - w * 0.5)},{num(bot)}"
         f" {num(BX - w)},{num(bot)} {num(BX - w)},{num(cy + w * 0.25)} C{num(BX - w)},"
         f"{num(cy - w * 0.2)} {num(BX - w * 0.3)},{num(top + w)} {num(BX)},{num(top)} Z")
    head = body(doc, look, d, look.main, BX, cy, w)
    ribs = " ".join(f"M{num(BX)},{num(top + 6)} Q{num(BX + k * w * 0.9)},{num(cy)} {num(BX)},"
                    f"{num(bot - 2)}" for k in (-0.55, 0.55))
    head.append(path(ribs, fill="none", stroke=lighten(look.main, 0.5), stroke_width=2,
                     opacity=0.6))
    head.append(light_dot(doc, BX, top, 4, look.main))
    return Drawing(parts, head, BX, cy, w * 0.95, top=top, side=(BX + 4, 228))


def floating(doc, look, m):
    cup_y = 205 if m > 0.5 else 190
    parts = [_straight_stem(doc, cup_y)] + _leaf_pair(doc, look, 250, 42, 16, "heart")
    cup = (f"M{num(BX - 22)},{num(cup_y - 6)} Q{num(BX)},{num(cup_y + 18)} {num(BX + 22)},"
           f"{num(cup_y - 6)} Q{num(BX)},{num(cup_y + 2)} {num(BX - 22)},{num(cup_y - 6)} Z")
    parts.append(blob(doc, cup, look.leaf, 2.5))
    r = _lerp(24, 50, m)
    cy = _lerp(cup_y - 28, 108, m)
    head = []
    if m > 0.5:
        for k in (-0.55, -0.18, 0.18, 0.55):
            x = BX + k * r
            head.append(vine([(x, cy + r * 0.6), (x + 6, cy + r + 18), (x - 4, cy + r + 40)],
                             lighten(look.main, 0.3), 3, 0.75))
    head = [glow(doc, BX, cy, r * 2.1, lighten(look.main, 0.3), 0.55)] + head
    head += body(doc, look, _dome(BX, cy, r, 0.5 if m > 0.5 else 0.75), look.main, BX, cy, r)
    extra = []
    if m > 0.5:
        for x, y, k in ((BX - 78, 132, 9), (BX + 76, 84, 11), (BX + 58, 176, 6),
                        (BX - 60, 56, 6)):
            extra += [glow(doc, x, y, k * 2.6, lighten(look.main, 0.3), 0.5),
                      circle(x, y, k, fill=ball(doc, lighten(look.main, 0.2)),
                             stroke=outline(look.main), stroke_width=1.5)]
    return Drawing(parts, head, BX, cy, r, side=(BX + 4, 232), extra=extra)


def _cloud(cx, cy, r, bumps):
    """Round bumps with soft dips between them: the outline of a puff of fluff."""
    pts = []
    n = bumps * 6
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 0.88 + 0.12 * abs(math.sin(a * bumps / 2))
        pts.append((cx + r * k * math.cos(a), cy + r * k * math.sin(a)))
    return smooth(pts)


def _dome(cx, cy, r, hem):
    """A round top over a softly scalloped hem, like a little jelly drifting in the air."""
    pts = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
           for a in range(180, 361, 20)]
    for i in range(1, 8):
        x = cx + r - 2 * r * i / 8
        pts.append((x, cy + r * hem + (r * 0.1 if i % 2 else 0)))
    return smooth(pts)


def _rounded_triangle(cx, top, bot, w):
    pts = [(cx, top), (cx + w, bot), (cx - w, bot)]
    d = ""
    for i in range(3):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % 3]
        a = (p1[0] + (p0[0] - p1[0]) * 0.16, p1[1] + (p0[1] - p1[1]) * 0.16)
        b = (p1[0] + (p2[0] - p1[0]) * 0.16, p1[1] + (p2[1] - p1[1]) * 0.16)
        d += f"{'M' if i == 0 else ' L'}{num(a[0])},{num(a[1])} Q{num(p1[0])},{num(p1[1])}" \
             f" {num(b[0])},{num(b[1])}"
    return d + " Z"


def triangle(doc, look, m):
    top, bot = _lerp(125, 40, m), _lerp(190, 182, m)
    w = _lerp(32, 70, m)
    parts = [_straight_stem(doc, bot - 4)]
    parts += [leaf(doc, BX - 2, 248, 205, 52, 20, look.leaf, "tri"),
              leaf(doc, BX + 2, 236, -25, 56, 20, look.leaf, "tri")]
    head = []
    if m > 0.5:
        for k in (-1, 1):
            x = BX + k * 74
            parts.append(stem(doc, [(BX + k * 2, 226), (BX + k * 40, 214), (x, 200)], 4, STEM))
            head.append(blob(doc, _rounded_triangle(x, 168, 208, 22), lighten(look.main, 0.15),
                             2.5))
    d = _rounded_triangle(BX, top, bot, w)
    cy = top + (bot - top) * 0.62
    head += body(doc, look, d, look.main, BX, cy, w * 0.62)
    head.append(path(f"M{num(BX)},{num(top + 14)} L{num(BX)},{num(bot - 8)}", stroke=lighten(
        look.main, 0.5), stroke_width=2, opacity=0.5, stroke_linecap="round"))
    head.append(light_dot(doc, BX, top + 4, 3.5, look.main))
    return Drawing(parts, head, BX, cy, w * 0.62, top=top, side=(BX + 4, 228))


def fluffy(doc, look, m):
    r = _lerp(30, 60, m)
    cy = _lerp(165, 118, m)
    parts = [_straight_stem(doc, cy + r * 0.5, 5.5, 10)] + _leaf_pair(doc, look, 246, 44, 14,
                                                                      "pointed", 30)
    c = look.main if m > 0.5 else mix(look.main, look.leaf, 0.35)
    head = [glow(doc, BX, cy, r * 1.8, lighten(c, 0.4), 0.5)]
    head += body(doc, look, _cloud(BX, cy, r, 9), c, BX, cy, r)
    head.append(path(smooth(ring(BX, cy + 3, r * 0.62, r * 0.55, 14, wobble=0.09)),
                     fill="none", stroke=lighten(c, 0.7), stroke_width=2, opacity=0.55))
    extra = []
    if m > 0.5:
        for x, y, a in ((BX + 86, 70, 20), (BX - 84, 98, -25), (BX + 70, 150, 10)):
            dx, dy = 14 * math.sin(math.radians(a)), 14 * math.cos(math.radians(a))
            extra += [path(f"M{num(x)},{num(y)} l{num(-dx)},{num(dy)}", stroke=lighten(c, 0.6),
                           stroke_width=1.5),
                      circle(x, y, 6, fill=lighten(c, 0.5), opacity=0.85)]
    return Drawing(parts, head, BX, cy, r, side=(BX + 4, 226), extra=extra)


def twisted(doc, look, m):
    top = _lerp(140, 40, m)
    bot = _lerp(200, 186, m)
    w = _lerp(28, 50, m)
    parts = []
    for phase, c in ((0, STEM), (math.pi, dark(STEM, 0.12))):
        pts = [(BX + 9 * math.sin(phase + (BY - y) / 16), y) for y in range(int(BY), int(
            bot), -12)]
        parts.append(stem(doc, pts + [(BX, bot)], 5, c))
    parts += _leaf_pair(doc, look, 252, 40, 15, "pointed", 30)
    d = _twist_outline(BX, top, bot, w)
    cy = bot - (bot - top) * 0.35
    head = body(doc, look, d, look.main, BX, cy, w)
    bands = []
    for i in range(5):
        y = bot - (bot - top) * (0.08 + 0.19 * i)
        bands.append(f"M{num(BX - w * 1.2)},{num(y + w * 0.25)} Q{num(BX)},{num(y + w * 0.05)}"
                     f" {num(BX + w * 1.2)},{num(y - w * 0.45)}")
    head.append(path(" ".join(bands), fill="none", stroke=lighten(look.main, 0.5),
                     stroke_width=w * 0.14, opacity=0.6, clip_path=doc.clip(path(d)),
                     stroke_linecap="round"))
    head.append(vine(spiral(BX + 4, top - 8, 9, 1.1, math.pi / 2, -1), dark(look.main, 0.1), 3.5))
    return Drawing(parts, head, BX, cy, w, top=top - 16, side=(BX + 6, 236))


def _twist_outline(cx, top, bot, w):
    """A tapering spire whose sides swell and pinch, as if wrung like a rope."""
    left, right = [], []
    steps = 12
    for i in range(steps + 1):
        t = i / steps
        y = bot - (bot - top) * t
        half = w * (1 - t) ** 0.65 * (0.84 + 0.16 * math.cos(t * math.pi * 6))
        shift = 6 * math.sin(t * math.pi * 2.5)
        left.append((cx + shift - half, y))
        right.append((cx + shift + half, y))
    bottom = [(cx - w * 0.75, bot + w * 0.32), (cx, bot + w * 0.5), (cx + w * 0.75, bot + w * 0.32)]
    return smooth(right[:-1] + [(cx + 6 * math.sin(math.pi * 2.5), top)] + left[-2::-1] + bottom)


def opening(doc, look, m):
    y = _lerp(178, 168, m)
    w = _lerp(36, 62, m)
    parts = [_straight_stem(doc, y + 18)] + _leaf_pair(doc, look, 248, 46, 18, "heart", 26)
    head = []
    if m > 0.5:
        # a shell caught mid-flap: the lid swung up on its hinge, the pearl lit inside
        lid = (f"M0,0 Q0,{num(-w * 0.8)} {num(w)},{num(-w * 0.8)} Q{num(2 * w)},{num(-w * 0.8)}"
               f" {num(2 * w)},0 Q{num(w)},{num(w * 0.18)} 0,0 Z")
        fan = " ".join(f"M{num(w)},{num(w * 0.05)} L{num(w + w * 0.95 * math.cos(a))},"
                       f"{num(-w * 0.75 * math.sin(a))}"
                       for a in (math.radians(d) for d in (25, 55, 90, 125, 155)))
        head.append(group([path(lid, fill=ball(doc, lighten(look.main, 0.12)),
                                stroke=outline(look.main), stroke_width=3, stroke_linejoin="round"),
                           path(fan, stroke=dark(look.main, 0.2), stroke_width=2.2, opacity=0.45,
                                stroke_linecap="round")],
                          transform=f"translate({num(BX - w)},{num(y - 4)}) rotate(-32)"))
        head += [ellipse(BX, y, w * 0.92, w * 0.26, fill=dark(look.main, 0.5)),
                 glow(doc, BX, y - 8, w * 1.2, look.second, 0.75),
                 circle(BX + 4, y - 8, w * 0.28, fill=ball(doc, lighten(look.second, 0.5)),
                        stroke=outline(look.second), stroke_width=2),
                 circle(BX - 1, y - 13, w * 0.08, fill="#ffffff")]
        lower = (f"M{num(BX - w)},{num(y)} Q{num(BX - w)},{num(y + w * 0.78)} {num(BX)},"
                 f"{num(y + w * 0.78)} Q{num(BX + w)},{num(y + w * 0.78)} {num(BX + w)},{num(y)}"
                 f" Q{num(BX)},{num(y + w * 0.2)} {num(BX - w)},{num(y)} Z")
        head += body(doc, look, lower, look.main, BX, y + w * 0.4, w * 0.75)
        head.append(path(" ".join(f"M{num(BX + k * w * 0.9)},{num(y + w * 0.12)}"
                                  f" Q{num(BX + k * w * 0.75)},{num(y + w * 0.5)}"
                                  f" {num(BX + k * w * 0.3)},{num(y + w * 0.76)}"
                                  for k in (-0.8, -0.4, 0.4, 0.8)),
                         fill="none", stroke=dark(look.main, 0.25), stroke_width=2, opacity=0.4))
        top = y - w * 1.55
    else:
        closed = smooth(ring(BX, y, w, w * 0.75, 14))
        head += body(doc, look, closed, look.main, BX, y, w)
        head.append(path(f"M{num(BX - w)},{num(y)} Q{num(BX)},{num(y + 8)} {num(BX + w)},{num(y)}",
                         fill="none", stroke=outline(look.main), stroke_width=2.5))
        head.append(light_dot(doc, BX, y + 4, 3, look.second))
        top = y - w * 0.75
    return Drawing(parts, head, BX, y - w * 0.2, w * 0.8, top=top, side=(BX + 4, 232))


def _gem(doc, look, cx, cy, w, h, c, pattern=True):
    d = poly([(cx, cy - h), (cx + w, cy - h * 0.1), (cx, cy + h), (cx - w, cy - h * 0.1)])
    parts = body(doc, look, d, c, cx, cy, w, pattern) if pattern else [blob(doc, d, c, 2.5)]
    parts.append(path(poly([(cx, cy - h), (cx - w, cy - h * 0.1), (cx - w * 0.25, cy - h * 0.1)]),
                      fill="#ffffff", opacity=0.35))
    parts.append(path(f"M{num(cx - w)},{num(cy - h * 0.1)} L{num(cx + w)},{num(cy - h * 0.1)}"
                      f" M{num(cx)},{num(cy - h)} L{num(cx - w * 0.25)},{num(cy - h * 0.1)}"
                      f" L{num(cx)},{num(cy + h)} L{num(cx + w * 0.25)},{num(cy - h * 0.1)} Z",
                      fill="none", stroke=lighten(c, 0.55), stroke_width=1.5, opacity=0.7,
                      stroke_linejoin="round"))
    return parts


def diamond(doc, look, m):
    cy = _lerp(160, 122, m)
    w, h = _lerp(28, 52, m), _lerp(38, 72, m)
    parts = [_straight_stem(doc, cy + h - 6)]
    parts += [leaf(doc, BX - 2, 246, 200, 48, 16, look.leaf, "tri"),
              leaf(doc, BX + 2, 236, -20, 52, 16, look.leaf, "tri")]
    head = [glow(doc, BX, cy, w * 2.4, lighten(look.main, 0.4), 0.55)]
    head += _gem(doc, look, BX, cy, w, h, look.main)
    extra = []
    if m > 0.5:
        extra += _gem(doc, look, BX - 82, 150, 12, 18, lighten(look.main, 0.2), False)
        extra += _gem(doc, look, BX + 80, 96, 10, 15, lighten(look.main, 0.3), False)
    return Drawing(parts, head, BX, cy, w, top=cy - h, side=(BX + 4, 228), extra=extra)


def _drop(x, y, r):
    return (f"M{num(x)},{num(y - r * 2.1)} C{num(x + r * 0.5)},{num(y - r * 1.2)} {num(x + r)},"
            f"{num(y - r * 0.6)} {num(x + r)},{num(y)} A{num(r)},{num(r)} 0 0 1 {num(x - r)},"
            f"{num(y)} C{num(x - r)},{num(y - r * 0.6)} {num(x - r * 0.5)},{num(y - r * 1.2)}"
            f" {num(x)},{num(y - r * 2.1)} Z")


def dripping(doc, look, m):
    hx = _lerp(176, 196, m)
    hy = _lerp(135, 96, m)
    w = _lerp(26, 50, m)
    parts = [stem(doc, [(BX, BY), (BX - 6, 200), (BX - 4, hy - 10), (hx - 16, hy - w * 0.9 - 20),
                        (hx, hy - w * 0.85)], 7, STEM)]
    parts += [leaf(doc, BX - 4, 236, 200, 50, 18, look.leaf, "heart"),
              leaf(doc, BX - 4, 206, -20, 44, 16, look.leaf, "heart")]
    # a bell hanging mouth-down from the arch
    bell = (f"M{num(hx)},{num(hy - w * 0.9)} C{num(hx + w * 0.8)},{num(hy - w * 0.9)}"
            f" {num(hx + w * 0.8)},{num(hy)} {num(hx + w * 1.05)},{num(hy + w * 0.6)}"
            f" Q{num(hx + w * 0.5)},{num(hy + w * 0.45)} {num(hx)},{num(hy + w * 0.68)}"
            f" Q{num(hx - w * 0.5)},{num(hy + w * 0.45)} {num(hx - w * 1.05)},{num(hy + w * 0.6)}"
            f" C{num(hx - w * 0.8)},{num(hy)} {num(hx - w * 0.8)},{num(hy - w * 0.9)}"
            f" {num(hx)},{num(hy - w * 0.9)} Z")
    drops = [(hx - w * 0.5, hy + w * 0.95, 6), (hx + w * 0.15, hy + w * 1.55, 8),
             (hx + w * 0.7, hy + w * 1.05, 5)] if m > 0.5 else [(hx, hy + w * 0.95, 4)]
    head = []
    drip = lighten(look.main, 0.45)
    for x, y, r in drops:
        head += [glow(doc, x, y, r * 3.2, drip, 0.6),
                 path(_drop(x, y, r), fill=ball(doc, drip), stroke=outline(drip),
                      stroke_width=1.5)]
    head += body(doc, look, bell, look.main, hx, hy, w * 0.8)
    return Drawing(parts, head, hx, hy, w * 0.8, top=hy - w * 0.9, side=(BX - 4, 240))


def winding(doc, look, m):
    cy = _lerp(160, 106, m)
    r = _lerp(26, 47, m)
    pts = [(BX, BY)]
    steps = 7
    for i in range(1, steps + 1):
        y = BY - (BY - cy - r) * i / steps
        pts.append((BX + 22 * math.sin(i * 1.4) * (1 - i / (steps + 2)), y))
    parts = [stem(doc, pts, 6.5, STEM)]
    for k, (x, y) in enumerate(pts[2:-1]):
        side = 1 if k % 2 else -1
        parts.append(leaf(doc, x, y, -90 + side * 70, 34, 13, look.leaf, "round"))
        if m > 0.5 and k in (1, 3):
            # tendrils reaching out and curling back, each with a light at its tip
            sx = x - side * 28
            curl = spiral(sx, y - 6, 11, 1.4, 0 if side > 0 else math.pi, -side, 12)
            parts += [vine([(x, y)] + curl, dark(STEM, 0.05), 2.5),
                      light_dot(doc, curl[-1][0], curl[-1][1], 2.2, look.leaf)]
    head = [glow(doc, BX, cy, r * 2.2, lighten(look.main, 0.35), 0.5)]
    head += body(doc, look, _circle_d(BX, cy, r), look.main, BX, cy, r)
    head.append(vine(spiral(BX, cy, r * 0.8, 1.6, math.pi, 1, 16), dark(look.main, 0.25), 3, 0.7))
    return Drawing(parts, head, BX, cy, r, side=pts[2])


def _flower(doc, look, x, y, r, c, centre):
    out = []
    for px, py in ring(x, y, r * 0.55, r * 0.55, 5):
        out.append(circle(px, py, r * 0.5, fill=ball(doc, c), stroke=outline(c), stroke_width=2.5))
    out += [circle(x, y, r * 0.36, fill=ball(doc, centre), stroke=outline(centre),
                   stroke_width=2),
            circle(x - r * 0.1, y - r * 0.12, r * 0.1, fill="#ffffff", opacity=0.8)]
    return out


def closed_bud(doc, x, y, r, c, leaf_c):
    return [path(_drop(x, y, r), fill=ball(doc, c), stroke=outline(c), stroke_width=2.5),
            leaf(doc, x, y + r * 0.6, -150, r * 1.2, r * 0.45, leaf_c, vein=False),
            leaf(doc, x, y + r * 0.6, -30, r * 1.2, r * 0.45, leaf_c, vein=False)]


def flowery(doc, look, m):
    heads = [(BX, 92, 40), (BX - 58, 146, 30), (BX + 60, 132, 32)]
    parts = [stem(doc, [(BX, BY), (BX + 3, 200), (BX, 100)], 6.5, STEM),
             stem(doc, [(BX + 1, 230), (BX - 30, 190), (BX - 58, 150)], 5, STEM),
             stem(doc, [(BX + 2, 214), (BX + 36, 178), (BX + 60, 136)], 5, STEM)]
    parts += _leaf_pair(doc, look, 256, 38, 15, "round", 20)
    head = []
    centre = lighten(look.second, 0.2) if look.second != look.main else "#ffe27a"
    for i, (x, y, r) in enumerate(heads):
        c = look.main if i == 0 else mix(look.main, look.second, 0.25)
        if m > 0.5:
            head += _flower(doc, look, x, y, r, c, centre)
        else:
            head += closed_bud(doc, x, y + 8, r * 0.5, c, look.leaf)
    return Drawing(parts, head, BX, 96, 40, side=(BX + 3, 236))


def angular(doc, look, m):
    s = _lerp(30, 50, m)
    cy = _lerp(165, 118, m)
    zig = [(BX, BY), (BX - 14, 250), (BX + 12, 215), (BX - 10, cy + s * 1.4), (BX, cy + s)]
    parts = [path(poly(zig, False), fill="none", stroke=outline(STEM), stroke_width=10,
                  stroke_linejoin="round", stroke_linecap="round"),
             path(poly(zig, False), fill="none", stroke=STEM, stroke_width=7,
                  stroke_linejoin="round", stroke_linecap="round")]
    parts += [leaf(doc, BX - 14, 250, 200, 40, 15, look.leaf, "tri"),
              leaf(doc, BX + 12, 215, -20, 44, 15, look.leaf, "tri")]
    head = _cube(doc, look, BX, cy, s, True)
    extra = []
    if m > 0.5:
        extra += _cube(doc, look, BX - 84, 178, 14, False)
        extra += _cube(doc, look, BX + 80, 84, 11, False)
    return Drawing(parts, head, BX, cy, s, top=cy - s, side=(BX + 12, 215), extra=extra)


def _cube(doc, look, cx, cy, s, main):
    """An isometric cube with softened corners; the faces share the body's hue."""
    h = s * 0.58
    top = poly([(cx, cy - s), (cx + s * 0.87, cy - s + h), (cx, cy - s + 2 * h),
                (cx - s * 0.87, cy - s + h)])
    left = poly([(cx - s * 0.87, cy - s + h), (cx, cy - s + 2 * h), (cx, cy + s),
                 (cx - s * 0.87, cy + s - h)])
    right = poly([(cx + s * 0.87, cy - s + h), (cx, cy - s + 2 * h), (cx, cy + s),
                  (cx + s * 0.87, cy + s - h)])
    outline_d = poly([(cx, cy - s), (cx + s * 0.87, cy - s + h), (cx + s * 0.87, cy + s - h),
                      (cx, cy + s), (cx - s * 0.87, cy + s - h), (cx - s * 0.87, cy - s + h)])
    c = look.main
    parts = [glow(doc, cx, cy, s * 2.2, lighten(c, 0.4), 0.45)] if main else []
    parts += [flat(left, c, 0), flat(right, dark(c, 0.18), 0), flat(top, lighten(c, 0.35), 0)]
    if main:
        marks = _marks(doc, look, outline_d, cx, cy, s)
        parts += marks
    parts.append(path(outline_d, fill="none", stroke=outline(c), stroke_width=3,
                      stroke_linejoin="round"))
    parts.append(path(f"M{num(cx)},{num(cy - s + 2 * h)} L{num(cx)},{num(cy + s)}",
                      stroke=lighten(c, 0.5), stroke_width=1.5, opacity=0.6))
    return parts


def _marks(doc, look, d, cx, cy, r):
    marks = markings(look, cx, cy, r)
    return [group(marks, clip_path=doc.clip(path(d)))] if marks else []


def crisp(doc, look, m):
    cy = _lerp(162, 120, m)
    rx, ry = _lerp(26, 46, m), _lerp(36, 64, m)
    parts = [_straight_stem(doc, cy + ry - 6)]
    parts += [leaf(doc, BX - 2, 248, 205, 54, 17, look.leaf, "frill"),
              leaf(doc, BX + 2, 234, -28, 58, 17, look.leaf, "frill"),
              leaf(doc, BX - 2, 212, 228, 40, 13, look.leaf, "frill")]
    d = (f"M{num(BX)},{num(cy - ry)} C{num(BX + rx * 0.9)},{num(cy - ry)} {num(BX + rx * 1.1)},"
         f"{num(cy + ry * 0.2)} {num(BX + rx)},{num(cy + ry * 0.5)} Q{num(BX + rx * 0.7)},"
         f"{num(cy + ry)} {num(BX)},{num(cy + ry)} Q{num(BX - rx * 0.7)},{num(cy + ry)}"
         f" {num(BX - rx)},{num(cy + ry * 0.5)} C{num(BX - rx * 1.1)},{num(cy + ry * 0.2)}"
         f" {num(BX - rx * 0.9)},{num(cy - ry)} {num(BX)},{num(cy - ry)} Z")
    head = body(doc, look, d, look.main, BX, cy, rx)
    scales = []
    for row in range(6):
        y = cy - ry * 0.7 + row * ry * 0.3
        for i in range(-3, 4):
            x = BX + (i + 0.5 * (row % 2)) * rx * 0.42
            scales.append(f"M{num(x - rx * 0.2)},{num(y)} q{num(rx * 0.2)},{num(ry * 0.2)}"
                          f" {num(rx * 0.4)},0")
    head.append(group([path(" ".join(scales), fill="none", stroke=dark(look.main, 0.3),
                            stroke_width=2, opacity=0.55),
                       path(" ".join(scales), fill="none", stroke=lighten(look.main, 0.7),
                            stroke_width=1.2, opacity=0.6, transform="translate(0,-2)")],
                      clip_path=doc.clip(path(d))))
    head.append(leaf(doc, BX, cy - ry + 2, -90, _lerp(10, 18, m), 7, look.leaf, "frill",
                     vein=False))
    return Drawing(parts, head, BX, cy, rx, top=cy - ry, side=(BX + 4, 226))


def _pod(doc, look, x, y, length, angle, peas):
    c = look.main
    d = leaf_outline_abs(x, y, angle, length, length * 0.2)
    out = [blob(doc, d, c)]
    for i in range(peas):
        t = (i + 1) / (peas + 1)
        px, py = leaf_tip(x, y, angle, length * t)
        out += [glow(doc, px, py, length * 0.2, lighten(look.second, 0.4), 0.55),
                circle(px, py, length * 0.085, fill=ball(doc, lighten(c, 0.35)),
                       stroke=outline(c), stroke_width=1.5)]
    return out


def leaf_outline_abs(x, y, angle, length, width):
    """A bean outline already turned and placed, so it can be drawn without a transform."""
    a = math.radians(angle)
    pts = [(x + px * math.cos(a) - py * math.sin(a), y + px * math.sin(a) + py * math.cos(a))
           for px, py in leaf_points(length, width, "bean")]
    return smooth(pts)


def beany(doc, look, m):
    arch = [(BX, BY), (BX - 8, 210), (BX - 4, 130), (BX + 30, 86), (BX + 76, 92)]
    if m < 0.5:
        arch = [(BX, BY), (BX - 6, 220), (BX + 4, 160), (BX + 34, 140)]
    parts = [stem(doc, arch, 6.5, STEM)]
    parts += [leaf(doc, BX - 6, 236, 200, 48, 20, look.leaf, "bean"),
              leaf(doc, BX - 5, 180, 195, 40, 17, look.leaf, "bean"),
              leaf(doc, BX - 4, 210, -15, 36, 15, look.leaf, "bean")]
    head = []
    if m > 0.5:
        head += _pod(doc, look, BX + 28, 92, 86, 80, 3)
        head += _pod(doc, look, BX + 76, 96, 66, 95, 2)
        head += _pod(doc, look, BX - 4, 134, 56, 115, 2)
        cx, cy, r = BX + 40, 130, 40
    else:
        head += _pod(doc, look, BX + 34, 140, 64, 88, 3)
        cx, cy, r = BX + 34, 172, 28
    return Drawing(parts, head, cx, cy, r, top=cy - r, side=(BX - 6, 236))


def rolling(doc, look, m):
    parts = [_straight_stem(doc, _lerp(160, 116, m), 6)]
    parts += _leaf_pair(doc, look, 246, 42, 18, "round", 32)
    c = look.main if m > 0.5 else mix(look.main, look.leaf, 0.45)
    k = _lerp(0.55, 1, m)
    cy = _lerp(160, 118, m)
    balls = [(0, -30, 26), (-28, 6, 26), (28, 6, 26), (-48, 42, 22), (0, 46, 24), (48, 42, 22)]
    head = [glow(doc, BX, cy + 10, 110 * k, lighten(c, 0.4), 0.4)]
    for i, (dx, dy, r) in enumerate(sorted(balls, key=lambda b: b[1])):
        x, y, rr = BX + dx * k, cy + dy * k, r * k
        shade = mix(c, look.second, 0.2 * (i % 2))
        head += body(doc, look, _circle_d(x, y, rr), shade, x, y, rr, pattern=(i == 0))
    extra = []
    if m > 0.5:
        extra += body(doc, look, _circle_d(BX + 76, 266, 15), c, BX + 76, 266, 15, False)
        extra.append(path(f"M{num(BX + 40)},{num(276)} l-10,0 M{num(BX + 46)},{num(270)} l-12,0",
                          stroke=lighten(c, 0.5), stroke_width=2, stroke_linecap="round",
                          opacity=0.6))
    return Drawing(parts, head, BX, cy, 56 * k, top=cy - 56 * k, side=(BX + 4, 232),
                   extra=extra)


def burred(doc, look, m):
    r = _lerp(30, 52, m)
    cy = _lerp(165, 124, m)
    parts = [_straight_stem(doc, cy + r, 7)] + _leaf_pair(doc, look, 248, 46, 17, "pointed", 30)
    spikes = smooth(ring(BX, cy, r * 1.18, r * 1.18, 40, wobble=0.12))
    head = [blob(doc, spikes, dark(look.main, 0.12), 2.5)]
    head += body(doc, look, _circle_d(BX, cy, r), look.main, BX, cy, r)
    if m > 0.5:
        nut_y = cy - r * 0.62
        head += [ellipse(BX, nut_y, r * 0.5, r * 0.26, fill=dark(look.main, 0.4)),
                 glow(doc, BX, nut_y - 6, r * 0.9, "#ffe9a8", 0.6),
                 ellipse(BX, nut_y - 5, r * 0.34, r * 0.24, fill=ball(doc, "#d99a62"),
                         stroke=outline("#d99a62"), stroke_width=2),
                 circle(BX - 5, nut_y - 10, 3, fill="#ffffff", opacity=0.8)]
    return Drawing(parts, head, BX, cy, r, top=cy - r * 1.18, side=(BX + 4, 232))


def thorny(doc, look, m):
    h = _lerp(0.55, 1, m)
    top = BY - 190 * h
    w = 36 * _lerp(0.75, 1, m)
    c = look.main
    trunk = (f"M{num(BX - w)},{num(BY - 4)} L{num(BX - w)},{num(top + w)} A{num(w)},{num(w)} 0 0 1"
             f" {num(BX + w)},{num(top + w)} L{num(BX + w)},{num(BY - 4)} Z")
    parts = [ellipse(BX, BY - 3, w * 1.3, 6, fill=dark(look.leaf, 0.3), opacity=0.6)]
    head = []
    if m > 0.5:
        for k, y, hh in ((-1, BY - 110, 50), (1, BY - 140, 44)):
            x = BX + k * (w + 22)
            arm = (f"M{num(BX + k * w * 0.6)},{num(y + 14)} L{num(x)},{num(y + 14)}"
                   f" L{num(x)},{num(y - hh + 12)}")
            head += [path(arm, fill="none", stroke=outline(c), stroke_width=27,
                          stroke_linejoin="round", stroke_linecap="round"),
                     path(arm, fill="none", stroke=dark(c, 0.06), stroke_width=22,
                          stroke_linejoin="round", stroke_linecap="round")]
    head += body(doc, look, trunk, c, BX, top + 60 * h, w)
    ribs = " ".join(f"M{num(BX + k * w * 0.45)},{num(top + w * 0.5)} L{num(BX + k * w * 0.45)},"
                    f"{num(BY - 10)}" for k in (-1, 0, 1))
    head.append(path(ribs, stroke=lighten(c, 0.5), stroke_width=1.8, opacity=0.45))
    thorns = []
    for i in range(9):
        x = BX + (-0.75 + 0.75 * (i % 3)) * w
        y = top + w * 0.9 + i // 3 * (BY - top - w) / 3.3 + (i % 2) * 12
        thorns.append(" ".join(f"M{num(x)},{num(y)} l{dx},{dy}" for dx, dy in ((0, -5), (-4, 3),
                                                                                (4, 3))))
    head.append(path(" ".join(thorns), stroke=SPINE, stroke_width=2, stroke_linecap="round",
                     opacity=0.85))
    if m > 0.5:
        petals = look.second if brightness(look.second) > 0.6 else "#ffb3d0"
        head += _flower(doc, look, BX, top + 2, 22, petals, "#ffe27a")
    else:
        head.append(light_dot(doc, BX, top + 3, 4, look.second))
    return Drawing(parts, head, BX, top + 60 * h, w, top=top, side=(BX + w, BY - 60))



def eerie(doc, look, m):
    c = mix(look.main, "#2c1c66", 0.6)
    glow_c = "#c9ff9a" if look.second == look.main else mix(look.second, "#d4ffa0", 0.5)
    r = _lerp(30, 52, m)
    cy = _lerp(160, 116, m)
    crooked = [(BX, BY), (BX + 12, 240), (BX - 10, 205), (BX + 4, cy + r)]
    parts = [stem(doc, crooked, 6, "#5b4a8e")]
    parts += [leaf(doc, BX + 10, 242, -30, 44, 13, "#6e5aa8", "frill"),
              leaf(doc, BX - 8, 210, 205, 40, 12, "#6e5aa8", "frill")]
    for k in (-1, 1):
        parts.append(vine([(BX, cy + r * 0.8)] + spiral(BX + k * r * 1.25, cy + r * 0.7, 14, 1.3,
                                                        math.pi / 2 * (1 - k), k, 12),
                          "#6e5aa8", 3))
    d = _drop(BX, cy + r * 0.5, r)
    head = [glow(doc, BX, cy, r * 2.2, glow_c, 0.35),
            vine(spiral(BX + 7, cy - r * 1.6 - 2, 8, 1.0, math.pi, 1, 10), c, 3.5)]
    head += body(doc, look, d, c, BX, cy, r)
    # a lantern: the pod is lit from inside
    head.append(ellipse(BX, cy + r * 0.2, r * 0.75, r * 0.8, clip_path=doc.clip(path(d)),
                        fill=doc.radial([(0, glow_c, 0.55), (0.6, glow_c, 0.2), (1, glow_c, 0)])))

    if m > 0.5:
        head.append(glow(doc, BX, cy + 4, r * 0.9, glow_c, 0.6))
        for k in (-1, 1):
            x = BX + k * r * 0.36
            head.append(path(f"M{num(x - 9)},{num(cy - 6)} Q{num(x)},{num(cy - 18)}"
                             f" {num(x + 9)},{num(cy - 6)} Q{num(x)},{num(cy - 1)} {num(x - 9)},"
                             f"{num(cy - 6)} Z", fill=glow_c))
        head.append(path(f"M{num(BX - 16)},{num(cy + 16)} L{num(BX - 8)},{num(cy + 22)}"
                         f" L{num(BX)},{num(cy + 16)} L{num(BX + 8)},{num(cy + 22)}"
                         f" L{num(BX + 16)},{num(cy + 16)}", fill="none", stroke=glow_c,
                         stroke_width=3, stroke_linejoin="round", stroke_linecap="round"))
    else:
        head.append(path(f"M{num(BX - 10)},{num(cy)} Q{num(BX)},{num(cy + 6)} {num(BX + 10)},"
                         f"{num(cy)}", fill="none", stroke=glow_c, stroke_width=3,
                         stroke_linecap="round"))
    extra = []
    if m > 0.5:
        # will-o'-the-wisps trailing little tails
        for x, y, k in ((BX - 80, 80, -1), (BX + 84, 150, 1), (BX + 62, 58, 1)):
            extra += [vine([(x, y), (x + k * 8, y + 10), (x + k * 4, y + 22)], glow_c, 2.5, 0.5),
                      light_dot(doc, x, y, 4.5, glow_c)]
    return Drawing(parts, head, BX, cy, r, top=cy - r, side=(BX + 12, 240), extra=extra)


def _circle_d(x, y, r):
    return (f"M{num(x - r)},{num(y)} A{num(r)},{num(r)} 0 1 1 {num(x + r)},{num(y)}"
            f" A{num(r)},{num(r)} 0 1 1 {num(x - r)},{num(y)} Z")


DRAW = {
    "daisy": daisy, "coins": coins, "puffy": puffy, "pointed": pointed, "floating": floating,
    "triangle": triangle, "fluffy": fluffy, "twisted": twisted, "opening": opening,
    "diamond": diamond, "dripping": dripping, "winding": winding, "flowery": flowery,
    "angular": angular, "crisp": crisp, "beany": beany, "rolling": rolling, "burred": burred,
    "thorny": thorny, "eerie": eerie,
}
