"""Writing SVG: elements as strings, and documents that keep one copy of each definition.

Element helpers return strings, so a picture is composed with plain Python (loops, functions)
and then added to a Doc. Each picture set keeps the way it has always written its files, so
regenerating leaves unchanged pictures byte for byte alone: a Markup holds how finely numbers
are written, and a Doc subclass how definitions are named (see Doc).
"""

import os
from xml.sax.saxutils import escape

_QUOTE = {'"': "&quot;"}


def num(v, decimals=1):
    """Floats to at most `decimals` places without trailing zeros; anything else as it is.

    One decimal is plenty for shapes rendered at 2x and keeps the files small.
    """
    if not isinstance(v, float):
        return str(v)
    return f"{v:.{decimals}f}".rstrip("0").rstrip(".")


class Markup:
    """Element writers whose float attributes are written to `decimals` places.

    Attribute names are keyword arguments with "_" for "-" and a trailing "_" dropped, so
    stroke_width and class_ work; None leaves an attribute out.
    """

    def __init__(self, decimals=1):
        self.decimals = decimals

    def attrs(self, attrs):
        return " ".join(f'{key.rstrip("_").replace("_", "-")}='
                        f'"{escape(num(value, self.decimals), _QUOTE)}"'
                        for key, value in attrs.items() if value is not None)

    def el(self, tag, children="", **attrs):
        """One element; children is a string or a list of strings."""
        if isinstance(children, (list, tuple)):
            children = "".join(children)
        head = f"<{tag} {self.attrs(attrs)}".rstrip()
        return f"{head}>{children}</{tag}>" if children else f"{head}/>"

    def group(self, children, **attrs):
        return self.el("g", children, **attrs)

    def circle(self, cx, cy, r, **attrs):
        return self.el("circle", cx=cx, cy=cy, r=r, **attrs)

    def ellipse(self, cx, cy, rx, ry, **attrs):
        return self.el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **attrs)

    def rect(self, x, y, w, h, r=0, **attrs):
        return self.el("rect", x=x, y=y, width=w, height=h, rx=r or None, **attrs)

    def path(self, d, **attrs):
        return self.el("path", d=d, **attrs)


PLAIN = Markup()
el, group, circle, ellipse, path = PLAIN.el, PLAIN.group, PLAIN.circle, PLAIN.ellipse, PLAIN.path


class Doc:
    """One picture: its definitions (gradients, clip paths, filters), then its body.

    A definition asked for twice is written once, so shapes of one colour share one gradient.
    Subclasses set how their picture set writes itself: `markup`, `stems` (the id prefix of
    each kind of definition), `first_id` (where id numbers start), `id_last` (the id after the
    other attributes), `stop_opacity` (written for stops that give none) and `declaration`
    (the XML declaration line).
    """

    markup = PLAIN
    stems = {"linearGradient": "lg", "radialGradient": "rg", "clipPath": "cp"}
    first_id = 1
    id_last = False
    stop_opacity = None
    declaration = True

    def __init__(self, width, height, view_box=None):
        self.width = width
        self.height = height
        self.view_box = view_box or (0, 0, width, height)
        self.body = []
        self._defs = {}  # the definition without its id -> (id, the definition as written)

    def define(self, tag, children, **attrs):
        """Returns the url() of the definition, adding it if it is new."""
        key = self.markup.el(tag, children, **attrs)
        if key not in self._defs:
            ident = f"{self.stems[tag]}{len(self._defs) + self.first_id}"
            attrs = {**attrs, "id": ident} if self.id_last else {"id": ident, **attrs}
            self._defs[key] = (ident, self.markup.el(tag, children, **attrs))
        return f"url(#{self._defs[key][0]})"

    def stops(self, stops):
        """Gradient stops from (offset, colour[, opacity]) tuples."""
        return [self.markup.el("stop", offset=stop[0], stop_color=stop[1],
                               stop_opacity=stop[2] if len(stop) > 2 else self.stop_opacity)
                for stop in stops]

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user_space=False):
        """A linear gradient paint, top to bottom unless told otherwise."""
        return self.define("linearGradient", self.stops(stops), x1=x1, y1=y1, x2=x2, y2=y2,
                           gradientUnits=_units(user_space))

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, user_space=False):
        return self.define("radialGradient", self.stops(stops), cx=cx, cy=cy, r=r,
                           gradientUnits=_units(user_space))

    def clip(self, shape):
        """A clip path from one element."""
        return self.define("clipPath", shape)

    def add(self, *parts):
        """Elements, or lists of them (nested as deep as you like), in drawing order."""
        for part in parts:
            if isinstance(part, (list, tuple)):
                self.add(*part)
            elif part:
                self.body.append(part)

    def svg(self):
        head = '<?xml version="1.0" encoding="UTF-8"?>\n' if self.declaration else ""
        box = " ".join(num(v) for v in self.view_box)
        defs = "".join(text for _, text in self._defs.values())
        return (f'{head}<svg xmlns="http://www.w3.org/2000/svg" width="{num(self.width)}" '
                f'height="{num(self.height)}" viewBox="{box}">\n'
                f"<defs>{defs}</defs>\n" + "\n".join(self.body) + "\n</svg>\n")

    def write(self, folder, name):
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(self.svg())


def _units(user_space):
    return "userSpaceOnUse" if user_space else None
