"""Drawing pieces every plant shares: shaded bodies, stems, leaves, glows and sparkles.

All pieces are drawn in the 300 x 300 grow-place frame with the plant's foot at BASE, so the
sprout, the growing pictures and the grown plant stand on the same spot when they are swapped.
"""

import math

from colours import dark, outline
from common.colour import lighten
from common.paths import smooth, twinkle
from common.svg import circle, ellipse, group, num, path

SIZE = 300
BASE = (150.0, 288.0)


def ball(doc, c):
    """Moonlit shading for a round body: lit from the upper left, deepening at the rim."""
    return doc.radial([(0, lighten(c, 0.55)), (0.55, c), (1, dark(c, 0.22))], cx=0.4, cy=0.35,
                      r=0.7)


def blob(doc, d, c, width=3.0, **attrs):
    return path(d, fill=ball(doc, c), stroke=outline(c), stroke_width=width,
                stroke_linejoin="round", **attrs)


def flat(d, c, width=2.5, **attrs):
    return path(d, fill=c, stroke=outline(c), stroke_width=width, stroke_linejoin="round",
                **attrs)


def shine(cx, cy, rx, ry, angle=-30, opacity=0.6):
    return ellipse(0, 0, rx, ry, fill="#ffffff", opacity=opacity,
                   transform=f"translate({num(cx)},{num(cy)}) rotate({angle})")


def glow(doc, cx, cy, r, c, strength=0.5):
    """A soft halo; the gradient fades to nothing so there is never a visible edge."""
    paint = doc.radial([(0, c, strength), (0.45, c, strength * 0.45), (1, c, 0)])
    return circle(cx, cy, r, fill=paint)


def ground_glow(doc, c, rx=70):
    paint = doc.radial([(0, c, 0.45), (1, c, 0)])
    return ellipse(BASE[0], BASE[1] - 2, rx, rx * 0.16, fill=paint)


def stem(doc, points, width, c):
    d = smooth(points, closed=False)
    common = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    return group([path(d, stroke=outline(c), stroke_width=width + 3, **common),
                  path(d, stroke=c, stroke_width=width, **common),
                  path(d, stroke=lighten(c, 0.5), stroke_width=max(1.2, width * 0.3), opacity=0.55,
                       transform="translate(-1,0)", **common)])


def vine(points, c, width=3.0, opacity=1.0):
    """A thin tendril without the stem's layered shading."""
    return path(smooth(points, closed=False), fill="none", stroke=c, stroke_width=width,
                stroke_linecap="round", opacity=opacity)


def spiral(cx, cy, r, turns=1.6, start=0.0, sign=1, steps=18):
    """Points of a curl winding inwards, for tails and tendrils."""
    pts = []
    for i in range(steps + 1):
        t = i / steps
        a = start + sign * t * turns * 2 * math.pi
        rr = r * (1 - 0.8 * t)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


# Leaf outlines as half-width profiles along the leaf, t running from the stem (0) to the tip (1).
LEAF_PROFILES = {
    "round": lambda t: math.sin(math.pi * t ** 0.85) ** 0.6,
    "pointed": lambda t: math.sin(math.pi * t ** 0.75),
    "heart": lambda t: math.sin(math.pi * t ** 1.5) ** 0.55,
    "tri": lambda t: min(t / 0.35, (1 - t) / 0.65) ** 0.9,
    "frill": lambda t: math.sin(math.pi * t ** 0.8) * (1 + 0.22 * math.cos(t * math.pi * 9)),
    "bean": lambda t: math.sin(math.pi * t) ** 0.45,
    "scallop": lambda t: math.sin(math.pi * t ** 0.9) ** 0.5 * (0.8 + 0.2 * abs(
        math.cos(t * math.pi * 3))),
}


def leaf_points(length, width, shape, steps=9):
    """The leaf's outline from the stem along the top edge to the tip and back underneath."""
    prof = LEAF_PROFILES[shape]
    ts = [i / steps for i in range(1, steps)]
    top = [(t * length, -width * prof(t)) for t in ts]
    bottom = [(t * length, width * prof(t) * (0.85 if shape == "bean" else 1)) for t in ts]
    return [(0.0, 0.0)] + top + [(length, 0.0)] + bottom[::-1]


def leaf_outline(length, width, shape, steps=9):
    return smooth(leaf_points(length, width, shape, steps))


def leaf(doc, x, y, angle, length, width, c, shape="round", vein=True, steps=9):
    """A leaf from (x, y) pointing at angle degrees (0 = right, -90 = up).

    Fewer steps give a plainer outline, enough for the many small petals of a flower.
    """
    parts = [path(leaf_outline(length, width, shape, steps), fill=ball(doc, c), stroke=outline(c),
                  stroke_width=2.5, stroke_linejoin="round")]
    if vein:
        parts.append(path(f"M{num(length * 0.12)},0 Q{num(length * 0.5)},{num(-width * 0.12)}"
                          f" {num(length * 0.84)},0", fill="none", stroke=lighten(c, 0.65),
                          stroke_width=1.6, stroke_linecap="round", opacity=0.7))
    return group(parts, transform=f"translate({num(x)},{num(y)}) rotate({num(angle)})")


def leaf_tip(x, y, angle, length):
    """Where a leaf's tip lands, for the little lights that sit there."""
    a = math.radians(angle)
    return x + length * math.cos(a), y + length * math.sin(a)


def light_dot(doc, x, y, r, c):
    """A luminous bead: halo plus a bright core."""
    return group([glow(doc, x, y, r * 3, lighten(c, 0.3), 0.7),
                  circle(x, y, r, fill=lighten(c, 0.75))])


def sparkle(x, y, r, c="#fffbe8", opacity=0.9):
    return path(twinkle(x, y, r, 0.24), fill=c, opacity=opacity)

