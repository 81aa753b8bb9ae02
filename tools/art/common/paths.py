"""Path data more than one picture set draws with: polylines, smooth curves, twinkles, rings."""

import math

from .svg import num


def pt(p):
    return f"{num(p[0])},{num(p[1])}"


def poly(points, closed=True):
    return "M" + " L".join(pt(p) for p in points) + (" Z" if closed else "")


def smooth(points, closed=True):
    """A curve through the points (Catmull-Rom as cubic Béziers)."""
    n = len(points)
    if n < 3:
        return poly(points, closed)
    pts = list(points) if closed else [points[0]] + list(points) + [points[-1]]
    segments = n if closed else n - 1
    first = 0 if closed else 1
    d = "M" + pt(pts[first])
    for k in range(first, first + segments):
        p0, p1 = pts[(k - 1) % len(pts)], pts[k % len(pts)]
        p2, p3 = pts[(k + 1) % len(pts)], pts[(k + 2) % len(pts)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{pt(c1)} {pt(c2)} {pt(p2)}"
    return d + (" Z" if closed else "")


def twinkle(cx, cy, r, waist=0.22):
    """A four-pointed star; `waist` is how far its sides pinch in, as a share of r."""
    k = r * waist
    tips = [(cx + r, cy), (cx, cy + r), (cx - r, cy), (cx, cy - r)]
    bends = [(cx + k, cy - k), (cx + k, cy + k), (cx - k, cy + k), (cx - k, cy - k)]
    return (f"M{pt((cx, cy - r))} " + " ".join(f"Q{pt(b)} {pt(t)}" for b, t in zip(bends, tips))
            + " Z")


def ring(cx, cy, rx, ry, n, start=-90.0, wobble=0.0):
    """n points around an ellipse, the first at `start` degrees, optionally pushed in and out
    alternately by `wobble`."""
    pts = []
    for i in range(n):
        a = math.radians(start + 360.0 * i / n)
        k = 1 + (wobble if i % 2 else -wobble)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return pts
