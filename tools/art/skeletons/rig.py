"""Skeletons for the runtime in engine/anim: pictures of their parts and the data file.

A character is drawn in one picture space (SVG units = canvas units, y down, its feet at the
origin). Each part is its own small picture, cropped to what it draws, and is pinned to a bone;
bones are placed at points of the same space. The Rig turns that into the skeleton file's local
positions (y up) and writes the parts as SVGs of one atlas folder.
"""

import json
import math
import os
import re
import runpy
import types
from contextlib import contextmanager

from kit import Icon

PAD = 2  # canvas units kept around a part's drawing, for the outline's soft edge


# ---- bounds of what a part draws ----

def _path_points(d):
    """Every end and control point of a path, absolute (arcs are not used by the kit)."""
    tokens = re.findall(r"[MmLlHhVvCcSsQqTtZz]|-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?", d)
    pts, x, y, sx, sy, cmd, i = [], 0.0, 0.0, 0.0, 0.0, "M", 0
    counts = {"M": 2, "L": 2, "T": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "Z": 0}
    while i < len(tokens):
        t = tokens[i]
        if t.isalpha():
            cmd = t
            i += 1
            if cmd in "Zz":
                x, y = sx, sy
                continue
        n = counts[cmd.upper()]
        args = [float(v) for v in tokens[i:i + n]]
        i += n
        rel = cmd.islower()
        up = cmd.upper()
        if up == "H":
            x = x + args[0] if rel else args[0]
            pts.append((x, y))
        elif up == "V":
            y = y + args[0] if rel else args[0]
            pts.append((x, y))
        else:
            for k in range(0, n, 2):
                px, py = args[k], args[k + 1]
                if rel:
                    px, py = px + x, py + y
                pts.append((px, py))
            x, y = pts[-1]
        if up == "M":
            sx, sy = x, y
            cmd = "l" if rel else "L"  # further pairs after a move are lines
    return pts


def _rotate_about(points, angle, cx, cy):
    a = math.radians(angle)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (px - cx) * c - (py - cy) * s, cy + (px - cx) * s + (py - cy) * c)
            for px, py in points]


def _shape_points(tag, g):
    if tag == "circle":
        cx, cy, r = g["cx"], g["cy"], g["r"]
        return [(cx - r, cy - r), (cx + r, cy + r)], (cx, cy, r, r)
    if tag == "ellipse":
        return [(g["cx"] - g["rx"], g["cy"] - g["ry"]), (g["cx"] + g["rx"], g["cy"] + g["ry"])], \
            (g["cx"], g["cy"], g["rx"], g["ry"])
    if tag == "rect":
        return [(g["x"], g["y"]), (g["x"] + g["width"], g["y"] + g["height"])], None
    if tag == "path":
        return _path_points(g["d"]), None
    raise ValueError(tag)


class Part(Icon):
    """One picture of a skeleton: drawn with the icons' house style, cropped to its drawing."""

    def __init__(self, name):
        super().__init__(name)
        self.box = None  # (x0, y0, x1, y1) in picture space
        self._maps = [(1.0, 0.0, 0.0)]  # (scale, dx, dy) of the groups open now

    @contextmanager
    def mapped(self, scale, dx, dy):
        """Draw in a space scaled by `scale` about the origin, then moved by (dx, dy): the
        portraits' 160-unit space onto a body, say."""
        k0, x0, y0 = self._maps[-1]
        self._maps.append((k0 * scale, x0 + k0 * dx, y0 + k0 * dy))
        self.begin(transform=f"matrix({scale:g} 0 0 {scale:g} {dx:g} {dy:g})")
        try:
            yield
        finally:
            self.end()
            self._maps.pop()

    def _emit(self, geom, **attrs):
        tag, g = geom
        points, ellipse = _shape_points(tag, g)
        rot = attrs.get("transform")
        if rot:
            m = re.match(r"rotate\(([-\d.e]+) ([-\d.e]+) ([-\d.e]+)\)", str(rot))
            angle, cx, cy = (float(v) for v in m.groups())
            if ellipse:  # the box of a turned ellipse, not of its turned box
                ex, ey, rx, ry = ellipse
                ex, ey = _rotate_about([(ex, ey)], angle, cx, cy)[0]
                a = math.radians(angle)
                hw = math.hypot(rx * math.cos(a), ry * math.sin(a))
                hh = math.hypot(rx * math.sin(a), ry * math.cos(a))
                points = [(ex - hw, ey - hh), (ex + hw, ey + hh)]
            else:
                points = _rotate_about(points, angle, cx, cy)
        edge = 0
        if attrs.get("stroke") and attrs.get("stroke") != "none":
            edge = float(attrs.get("stroke_width", 1)) / 2
        k, dx, dy = self._maps[-1]
        for px, py in points:
            x, y = dx + k * px, dy + k * py
            e = edge * k
            self._grow(x - e, y - e, x + e, y + e)
        super()._emit(geom, **attrs)

    def _grow(self, x0, y0, x1, y1):
        if self.box is None:
            self.box = (x0, y0, x1, y1)
        else:
            b = self.box
            self.box = (min(b[0], x0), min(b[1], y0), max(b[2], x1), max(b[3], y1))

    def crop(self):
        x0, y0, x1, y1 = self.box
        x0, y0 = math.floor(x0 - PAD), math.floor(y0 - PAD)
        x1, y1 = math.ceil(x1 + PAD), math.ceil(y1 + PAD)
        self.width, self.height = x1 - x0, y1 - y0
        self.view_box = (x0, y0, self.width, self.height)
        return ((x0 + x1) / 2, (y0 + y1) / 2)


# ---- the skeleton ----

def _r(v, places=2):
    v = round(float(v), places)
    return 0 if v == 0 else (int(v) if v == int(v) else v)


class Rig:
    """Bones placed at picture-space points, slots in drawing order, parts and animations."""

    def __init__(self, name, atlas=None):
        self.name = name
        self.atlas = atlas or f"Images/Skeletons/{name}"
        self.bones = []  # (name, parent, (x, y) in picture space)
        self.where = {}
        self.slots = []  # dicts in the file's shape
        self.parts = []
        self.animations = {}

    def ground(self):
        """The bones every character stands on: the root at its feet, its shadow, and "hop",
        which carries everything that leaves the ground."""
        self.bone("root", None, (0, 0))
        self.bone("shadow", "root", (0, -2))
        self.bone("hop", "root", (0, 0))

    def bone(self, name, parent, at):
        assert name not in self.where, name
        assert parent is None or parent in self.where, parent
        self.bones.append((name, parent, at))
        self.where[name] = at
        return name

    def slot(self, name, bone, parts, shown=None, colour=None, shared=None):
        """A slot on `bone` drawing one of `parts` (Part objects), or one of the pictures other
        atlases hold (`shared`: name -> resource path), centred on the bone. `shown` names the
        setup pose's picture (default the first; "" for none)."""
        bx, by = self.where[bone]
        attachments = {}
        for part in parts:
            cx, cy = part.crop()
            attachments[part.name] = {"position": [_r(cx - bx), _r(by - cy)]}
            self.parts.append(part)
        for picture, path in (shared or {}).items():
            attachments[picture] = {"sprite": path}
        return self._add_slot(name, bone, attachments, shown, colour)

    def mirror(self, name, bone, source):
        """A slot drawing the pictures of slot `source` mirrored across the body's middle, on a
        bone placed as the mirror image of the source's (the right arm of the left one)."""
        src = next(s for s in self.slots if s["name"] == source)
        attachments = {}
        for picture, a in src["attachments"].items():
            x, y = a["position"]
            attachments[picture + "Mirrored"] = {"position": [_r(-x), y], "scale": [-1, 1],
                                                 "sprite": f"{self.atlas}/{picture}"}
        shown = src.get("attachment")
        return self._add_slot(name, bone, attachments, shown + "Mirrored" if shown else "",
                              src.get("color"))

    def _add_slot(self, name, bone, attachments, shown, colour):
        slot = {"name": name, "bone": bone}
        if colour:
            slot["color"] = colour
        if shown is None and attachments:
            shown = next(iter(attachments))
        if shown:
            slot["attachment"] = shown
        slot["attachments"] = attachments
        self.slots.append(slot)
        return name

    def extent(self):
        """The box (x0, y0, x1, y1) of every part in its setup place, in picture space."""
        boxes = [p.box for p in self.parts if p.name != "Shadow"]
        return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes),
                max(b[3] for b in boxes))

    def add(self, animation):
        self.animations[animation.name] = animation

    def data(self):
        bones = []
        for name, parent, (x, y) in self.bones:
            b = {"name": name}
            if parent:
                px, py = self.where[parent]
                b["parent"] = parent
                b["position"] = [_r(x - px), _r(py - y)]
            bones.append(b)
        return {"atlas": self.atlas, "bones": bones, "slots": self.slots,
                "animations": {n: a.data() for n, a in sorted(self.animations.items())}}

    def write(self, assets):
        folder = os.path.join(assets, "svg", *self.atlas.split("/"))
        os.makedirs(folder, exist_ok=True)
        for old in os.listdir(folder):
            if old.endswith(".svg"):
                os.remove(os.path.join(folder, old))
        for part in self.parts:
            part.write(folder, part.name)
        os.makedirs(os.path.join(assets, "Skeletons"), exist_ok=True)
        with open(os.path.join(assets, "Skeletons", self.name + ".json"), "w",
                  encoding="utf-8") as f:
            f.write(dump(self.data()) + "\n")


def dump(data):
    """JSON in the one style of every data file of the game (tools/format_json.py)."""
    return _formatter().formatted(json.dumps(data, ensure_ascii=False)).rstrip("\n")


def _formatter():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "format_json.py")
    return types.SimpleNamespace(**runpy.run_path(path))
