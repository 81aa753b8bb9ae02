"""A small SVG writer for the plant pictures.

Plants reuse the same few gradients many times (every leaf of one colour shares its shading), so
the document keeps one definition per distinct gradient; that keeps each file a few kilobytes.
"""

import os


def num(v):
    """Numbers with one decimal at most: plenty at 2x and it keeps the files small."""
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def _attrs(attrs):
    parts = []
    for key, value in attrs.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = num(value)
        parts.append(f'{name}="{value}"')
    return " ".join(parts)


def el(tag, children="", **attrs):
    if isinstance(children, (list, tuple)):
        children = "".join(children)
    head = f"<{tag} {_attrs(attrs)}".rstrip()
    return f"{head}>{children}</{tag}>" if children else f"{head}/>"


def g(children, **attrs):
    return el("g", children, **attrs)


def circle(cx, cy, r, **attrs):
    return el("circle", cx=float(cx), cy=float(cy), r=float(r), **attrs)


def ellipse(cx, cy, rx, ry, **attrs):
    return el("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), **attrs)


def path(d, **attrs):
    return el("path", d=d, **attrs)


def poly(points, closed=True):
    d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in points)
    return d + (" Z" if closed else "")


def smooth(points, closed=True):
    """A curve through the points (Catmull-Rom as cubic Béziers)."""
    n = len(points)
    if n < 3:
        return poly(points, closed)
    pts = points if closed else [points[0]] + list(points) + [points[-1]]
    segments = n if closed else n - 1
    start = pts[0] if closed else pts[1]
    d = f"M{num(start[0])},{num(start[1])}"
    for i in range(segments):
        k = i if closed else i + 1
        p0, p1 = pts[(k - 1) % len(pts)], pts[k % len(pts)]
        p2, p3 = pts[(k + 1) % len(pts)], pts[(k + 2) % len(pts)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += (f" C{num(c1[0])},{num(c1[1])} {num(c2[0])},{num(c2[1])}"
              f" {num(p2[0])},{num(p2[1])}")
    return d + (" Z" if closed else "")


class Doc:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = {}  # definition text -> id, so identical gradients are written once
        self.body = []

    def add(self, *parts):
        for p in parts:
            if isinstance(p, (list, tuple)):
                self.add(*p)
            elif p:
                self.body.append(p)

    def _define(self, tag, children, prefix, **attrs):
        key = el(tag, children, **attrs)
        if key not in self.defs:
            self.defs[key] = f"{prefix}{len(self.defs)}"
        return f"url(#{self.defs[key]})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        """stops: (offset, colour[, opacity]); returns a url() paint."""
        return self._define("radialGradient", _stops(stops), "r", cx=cx, cy=cy, r=r, fx=fx,
                            fy=fy, gradientUnits="userSpaceOnUse" if user else None)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        return self._define("linearGradient", _stops(stops), "l", x1=x1, y1=y1, x2=x2, y2=y2)

    def clip(self, d):
        return self._define("clipPath", path(d), "c")

    def svg(self):
        defs = "".join(key.replace(">", f' id="{i}">', 1) if not key.endswith("/>") else key
                       for key, i in self.defs.items())
        return ('<svg xmlns="http://www.w3.org/2000/svg" '
                f'width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">\n'
                f"<defs>{defs}</defs>\n" + "\n".join(self.body) + "\n</svg>\n")

    def write(self, folder, name):
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(self.svg())


def _stops(stops):
    out = []
    for stop in stops:
        opacity = stop[2] if len(stop) > 2 else None
        out.append(el("stop", offset=float(stop[0]), stop_color=stop[1],
                      stop_opacity=None if opacity is None else float(opacity)))
    return out
