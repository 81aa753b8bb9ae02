"""Drawing kit shared by every object icon.

One look for all icons: fills run from a lighter top to a slightly dusk-tinted bottom, every
filled shape carries a soft outline that is a darker, violet-leaning tint of its own fill (never
black), highlights are pale ellipses, and a faint moonlight halo sits behind each subject so it
reads on the garden's deep blue-violet screens.
"""

import math
import os

SIZE = 160
NIGHT = "#221849"  # the dusk every outline and shadow leans towards
INK = "#2b2148"  # eyes and the few dark marks
LINE = 4.0  # outline width at native size: 2 px when the icon is shown at half size


def _rgb(colour):
    c = colour.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ra, rb))


def lighter(colour, t=0.3):
    return mix(colour, "#ffffff", t)


def darker(colour, t=0.3):
    return mix(colour, NIGHT, t)


def outline_of(colour):
    return mix(colour, NIGHT, 0.5)


def num(v):
    return f"{v:.1f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def _attrs(attrs):
    out = []
    for key, value in attrs.items():
        if value is None:
            continue
        out.append(f'{key.rstrip("_").replace("_", "-")}="{num(value)}"')
    return " ".join(out)


# Geometry: (tag, attributes) pairs that the Icon methods paint.
def C(cx, cy, r):
    return ("circle", {"cx": cx, "cy": cy, "r": r})


def E(cx, cy, rx, ry):
    return ("ellipse", {"cx": cx, "cy": cy, "rx": rx, "ry": ry})


def R(x, y, w, h, r=0):
    return ("rect", {"x": x, "y": y, "width": w, "height": h, "rx": r or None})


def P(d):
    return ("path", {"d": d})


def _pt(p):
    return f"{num(round(p[0], 1))},{num(round(p[1], 1))}"


def smooth(points, closed=True):
    """A curve through the points (Catmull-Rom as cubic Béziers)."""
    pts = list(points)
    n = len(pts)
    ext = pts if closed else [pts[0]] + pts + [pts[-1]]
    segs = n if closed else n - 1
    off = 0 if closed else 1
    d = "M" + _pt(ext[off])
    for i in range(segs):
        k = i + off
        p0, p1, p2, p3 = (ext[(k + j) % len(ext)] for j in (-1, 0, 1, 2))
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{_pt(c1)} {_pt(c2)} {_pt(p2)}"
    return d + (" Z" if closed else "")


def poly(points, closed=True):
    return "M" + " L".join(_pt(p) for p in points) + (" Z" if closed else "")


def rounded(points, radius):
    """A polygon whose corners are rounded off by `radius`."""
    n = len(points)
    d = ""
    for i in range(n):
        prev, cur, nxt = points[i - 1], points[i], points[(i + 1) % n]
        a = _toward(cur, prev, radius)
        b = _toward(cur, nxt, radius)
        d += ("M" if i == 0 else " L") + _pt(a) + f" Q{_pt(cur)} {_pt(b)}"
    return d + " Z"


def _toward(p, q, dist):
    dx, dy = q[0] - p[0], q[1] - p[1]
    length = math.hypot(dx, dy) or 1
    t = min(dist, length / 2) / length
    return (p[0] + dx * t, p[1] + dy * t)


def ring(cx, cy, r, n, start=-90):
    """n points evenly on a circle, the first at `start` degrees."""
    return [(cx + r * math.cos(math.radians(start + 360 * i / n)),
             cy + r * math.sin(math.radians(start + 360 * i / n))) for i in range(n)]


def sparkle_path(cx, cy, r):
    """A four-pointed twinkle."""
    k = r * 0.22
    return (f"M{num(cx)},{num(cy - r)} Q{num(cx + k)},{num(cy - k)} {num(cx + r)},{num(cy)} "
            f"Q{num(cx + k)},{num(cy + k)} {num(cx)},{num(cy + r)} "
            f"Q{num(cx - k)},{num(cy + k)} {num(cx - r)},{num(cy)} "
            f"Q{num(cx - k)},{num(cy - k)} {num(cx)},{num(cy - r)} Z")


class Icon:
    def __init__(self, name, size=SIZE):
        self.name = name
        self.size = size
        self._defs = []
        self._body = []
        self._paints = {}
        self._open = []

    def _id(self, stem):
        return f"{stem}{len(self._defs) + 1}"

    def _paint(self, key, build):
        if key not in self._paints:
            pid = self._id("p")
            self._defs.append(build(pid))
            self._paints[key] = f"url(#{pid})"
        return self._paints[key]

    def fill(self, colour, light=0.3, dusk=0.14):
        """The house gradient: lit from the moon above, a touch of dusk below."""
        def build(pid):
            return (f'<linearGradient id="{pid}" x1="0" y1="0" x2="0" y2="1">'
                    f'<stop offset="0" stop-color="{lighter(colour, light)}"/>'
                    f'<stop offset="1" stop-color="{darker(colour, dusk)}"/></linearGradient>')
        return self._paint(("lin", colour, light, dusk), build)

    def glow_paint(self, colour, strength):
        def build(pid):
            return (f'<radialGradient id="{pid}">'
                    f'<stop offset="0" stop-color="{colour}" stop-opacity="{num(strength)}"/>'
                    f'<stop offset="0.55" stop-color="{colour}" stop-opacity="{num(strength * 0.4)}"/>'
                    f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')
        return self._paint(("glow", colour, strength), build)

    def clip(self, geom):
        cid = self._id("c")
        tag, attrs = geom
        self._defs.append(f'<clipPath id="{cid}"><{tag} {_attrs(attrs)}/></clipPath>')
        return f"url(#{cid})"

    def _emit(self, geom, **attrs):
        tag, g = geom
        self._body.append(f"<{tag} {_attrs({**g, **attrs})}/>")

    def draw(self, geom, colour, line=True, grad=True, width=LINE, stroke=None, **attrs):
        """A filled shape with the soft outline."""
        paint = self.fill(colour) if grad else colour
        if line:
            attrs.update(stroke=stroke or outline_of(colour), stroke_width=width,
                         stroke_linejoin="round")
        self._emit(geom, fill=paint, **attrs)

    def flat(self, geom, colour, opacity=None, **attrs):
        """A plain mark: patterns, highlights, shadows."""
        self._emit(geom, fill=colour, opacity=opacity, **attrs)

    def stroke(self, d, colour, width, opacity=None, **attrs):
        """An open line with round ends (stitches, grooves, whiskers)."""
        self._emit(P(d), fill="none", stroke=colour, stroke_width=width,
                   stroke_linecap="round", stroke_linejoin="round", opacity=opacity, **attrs)

    def shine(self, cx, cy, rx, ry, angle=-30, opacity=0.55):
        self.flat(E(cx, cy, rx, ry), "#ffffff", opacity,
                  transform=f"rotate({num(angle)} {num(cx)} {num(cy)})")

    def sparkle(self, cx, cy, r, colour="#fff6d8", opacity=0.95):
        self.flat(P(sparkle_path(cx, cy, r)), colour, opacity)

    def shadow(self, cx, cy, rx, ry, opacity=0.35):
        self.flat(E(cx, cy, rx, ry), NIGHT, opacity)

    def halo(self, cx=80, cy=80, r=78, colour="#cfc8ff", strength=0.3):
        self.flat(C(cx, cy, r), self.glow_paint(colour, strength))

    def begin(self, **attrs):
        """Start a group (a transform or clip for the shapes that follow)."""
        self._body.append(f"<g {_attrs(attrs)}>")
        self._open.append(True)

    def end(self):
        self._open.pop()
        self._body.append("</g>")

    def svg(self):
        assert not self._open, f"{self.name}: unclosed group"
        s = num(self.size)
        return ('<?xml version="1.0" encoding="UTF-8"?>\n'
                f'<svg xmlns="http://www.w3.org/2000/svg" width="{s}" height="{s}" '
                f'viewBox="0 0 {s} {s}">\n'
                f"<defs>{''.join(self._defs)}</defs>\n" + "\n".join(self._body) + "\n</svg>\n")

    def write(self, folder):
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, self.name + ".svg"), "w", encoding="utf-8") as f:
            f.write(self.svg())


def puffs(ic, circles, colour):
    """Overlapping round lumps with one shared outline: outlines first, fills on top."""
    edge = outline_of(colour)
    for cx, cy, r in circles:
        ic.flat(C(cx, cy, r + LINE / 2), edge)
    for cx, cy, r in circles:
        ic.flat(C(cx, cy, r), ic.fill(colour))


def tube(ic, d, colour, width):
    """A thick soft stem: a darker line under a lighter one."""
    ic.stroke(d, outline_of(colour), width + LINE)
    ic.stroke(d, colour, width)
