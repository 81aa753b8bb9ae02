"""Drawing kit shared by every object icon.

One look for all icons: fills run from a lighter top to a slightly dusk-tinted bottom, every
filled shape carries a soft outline that is a darker, violet-leaning tint of its own fill (never
black), highlights are pale ellipses, and a faint moonlight halo sits behind each subject so it
reads on the garden's deep blue-violet screens.
"""

import math

from common.colour import lighten, mix
from common.paths import pt, twinkle
from common.svg import Doc, el, num, PLAIN

SIZE = 160
NIGHT = "#221849"  # the dusk every outline and shadow leans towards
INK = "#2b2148"  # eyes and the few dark marks
LINE = 4.0  # outline width at native size: 2 px when the icon is shown at half size


def darker(colour, t):
    return mix(colour, NIGHT, t)


def outline_of(colour):
    return mix(colour, NIGHT, 0.5)


# Geometry: (tag, attributes) pairs that the Icon methods paint.
def C(cx, cy, r):
    return ("circle", {"cx": cx, "cy": cy, "r": r})


def E(cx, cy, rx, ry):
    return ("ellipse", {"cx": cx, "cy": cy, "rx": rx, "ry": ry})


def R(x, y, w, h, r=0):
    return ("rect", {"x": x, "y": y, "width": w, "height": h, "rx": r or None})


def P(d):
    return ("path", {"d": d})


def rounded(points, radius):
    """A polygon whose corners are rounded off by `radius`."""
    n = len(points)
    d = ""
    for i in range(n):
        prev, cur, nxt = points[i - 1], points[i], points[(i + 1) % n]
        a = _toward(cur, prev, radius)
        b = _toward(cur, nxt, radius)
        d += ("M" if i == 0 else " L") + pt(a) + f" Q{pt(cur)} {pt(b)}"
    return d + " Z"


def _toward(p, q, dist):
    dx, dy = q[0] - p[0], q[1] - p[1]
    length = math.hypot(dx, dy) or 1
    t = min(dist, length / 2) / length
    return (p[0] + dx * t, p[1] + dy * t)


class Icon(Doc):
    stems = {"linearGradient": "p", "radialGradient": "p", "clipPath": "c"}

    def __init__(self, name, size=SIZE):
        super().__init__(size, size)
        self.name = name
        self._open = 0

    def fill(self, colour, light=0.3, dusk=0.14):
        """The house gradient: lit from the moon above, a touch of dusk below."""
        return self.linear([(0, lighten(colour, light)), (1, darker(colour, dusk))])

    def glow_paint(self, colour, strength):
        # The middle offset is text because the kit writes numbers to one decimal.
        return self.define("radialGradient", self.stops(
            [(0, colour, strength), ("0.55", colour, strength * 0.4), (1, colour, 0)]))

    def clip(self, geom):
        tag, attrs = geom
        return super().clip(el(tag, **attrs))

    def _emit(self, geom, **attrs):
        tag, g = geom
        self.body.append(el(tag, **{**g, **attrs}))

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
        self.flat(P(twinkle(cx, cy, r)), colour, opacity)

    def shadow(self, cx, cy, rx, ry, opacity=0.35):
        self.flat(E(cx, cy, rx, ry), NIGHT, opacity)

    def halo(self, cx=80, cy=80, r=78, colour="#cfc8ff", strength=0.3):
        self.flat(C(cx, cy, r), self.glow_paint(colour, strength))

    def begin(self, **attrs):
        """Start a group (a transform or clip for the shapes that follow)."""
        self.body.append(f"<g {PLAIN.attrs(attrs)}>")
        self._open += 1

    def end(self):
        self._open -= 1
        self.body.append("</g>")

    def svg(self):
        assert not self._open, f"{self.name}: unclosed group"
        return super().svg()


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
