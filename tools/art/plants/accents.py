"""The animal's touch on a plant: a pattern inside the plant's body and one feature around it.

Patterns are clipped to the body outline so they read as markings, not stickers. Features are
placed around the anchor circle (cx, cy, r) that each shape family reports for its main body.
"""

import math

from colours import dark, outline
from common.colour import lighten, mix
from common.paths import poly, ring, smooth
from common.svg import circle, ellipse, group, num, path
from parts import ball, blob, flat, glow, leaf, shine, spiral, vine


def body(doc, look, d, c, cx, cy, r, pattern=True):
    """A main body of the plant: shaded fill, the animal's markings, a moonlit highlight."""
    parts = [blob(doc, d, c)]
    marks = markings(look, cx, cy, r) if pattern else []
    if marks:
        parts.append(group(marks, clip_path=doc.clip(path(d))))
    parts.append(shine(cx - r * 0.38, cy - r * 0.42, r * 0.22, r * 0.13))
    return parts


def markings(look, cx, cy, r):
    """The animal's markings for a body around (cx, cy) of radius r; unclipped."""
    s = look.second
    kind = look.pattern
    if kind == "band":
        return [path(f"M{num(cx - r * 1.2)},{num(cy + y * r)} q{num(r * 1.2)},{num(r * 0.25)}"
                     f" {num(r * 2.4)},0", fill="none", stroke=s, stroke_width=r * 0.16,
                     opacity=0.55) for y in (-0.15, 0.28)]
    if kind == "mask":
        return [ellipse(cx, cy - r * 0.12, r * 1.1, r * 0.22, fill=s, opacity=0.6),
                ellipse(cx, cy + r * 0.45, r * 1.2, r * 0.1, fill=s, opacity=0.4)]
    if kind == "freckles":
        return [circle(cx + dx * r, cy + dy * r, r * 0.07, fill=s, opacity=0.75)
                for dx, dy in ((-0.3, 0.1), (-0.15, 0.2), (0.25, 0.05), (0.38, 0.2), (0.1, 0.3))]
    if kind == "tips":
        return [ellipse(cx, cy - r * 0.95, r * 1.1, r * 0.45, fill=s, opacity=0.9)]
    if kind == "belly":
        return [ellipse(cx + r * 0.1, cy + r * 0.35, r * 0.62, r * 0.6, fill=s)]
    if kind == "spots":
        return [circle(cx + dx * r, cy + dy * r, k * r, fill=s, opacity=0.7)
                for dx, dy, k in ((-0.35, -0.1, 0.13), (0.3, -0.3, 0.1), (0.1, 0.25, 0.16),
                                  (-0.2, 0.5, 0.08), (0.5, 0.3, 0.08))]
    if kind == "patches":
        out = []
        for sx in (-1, 1):
            x, y = cx + sx * r * 0.34, cy - r * 0.02
            out += [ellipse(0, 0, r * 0.2, r * 0.14, fill=s, opacity=0.85,
                            transform=f"translate({num(x)},{num(y)}) rotate({sx * 40})"),
                    circle(x - sx * r * 0.03, y - r * 0.02, r * 0.05, fill="#ffffff")]
        return out
    if kind == "hex":
        cells = []
        h = r * 0.34
        for row in range(-3, 4):
            for col in range(-3, 4):
                x = cx + col * h * 1.5
                y = cy + row * h * 1.73 + (col % 2) * h * 0.87
                if math.hypot(x - cx, y - cy) > r * 1.25:
                    continue
                cells.append(poly([(x + h * 0.8 * math.cos(math.radians(a)),
                                    y + h * 0.8 * math.sin(math.radians(a)))
                                   for a in range(0, 360, 60)]))
        return [path(" ".join(cells), fill="none", stroke=s, stroke_width=r * 0.06,
                     opacity=0.6)]
    if kind == "heart":
        y = cy + r * 0.05
        k = r * 0.42
        d = (f"M{num(cx)},{num(y + k)} C{num(cx - k * 1.6)},{num(y - k * 0.2)}"
             f" {num(cx - k * 0.6)},{num(y - k * 1.3)} {num(cx)},{num(y - k * 0.45)}"
             f" C{num(cx + k * 0.6)},{num(y - k * 1.3)} {num(cx + k * 1.6)},{num(y - k * 0.2)}"
             f" {num(cx)},{num(y + k)} Z")
        return [path(d, fill=s, opacity=0.8)]
    if kind == "scallop":
        arcs = []
        for row, y in enumerate((-0.1, 0.2, 0.5)):
            for i in range(-3, 4):
                x = cx + (i + 0.5 * (row % 2)) * r * 0.32
                arcs.append(f"M{num(x - r * 0.15)},{num(cy + y * r)}"
                            f" q{num(r * 0.15)},{num(r * 0.16)} {num(r * 0.3)},0")
        return [path(" ".join(arcs), fill="none", stroke=s, stroke_width=r * 0.05,
                     opacity=0.65, stroke_linecap="round")]
    return []


def feature(doc, look, anchor, layer):
    """The animal's one extra piece; layer "back" goes behind the body, "front" over it."""
    cx, cy, r = anchor["cx"], anchor["cy"], anchor["r"]
    m, s = look.main, look.second
    f = look.feature
    if layer == "back":
        if f == "long_ears":
            return [group([leaf(doc, cx + k * r * 0.32, cy - r * 0.55, -90 + k * 16, r * 1.05,
                                r * 0.25, m, vein=False),
                           leaf(doc, cx + k * r * 0.32, cy - r * 0.6, -90 + k * 16, r * 0.8,
                                r * 0.11, s, vein=False)]) for k in (-1, 1)]
        if f == "bushy_tail":
            return _bushy_tail(doc, anchor["side"], r / 45, mix(m, s, 0.2))
        if f == "round_ears":
            return [group([circle(cx + k * r * 0.68, cy - r * 0.72, r * 0.26, fill=ball(doc, s),
                                  stroke=outline(s), stroke_width=2.5),
                           circle(cx + k * r * 0.68, cy - r * 0.72, r * 0.12,
                                  fill=lighten(s, 0.35))])
                    for k in (-1, 1)]
        if f == "plumes":
            return [leaf(doc, cx + k * r * 0.2, cy - r * 0.7, -90 + k * a, r * l, r * 0.13, c,
                         "pointed", vein=False)
                    for k, a, l, c in ((-1, 28, 0.85, s), (1, 8, 1.0, m), (1, 38, 0.75, s))]
        if f == "beak":
            return [leaf(doc, cx + k * r * 0.72, cy + r * 0.2, 90 - k * 55, r * 0.6, r * 0.2,
                         dark(m, 0.15), vein=False) for k in (-1, 1)]
        if f == "pointed_ears":
            out = []
            for k in (-1, 1):
                x = cx + k * r * 0.55
                y = cy - r * 0.65
                tri = poly([(x - r * 0.28, y + r * 0.1), (x + k * r * 0.12, y - r * 0.55),
                            (x + r * 0.28, y + r * 0.1)])
                inner = poly([(x - r * 0.13, y + r * 0.02), (x + k * r * 0.08, y - r * 0.32),
                               (x + r * 0.13, y + r * 0.02)])
                out += [blob(doc, tri, m), path(inner, fill=s, opacity=0.9)]
            return out
        if f == "big_ears":
            return [group([ellipse(cx + k * r * 0.95, cy + r * 0.05, r * 0.5, r * 0.62,
                                   fill=ball(doc, m), stroke=outline(m), stroke_width=2.5),
                           ellipse(cx + k * r * 0.98, cy + r * 0.08, r * 0.3, r * 0.4,
                                   fill=mix(m, "#ffb8d0", 0.45))]) for k in (-1, 1)]
        if f == "wings":
            return [_wing(doc, cx, cy, r, k, lighten(s, 0.15)) for k in (-1, 1)]
        if f == "fuzzy_ears":
            out = []
            for k in (-1, 1):
                x, y = cx + k * r * 0.8, cy - r * 0.62
                out += [blob(doc, smooth(ring(x, y, r * 0.36, r * 0.33, 14,
                                              wobble=0.07)), m),
                        circle(x, y, r * 0.19, fill=s, opacity=0.9)]
            return out
        if f == "owl_eyes":
            return [leaf(doc, cx + k * r * 0.5, cy - r * 0.75, -90 + k * 30, r * 0.5, r * 0.16,
                         s, "pointed", vein=False) for k in (-1, 1)]
        return []
    if f == "curly_tail":
        x, y = anchor["side"]
        return [vine([(x, y)] + spiral(x + 22, y - 14, 14, 1.4, math.pi, 1, 14), dark(m, 0.1),
                     4.0)]
    if f == "beak":
        x, y = cx + r * 0.2, cy + r * 0.02
        return [flat(poly([(x - r * 0.14, y - r * 0.08), (x + r * 0.14, y - r * 0.08),
                           (x, y + r * 0.14)]), "#ffb347", 2)]
    if f == "ball":
        y = anchor["top"] - r * 0.2
        return [glow(doc, cx, y, r * 0.5, "#fff3c0", 0.5),
                circle(cx, y, r * 0.2, fill=ball(doc, "#ff9fb8"), stroke=outline("#ff9fb8"),
                       stroke_width=2),
                path(f"M{num(cx - r * 0.2)},{num(y)} q{num(r * 0.2)},{num(r * 0.12)}"
                     f" {num(r * 0.4)},0", fill="none", stroke="#fff6d8", stroke_width=r * 0.07)]
    if f == "wool":
        pts = ring(cx, cy + r * 0.05, r * 1.0, r * 0.92, 18)
        return [circle(x, y, r * 0.17, fill=ball(doc, s if i % 3 == 0 else m),
                       stroke=outline(s), stroke_width=1.8)
                for i, (x, y) in enumerate(pts) if y > cy + r * 0.25]
    if f == "moss":
        out = []
        for k, length in ((-0.5, 52), (0.05, 70), (0.55, 44)):
            x = cx + k * r
            y = cy + r * 0.8
            pts = [(x, y), (x + 4, y + length * 0.5), (x - 2, y + length)]
            out.append(vine(pts, dark(look.leaf, 0.15), 2.5))
            out.append(leaf(doc, x - 2, y + length, 100, 12, 6, look.leaf, vein=False))
        return out
    if f == "snow":
        out = []
        for x, y, k in ((cx - r * 1.15, cy - r * 0.7, 9), (cx + r * 1.2, cy - r * 0.2, 7),
                        (cx + r * 0.8, cy - r * 1.15, 6)):
            arms = " ".join(f"M{num(x)},{num(y)} l{num(k * math.cos(math.radians(a)))},"
                            f"{num(k * math.sin(math.radians(a)))}" for a in range(0, 360, 60))
            out.append(path(arms, stroke=s, stroke_width=2, stroke_linecap="round"))
        return out
    if f == "owl_eyes":
        out = []
        for k in (-1, 1):
            x, y = cx + k * r * 0.33, cy - r * 0.2
            out += [circle(x, y, r * 0.24, fill=lighten(m, 0.7), stroke=s, stroke_width=2.5),
                    circle(x, y, r * 0.11, fill=dark(s, 0.2)),
                    circle(x - r * 0.04, y - r * 0.05, r * 0.035, fill="#ffffff")]
        return out
    return []



def _wing(doc, cx, cy, r, k, c):
    """A bat's wing: a long top edge and a scalloped trailing edge between the finger bones."""
    def at(px, py):
        return f"{num(cx + k * px * r)},{num(cy + py * r)}"
    d = (f"M{at(0.5, -0.4)} Q{at(1.0, -0.95)} {at(1.8, -0.85)} Q{at(1.6, -0.45)} {at(1.62, -0.1)}"
         f" Q{at(1.45, -0.12)} {at(1.28, 0.12)} Q{at(1.12, 0.02)} {at(0.95, 0.3)}"
         f" Q{at(0.8, 0.2)} {at(0.6, 0.35)} Z")
    bones = (f"M{at(0.55, -0.3)} L{at(1.62, -0.1)} M{at(0.55, -0.3)} L{at(1.28, 0.12)}"
             f" M{at(0.55, -0.3)} L{at(0.95, 0.3)}")
    return group([blob(doc, d, c, 2.5), path(bones, stroke=lighten(c, 0.45), stroke_width=1.8,
                                             opacity=0.7, stroke_linecap="round")])


def _bushy_tail(doc, start, u, c):
    """A squirrel's tail rising beside the stem and curling over at the top, tufted outside."""
    spine = [(0, 0), (18, -16), (34, -42), (42, -72), (38, -98), (24, -114), (8, -116), (0, -104)]
    half = [3, 10, 16, 19, 19, 15, 10, 5]
    outer, inner = [], []
    for i, ((x, y), w) in enumerate(zip(spine, half)):
        nx, ny = _normal(spine, i)
        tuft = 1.18 if i % 2 else 1.0
        outer.append((x + nx * w * tuft, y + ny * w * tuft))
        inner.append((x - nx * w, y - ny * w))
    x0, y0 = start
    place = [(x0 + 14 + x * u, y0 + y * u) for x, y in outer + inner[::-1]]
    stripe = [(x0 + 14 + x * u, y0 + y * u) for x, y in spine[1:-1]]
    return [blob(doc, smooth(place), c), vine(stripe, lighten(c, 0.45), 5 * u, 0.55)]


def _normal(points, i):
    """Unit normal of a polyline at point i, on its right-hand side."""
    (ax, ay), (bx, by) = points[max(0, i - 1)], points[min(len(points) - 1, i + 1)]
    dx, dy = bx - ax, by - ay
    n = math.hypot(dx, dy) or 1
    return -dy / n, dx / n
