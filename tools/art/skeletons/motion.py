"""Writing animations: keys per bone and slot, in seconds, with the eases the motion wants.

Values are the file's: a rotation in degrees anticlockwise added to the bone's, a translation
in canvas units (y up) added to its position, a scale multiplying it. Times are multiplied by
the animation's `pace`, so a slow animal plays the same gestures at its own speed.
"""

from rig import _r

# Cubic Bézier handles over a key's span (the curve leads to the next key).
SOFT = [0.42, 0, 0.58, 1]  # eases in and out: the default for gentle motion
OUT = [0.2, 0.7, 0.4, 1]  # quick start, slow settle (rising into a hop)
IN = [0.55, 0, 0.85, 0.45]  # slow start, quick end (falling back down)
BACK = [0.3, 1.5, 0.6, 1]  # overshoots and settles: pops, springy arrivals
LINEAR = None
STEP = "stepped"


class Animation:
    def __init__(self, name, duration, pace=1.0):
        self.name = name
        self.pace = pace
        self.duration = duration * pace
        self.bones = {}
        self.slots = {}

    def _keys(self, table, owner, kind, keys, make):
        out = table.setdefault(owner, {}).setdefault(kind, [])
        for key in keys:
            *values, curve = key if len(key) == make.arity + 2 else (*key, SOFT)
            t, *values = values
            k = {"time": _r(t * self.pace, 3)}
            k.update(make(*values))
            if curve is not None:
                k["curve"] = curve
            out.append(k)
        out.sort(key=lambda k: k["time"])
        self._check(out)
        return self

    def _check(self, keys):
        assert keys[-1]["time"] <= self.duration + 1e-6, (self.name, keys[-1])

    def rotate(self, bone, *keys):
        """(time, angle[, curve]) ..."""
        return self._keys(self.bones, bone, "rotate", keys, _angle)

    def move(self, bone, *keys):
        """(time, x, y[, curve]) ..."""
        return self._keys(self.bones, bone, "translate", keys, _xy)

    def scale(self, bone, *keys):
        """(time, sx, sy[, curve]) ..."""
        return self._keys(self.bones, bone, "scale", keys, _xy)

    def colour(self, slot, *keys):
        """(time, "#rrggbbaa"[, curve]) ..."""
        return self._keys(self.slots, slot, "color", keys, _colour)

    def show(self, slot, *keys):
        """(time, picture name or None) ...: which picture the slot shows from then on."""
        out = self.slots.setdefault(slot, {}).setdefault("attachment", [])
        for t, name in keys:
            out.append({"time": _r(t * self.pace, 3), "name": name})
        out.sort(key=lambda k: k["time"])
        self._check(out)
        return self

    def data(self):
        d = {"duration": _r(self.duration, 3)}
        if self.bones:
            d["bones"] = self.bones
        if self.slots:
            d["slots"] = self.slots
        return d


def _angle(a):
    return {"angle": _r(a)}


def _xy(x, y):
    return {"x": _r(x), "y": _r(y)}


def _colour(c):
    return {"color": c}


_angle.arity = 1
_xy.arity = 2
_colour.arity = 1


def alpha(a, rgb="ffffff"):
    """A white tint with opacity a (0..1): fades a slot in or out."""
    return f"#{rgb}{round(a * 255):02x}"
