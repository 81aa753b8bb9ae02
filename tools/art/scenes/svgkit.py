"""A tiny SVG writer: a document collects definitions (gradients, filters) and body elements.

Every picture of the game is one Doc. Element helpers return strings so that pieces can be
composed with plain Python (loops, functions) and then appended to a document.
"""

import os
from xml.sax.saxutils import escape


def _attrs(attrs):
    parts = []
    for key, value in attrs.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = f"{value:.2f}".rstrip("0").rstrip(".")
        parts.append(f'{name}="{escape(str(value), {chr(34): "&quot;"})}"')
    return " ".join(parts)


def el(tag, children="", **attrs):
    """One element; children is a string or a list of strings."""
    if isinstance(children, (list, tuple)):
        children = "".join(children)
    head = f"<{tag} {_attrs(attrs)}".rstrip()
    return f"{head}>{children}</{tag}>" if children else f"{head}/>"


def group(children, **attrs):
    return el("g", children, **attrs)


def circle(cx, cy, r, **attrs):
    return el("circle", cx=cx, cy=cy, r=r, **attrs)


def ellipse(cx, cy, rx, ry, **attrs):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **attrs)


def rect(x, y, w, h, r=0, **attrs):
    return el("rect", x=x, y=y, width=w, height=h, rx=r or None, **attrs)


def path(d, **attrs):
    return el("path", d=d, **attrs)


def text(x, y, content, size, **attrs):
    """Text in the rounded face the build installs; fontconfig resolves it when rsvg renders."""
    attrs.setdefault("font_family", "MotoyaLMaru")
    attrs.setdefault("text_anchor", "middle")
    return el("text", escape(content), x=x, y=y, font_size=size, **attrs)


def fmt(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def points_path(points, closed=True):
    d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    return d + (" Z" if closed else "")


def smooth_path(points, closed=True):
    """A closed curve through the points (Catmull-Rom turned into cubic Béziers)."""
    n = len(points)
    if n < 3:
        return points_path(points, closed)
    pts = points if closed else [points[0]] + points + [points[-1]]
    segs = n if closed else n - 1
    d = f"M{fmt(pts[0 if closed else 1][0])},{fmt(pts[0 if closed else 1][1])}"
    for i in range(segs):
        k = i if closed else i + 1
        p0, p1 = pts[(k - 1) % len(pts)], pts[k % len(pts)]
        p2, p3 = pts[(k + 1) % len(pts)], pts[(k + 2) % len(pts)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{fmt(c1[0])},{fmt(c1[1])} {fmt(c2[0])},{fmt(c2[1])} {fmt(p2[0])},{fmt(p2[1])}"
    return d + (" Z" if closed else "")


class Doc:
    def __init__(self, width, height, view_box=None):
        self.width = width
        self.height = height
        self.view_box = view_box or (0, 0, width, height)
        self.defs = []
        self.body = []
        self._next_id = 0

    def uid(self, stem):
        self._next_id += 1
        return f"{stem}{self._next_id}"

    def add(self, *elements):
        for e in elements:
            if isinstance(e, (list, tuple)):
                self.body.extend(e)
            else:
                self.body.append(e)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user_space=False, **attrs):
        """stops: (offset 0..1, colour, opacity) triples; returns a url(#id) paint."""
        gid = self.uid("lg")
        units = "userSpaceOnUse" if user_space else None
        self.defs.append(
            el("linearGradient", _stops(stops), id=gid, x1=x1, y1=y1, x2=x2, y2=y2,
               gradientUnits=units, **attrs))
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, user_space=False, **attrs):
        gid = self.uid("rg")
        units = "userSpaceOnUse" if user_space else None
        self.defs.append(
            el("radialGradient", _stops(stops), id=gid, cx=cx, cy=cy, r=r,
               gradientUnits=units, **attrs))
        return f"url(#{gid})"

    def blur(self, deviation, margin=0.6):
        """A Gaussian blur filter; margin widens the filter region so glows are not clipped."""
        fid = self.uid("bl")
        m = f"{-margin * 100:.0f}%"
        size = f"{100 + 200 * margin:.0f}%"
        self.defs.append(
            el("filter", el("feGaussianBlur", stdDeviation=deviation), id=fid, x=m, y=m,
               width=size, height=size))
        return f"url(#{fid})"

    def clip(self, shape):
        cid = self.uid("cp")
        self.defs.append(el("clipPath", shape, id=cid))
        return f"url(#{cid})"

    def svg(self):
        vb = " ".join(fmt(v) for v in self.view_box)
        return (
            '<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
            f'viewBox="{vb}">\n'
            f"<defs>{''.join(self.defs)}</defs>\n" + "\n".join(self.body) + "\n</svg>\n")

    def write(self, root, resource_path, name):
        folder = os.path.join(root, resource_path)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(self.svg())


def _stops(stops):
    out = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else 1
        out.append(el("stop", offset=offset, stop_color=colour, stop_opacity=opacity))
    return out


def label(x, y, content, size, ink, face="#ffffff", outline=None):
    """White lettering that stays legible: a soft coloured outline, then the face drawn with a
    thin stroke of its own colour, because the rounded face has a single light weight."""
    outline = outline if outline is not None else size * 0.16
    under = text(x, y, content, size, fill=ink, stroke=ink, stroke_width=outline,
                 stroke_linejoin="round")
    over = text(x, y, content, size, fill=face, stroke=face, stroke_width=size * 0.045,
                stroke_linejoin="round")
    return group([under, over])
