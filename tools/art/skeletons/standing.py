"""The eighteen animals share one standing rig: a round body on little feet, a big head wearing
the face of the animal's portrait, arms, ears and a tail. Each animal brings its own parts and a
feel (how fast, how bouncy, how it rocks or flaps), and the five animations below play that
feel, so all of them move as one family while each stays in character.

Picture space: canvas units, y down, the feet on y = 0. The portrait's 160-unit face is laid
onto the head at FACE_SCALE, its centre (80, 84) landing on HEAD.
"""

from dataclasses import dataclass, field
from typing import Callable, Optional

from animals import eyes as portrait_eyes
from common.paths import smooth
from effects import FX
from kit import INK, E, P, darker, outline_of
from motion import BACK, IN, OUT, SOFT, STEP, Animation, alpha
from rig import Part, Rig

FACE_SCALE = 1.15
HEAD = (0, -122)
NECK = (0, -80)
HIP = (0, -8)


def face_point(px, py, head=HEAD):
    """A point of the portrait's space on the body's head."""
    return (head[0] + FACE_SCALE * (px - 80), head[1] + FACE_SCALE * (py - 84))


@dataclass
class Feel:
    pace: float = 1.0  # times every gesture takes (1.6: a slow animal)
    hop: float = 1.0  # height of hops
    squash: float = 1.0  # how much the body squashes and stretches
    sway: float = 1.0  # head sway while idle
    ear: float = 1.0  # how far the ears swing
    tail: float = 1.0  # how far the tail wags
    arm: float = 1.0  # how far the arms swing
    waddle: float = 0.0  # side-to-side rocking, in degrees (the penguin)
    flutter: float = 0.0  # wings that never stop beating (the bat), in degrees
    # The idle fidget: look, wave, wiggle, flap, doze, sway, boing, lift, or a function of
    # (kind, feel) for an animal's own.
    other1: object = "look"


@dataclass
class Kind:
    name: str
    palette: dict
    fur: str  # the body's colour
    head: Callable  # head(part, palette) in portrait space
    eyes: dict  # the portrait's eyes(): y, spread, size, cx, iris
    mouth: Callable  # mouth(part, palette, open) in portrait space
    belly: Optional[str] = None
    ear: Optional[Callable] = None  # ear(part, palette, side) in portrait space, side -1 = left
    ear_pivot: tuple = (64, 56)  # the left ear's root, portrait space
    arms: str = "paw"  # paw, wing, flipper, batwing
    arm_colour: Optional[str] = None
    arms_behind: bool = False
    feet: str = "paw"  # paw, web, hoof
    foot_colour: Optional[str] = None
    legs: float = 0  # length of visible legs under the body (the flamingo)
    tail: Optional[Callable] = None  # tail(part, palette) in picture space, around tail_at
    tail_at: tuple = (30, -30)
    body: Optional[Callable] = None  # body(part, kind) instead of the round body
    width: float = 1.0
    extras: list = field(default_factory=list)  # (slot, pivot, draw(part, palette), front)
    feel: Feel = field(default_factory=Feel)


# ---- parts ----

def body_part(kind):
    p = Part("Body")
    (kind.body or body_part_default)(p, kind)
    return p


def body_part_default(p, kind):
    """The round body: a soft pear, wider at the bottom, with its belly patch."""
    w, top = kind.width, -86 - kind.legs
    base = -4 - kind.legs
    pts = [(0, top), (27 * w, top + 6), (41 * w, top + 34), (38 * w, base - 14), (24 * w, base - 2),
           (0, base), (-24 * w, base - 2), (-38 * w, base - 14), (-41 * w, top + 34),
           (-27 * w, top + 6)]
    p.draw(P(smooth(pts)), kind.fur)
    if kind.belly:
        p.flat(E(0, (top + base) / 2 + 8, 25 * w, 26), kind.belly)
    p.shine(-20 * w, top + 22, 8, 5, -30, 0.3)


def arm_part(kind, name="ArmL"):
    """The left arm, hanging from its shoulder at the origin of `shoulder()`."""
    p = Part(name)
    x, y = shoulder(kind)
    c = kind.arm_colour or kind.fur
    if kind.arms == "paw":
        p.draw(E(x - 5, y + 15, 9.5, 16), c, transform=f"rotate(18 {x - 5} {y + 15})")
    elif kind.arms == "flipper":
        p.draw(P(f"M{x + 2},{y - 2} C{x - 14},{y + 4} {x - 22},{y + 22} {x - 18},{y + 36} "
                 f"C{x - 10},{y + 34} {x - 2},{y + 18} {x + 6},{y + 8} Z"), c)
    elif kind.arms == "wing":
        p.draw(P(f"M{x + 4},{y - 4} C{x - 18},{y - 2} {x - 26},{y + 22} {x - 16},{y + 44} "
                 f"C{x - 12},{y + 36} {x - 6},{y + 38} {x - 4},{y + 30} C{x},{y + 34} {x + 4},{y + 30} "
                 f"{x + 6},{y + 22} Z"), c)
        p.stroke(f"M{x - 4},{y + 8} C{x - 12},{y + 16} {x - 14},{y + 26} {x - 12},{y + 34}",
                 darker(c, 0.2), 2, 0.6)
    elif kind.arms == "batwing":
        d = (f"M{x + 6},{y} C{x - 20},{y - 18} {x - 52},{y - 26} {x - 74},{y - 14} "
             f"C{x - 70},{y - 2} {x - 72},{y + 10} {x - 66},{y + 20} C{x - 58},{y + 12} {x - 50},{y + 16} "
             f"{x - 46},{y + 28} C{x - 38},{y + 20} {x - 26},{y + 22} {x - 20},{y + 32} "
             f"C{x - 10},{y + 20} {x},{y + 16} {x + 6},{y + 12} Z")
        p.draw(P(d), c)
        for dx, dy in ((-66, 20), (-46, 28), (-20, 32)):
            p.stroke(f"M{x},{y + 2} L{x + dx * 0.9},{y + dy * 0.8}", darker(c, 0.25), 2, 0.5)
    return p


def foot_part(kind, name="FootL"):
    p = Part(name)
    c = kind.foot_colour or darker(kind.fur, 0.05)
    x = -17 * kind.width
    if kind.legs:
        p.stroke(f"M{x + 4},{-kind.legs - 6} C{x + 2},{-kind.legs * 0.5} {x + 6},{-12} {x + 2},-6",
                 outline_of(c), 7)
        p.stroke(f"M{x + 4},{-kind.legs - 6} C{x + 2},{-kind.legs * 0.5} {x + 6},{-12} {x + 2},-6", c, 4)
    if kind.feet == "web":
        p.draw(P(f"M{x - 12},-1 C{x - 12},-10 {x - 4},-14 {x + 2},-14 C{x + 8},-14 {x + 14},-8 {x + 14},-1 "
                 f"C{x + 8},-4 {x + 6},0 {x + 1},-3 C{x - 4},0 {x - 6},-4 {x - 12},-1 Z"), c, width=3)
    elif kind.feet == "hoof":
        p.draw(E(x, -8, 12, 9), c)
        p.stroke(f"M{x},-14 L{x},-2", darker(c, 0.3), 2, 0.6)
    else:
        p.draw(E(x, -8, 14, 9), c)
        for dx in (-4.5, 4.5):
            p.stroke(f"M{x + dx},-4 l0,-4", darker(c, 0.25), 1.8, 0.55)
    return p


def shoulder(kind):
    return (-30 * kind.width, -70 - kind.legs)


def head_part(kind):
    p = Part("Head")
    with face(p, kind):
        kind.head(p, kind.palette)
    return p


def face(p, kind):
    """Draw in the portrait's space, laid onto the head (raised by the legs, if any)."""
    x0, y0 = face_point(0, 0)
    return p.mapped(FACE_SCALE, x0, y0 - kind.legs)


def ear_part(kind, side, name):
    p = Part(name)
    with face(p, kind):
        kind.ear(p, kind.palette, side)
    return p


def eye_parts(kind):
    e = dict(kind.eyes)
    y, spread, size, cx = e.get("y", 84), e.get("spread", 17), e.get("size", 9), e.get("cx", 80)
    open_ = Part("Eyes")
    with face(open_, kind):
        portrait_eyes(open_, y, spread, size, cx, e.get("iris"))
    shut, happy = Part("EyesShut"), Part("EyesHappy")
    for x in (cx - spread, cx + spread):
        w = size * 0.95
        with face(shut, kind):
            shut.stroke(f"M{x - w},{y - 1} Q{x},{y + size * 0.75} {x + w},{y - 1}", INK, 3.2)
        with face(happy, kind):
            happy.stroke(f"M{x - w},{y + 3} Q{x},{y - size * 1.1} {x + w},{y + 3}", INK, 3.4)
    return [open_, shut, happy]


def mouth_parts(kind):
    parts = []
    for name, is_open in (("Mouth", False), ("MouthOpen", True)):
        p = Part(name)
        with face(p, kind):
            kind.mouth(p, kind.palette, is_open)
        parts.append(p)
    return parts


def open_smile(p, x, y, w=6):
    """A small open laughing mouth with a tongue: the happy and surprised faces."""
    d = f"M{x - w},{y} Q{x},{y - 1.5} {x + w},{y} Q{x + w * 0.8},{y + w * 1.5} {x},{y + w * 1.6} " \
        f"Q{x - w * 0.8},{y + w * 1.5} {x - w},{y} Z"
    p.draw(P(d), "#8a3a5c", grad=False, width=2, stroke=INK)
    p.flat(E(x, y + w * 1.05, w * 0.55, w * 0.38), "#ff8fa8")


def shadow_part(kind):
    p = Part("Shadow")
    p.flat(E(0, -2, 40 * kind.width + 6, 8), "#170f38", 0.35)
    return p


# ---- the rig ----

def build(kind):
    rig = Rig(kind.name)
    rig.ground()
    sx, sy = shoulder(kind)
    fx = -17 * kind.width
    rig.bone("foot_l", "hop", (fx, -kind.legs - 4 if kind.legs else -6))
    rig.bone("foot_r", "hop", (-fx, -kind.legs - 4 if kind.legs else -6))
    rig.bone("body", "hop", (HIP[0], HIP[1] - kind.legs))
    rig.bone("tail", "body", (kind.tail_at[0], kind.tail_at[1] - kind.legs))
    rig.bone("arm_l", "body", (sx, sy))
    rig.bone("arm_r", "body", (-sx, sy))
    neck = (NECK[0], NECK[1] - kind.legs)
    head = (HEAD[0], HEAD[1] - kind.legs)
    rig.bone("head", "body", neck)
    if kind.ear:
        ex, ey = face_point(*kind.ear_pivot, head)
        rig.bone("ear_l", "head", (ex, ey))
        rig.bone("ear_r", "head", (-ex, ey))
    for slot, pivot, _draw, _front in kind.extras:
        rig.bone(slot, "head", (pivot[0], pivot[1] - kind.legs))
    rig.bone("fx_l", "root", (-58, -176 - kind.legs))
    rig.bone("fx_r", "root", (58, -186 - kind.legs))

    rig.slot("shadow", "shadow", [shadow_part(kind)])
    if kind.tail:
        tail = Part("Tail")
        kind.tail(tail, kind.palette)
        rig.slot("tail", "tail", [tail])
    arms = lambda: (rig.slot("arm_l", "arm_l", [arm_part(kind)]),
                    rig.mirror("arm_r", "arm_r", "arm_l"))
    if kind.arms_behind:
        arms()
    rig.slot("body", "body", [body_part(kind)])
    rig.slot("foot_l", "foot_l", [foot_part(kind)])
    rig.mirror("foot_r", "foot_r", "foot_l")
    if not kind.arms_behind:
        arms()
    if kind.ear:
        rig.slot("ear_l", "ear_l", [ear_part(kind, -1, "EarL")])
        rig.mirror("ear_r", "ear_r", "ear_l")
    for slot, _pivot, draw, front in kind.extras:
        if not front:
            rig.slot(slot, slot, [extra_part(kind, slot, draw)])
    rig.slot("head", "head", [head_part(kind)])
    rig.slot("eyes", "head", eye_parts(kind))
    rig.slot("mouth", "head", mouth_parts(kind))
    for slot, _pivot, draw, front in kind.extras:
        if front:
            rig.slot(slot, slot, [extra_part(kind, slot, draw)])
    for side in ("fx_l", "fx_r"):
        rig.slot(side, side, [], shown="", shared=FX)

    f = kind.feel
    for make in (wait, grow, other1, other2, happy):
        rig.add(make(kind, f))
    return rig


def extra_part(kind, slot, draw):
    p = Part(slot[0].upper() + slot[1:])
    with face(p, kind):
        draw(p, kind.palette)
    return p


# ---- motion ----
#
# Arms and ears come in pairs: `out` angles open both outwards (the left one turns clockwise).

def pair(a, bone, *keys):
    """Mirrored rotations for bone_l / bone_r: keys (t, outward angle[, curve])."""
    a.rotate(bone + "_l", *[(k[0], -k[1], *k[2:]) for k in keys])
    a.rotate(bone + "_r", *keys)


def blink(a, t, shut=0.12, back="Eyes"):
    a.show("eyes", (0, back), (t, "EyesShut"), (t + shut, back))


def hop(a, t0, t1, h, squash=1.0):
    """A hop from t0 to t1, `h` high, with its squash before and after and the shadow shrinking."""
    tm = (t0 + t1) / 2
    s = 0.1 * squash
    a.move("hop", (t0, 0, 0, OUT), (tm, 0, h, IN), (t1, 0, 0))
    a.scale("shadow", (t0, 1, 1), (tm, 1 - min(h, 40) / 80, 1 - min(h, 40) / 80), (t1, 1, 1))
    a.scale("body", (t0 - 0.14, 1, 1), (t0, 1 + s, 1 - s, OUT), (t0 + 0.1, 1 - s * 0.6, 1 + s * 0.8),
            (t1 - 0.04, 1 - s * 0.3, 1 + s * 0.3, IN), (t1 + 0.06, 1 + s * 0.9, 1 - s * 0.9),
            (t1 + 0.22, 1, 1, BACK))


def sparkle(a, slot, t, rise=26, picture="Sparkle", life=0.8):
    a.show(slot, (0, None), (t, picture), (t + life, None))
    a.colour(slot, (t, alpha(0)), (t + life * 0.25, alpha(1)), (t + life, alpha(0)))
    a.move(slot, (t, 0, 0, OUT), (t + life, 0, rise))
    a.scale(slot, (t, 0.4, 0.4, BACK), (t + life * 0.35, 1, 1), (t + life, 0.8, 0.8))


def flutter(a, f, length):
    """Wings beating through a whole animation, ending where they began."""
    beat = 0.32
    n = max(1, round(length / beat))
    step = length / n
    keys = []
    for i in range(n):
        keys += [(i * step, 0), (i * step + step / 2, f.flutter)]
    keys.append((length, 0))
    pair(a, "arm", *keys)


def wait(kind, f):
    a = Animation("wait", 2.5, f.pace)
    sq = 0.02 * f.squash
    a.scale("body", (0, 1, 1), (1.25, 1 - sq * 0.6, 1 + sq), (2.5, 1, 1))
    a.rotate("head", (0, 0), (0.7, 2.5 * f.sway), (1.9, -2 * f.sway), (2.5, 0))
    a.move("head", (0, 0, 0), (1.25, 0, 1.2), (2.5, 0, 0))
    if kind.ear:
        pair(a, "ear", (0, 0), (0.9, 5 * f.ear), (1.7, -2 * f.ear), (2.5, 0))
    if kind.tail:
        a.rotate("tail", (0, 0), (1.25, 9 * f.tail), (2.5, 0))
    if f.flutter:
        flutter(a, f, 2.5)
    else:
        pair(a, "arm", (0, 0), (1.25, 3 * f.arm), (2.5, 0))
    if f.waddle:
        w = f.waddle
        a.rotate("body", (0, 0), (0.62, w), (1.25, 0), (1.88, -w), (2.5, 0))
        a.move("foot_l", (0, 0, 0), (0.62, 0, 0), (1.56, 0, 5), (2.5, 0, 0))
        a.move("foot_r", (0, 0, 0), (0.31, 0, 5), (1.25, 0, 0), (2.5, 0, 0))
    blink(a, 1.95)
    return a


def grow(kind, f):
    """Cheering the plant on: a wind-up, a big hop with both arms up, then a happy shimmy."""
    a = Animation("grow", 1.9, f.pace)
    hop(a, 0.28, 0.72, 28 * f.hop, f.squash)
    a.move("body", (0, 0, 0), (0.28, 0, -2), (0.72, 0, 0))
    pair(a, "arm", (0, 0), (0.22, -12 * f.arm), (0.42, 125 * min(f.arm, 1.1), OUT), (0.95, 105),
         (1.15, 125), (1.35, 105), (1.7, 0))
    a.rotate("body", (0.72, 0), (0.95, 5), (1.15, -5), (1.35, 5), (1.55, 0))
    a.rotate("head", (0, 0), (0.28, -4), (0.5, 6), (1.0, -4), (1.4, 3), (1.9, 0))
    if kind.ear:
        pair(a, "ear", (0, 0), (0.3, -6 * f.ear), (0.5, 14 * f.ear, BACK), (0.75, -8 * f.ear),
             (1.1, 4 * f.ear), (1.9, 0))
    if kind.tail:
        a.rotate("tail", (0, 0), (0.4, 18 * f.tail), (0.8, -12 * f.tail), (1.2, 12 * f.tail),
                 (1.9, 0))
    a.show("eyes", (0, "Eyes"), (0.3, "EyesHappy"), (1.55, "Eyes"))
    a.show("mouth", (0, "Mouth"), (0.34, "MouthOpen"), (1.45, "Mouth"))
    sparkle(a, "fx_l", 0.45)
    sparkle(a, "fx_r", 0.7)
    return a


def other1(kind, f):
    if callable(f.other1):
        return f.other1(kind, f)
    moves = {"look": look, "wave": wave, "wiggle": wiggle, "flap": flap, "doze": doze,
             "sway": sway, "boing": boing, "lift": lift_leg}
    return moves[f.other1](kind, f)


def look(kind, f):
    """Looks one way, then the other, curious, with a blink in between."""
    a = Animation("other1", 2.3, f.pace)
    a.rotate("head", (0, 0), (0.35, 11 * f.sway, BACK), (0.95, 9), (1.3, -11 * f.sway, BACK),
             (1.9, -9), (2.3, 0))
    a.move("head", (0, 0, 0), (0.35, -5, 1), (0.95, -4, 1), (1.3, 5, 1), (1.9, 4, 1), (2.3, 0, 0))
    a.rotate("body", (0, 0), (0.35, 3), (1.3, -3), (2.3, 0))
    if kind.ear:
        a.rotate("ear_l", (0, 0), (0.45, 10 * f.ear, BACK), (0.7, 0), (2.3, 0))
        a.rotate("ear_r", (0, 0), (1.4, -10 * f.ear, BACK), (1.65, 0), (2.3, 0))
    if kind.tail:
        a.rotate("tail", (0, 0), (0.6, 14 * f.tail), (1.2, -6 * f.tail), (1.8, 10 * f.tail), (2.3, 0))
    blink(a, 1.12, 0.1)
    return a


def wave(kind, f):
    """A friendly wave with the right arm."""
    a = Animation("other1", 2.2, f.pace)
    a.rotate("arm_r", (0, 0), (0.3, 135, BACK), (0.55, 105), (0.8, 135), (1.05, 105), (1.3, 135),
             (1.55, 110), (2.0, 0))
    a.rotate("body", (0, 0), (0.3, 4), (1.6, 4), (2.2, 0))
    a.rotate("head", (0, 0), (0.3, -7 * f.sway), (1.6, -7 * f.sway), (2.2, 0))
    a.show("eyes", (0, "Eyes"), (0.3, "EyesHappy"), (1.7, "Eyes"))
    a.show("mouth", (0, "Mouth"), (0.3, "MouthOpen"), (1.7, "Mouth"))
    if kind.tail:
        a.rotate("tail", (0, 0), (0.5, 14 * f.tail), (1.0, -10 * f.tail), (1.5, 12 * f.tail), (2.2, 0))
    return a


def wiggle(kind, f):
    """Ears and tail all a-twitch: the quick one."""
    a = Animation("other1", 1.8, f.pace)
    if kind.ear:
        pair(a, "ear", (0, 0), (0.12, 16 * f.ear), (0.24, -6 * f.ear), (0.36, 16 * f.ear),
             (0.48, -6 * f.ear), (0.8, 0), (1.0, 12 * f.ear), (1.25, 0))
    if kind.tail:
        a.rotate("tail", (0, 0), (0.15, 24 * f.tail), (0.3, -10 * f.tail), (0.45, 24 * f.tail),
                 (0.6, -10 * f.tail), (0.9, 0), (1.8, 0))
    a.scale("tail", (0, 1, 1), (0.3, 1.15, 1.15, BACK), (1.1, 1, 1))
    a.rotate("head", (0, 0), (0.3, 6), (1.0, 6), (1.5, 0))
    hop(a, 1.0, 1.35, 10 * f.hop, f.squash * 0.6)
    blink(a, 0.6, 0.1)
    return a


def flap(kind, f):
    """Both wings (or flippers) flap and clap."""
    a = Animation("other1", 1.9, f.pace)
    keys = [(0, 0)]
    for i in range(5):
        keys += [(0.2 + i * 0.26, 120 * min(f.arm, 1)), (0.33 + i * 0.26, 40)]
    keys.append((1.9, 0))
    pair(a, "arm", *keys)
    hop(a, 0.3, 0.75, 12 * f.hop, f.squash * 0.8)
    a.show("eyes", (0, "Eyes"), (0.25, "EyesHappy"), (1.5, "Eyes"))
    a.show("mouth", (0, "Mouth"), (0.25, "MouthOpen"), (1.5, "Mouth"))
    a.rotate("head", (0, 0), (0.4, 5), (1.0, -5), (1.6, 0), (1.9, 0))
    return a


def doze(kind, f):
    """Drifts off, nods, and wakes with a start."""
    a = Animation("other1", 2.6, f.pace)
    a.show("eyes", (0, "Eyes"), (0.2, "EyesShut"), (1.9, "Eyes"), (2.15, "EyesShut"),
           (2.25, "Eyes"))
    a.rotate("head", (0, 0), (0.7, -8), (1.2, -13), (1.6, -15), (1.9, 4, BACK), (2.3, 0))
    a.move("head", (0, 0, 0), (1.6, 0, -4), (1.9, 0, 2), (2.3, 0, 0))
    a.scale("body", (0, 1, 1), (1.6, 1.03, 0.96), (1.9, 0.97, 1.05, BACK), (2.3, 1, 1))
    if kind.ear:
        pair(a, "ear", (0, 0), (1.5, 12 * f.ear), (1.9, -8 * f.ear, BACK), (2.4, 0))
    return a


def sway(kind, f):
    """Rocks from side to side, humming."""
    a = Animation("other1", 2.4, f.pace)
    a.rotate("body", (0, 0), (0.6, 7), (1.2, 0), (1.8, -7), (2.4, 0))
    a.rotate("head", (0, 0), (0.6, 5), (1.2, 0), (1.8, -5), (2.4, 0))
    pair(a, "arm", (0, 0), (0.6, 20), (1.2, 0), (1.8, 20), (2.4, 0))
    a.move("foot_l", (0, 0, 0), (1.5, 0, 0), (1.8, 0, 5), (2.1, 0, 0))
    a.move("foot_r", (0, 0, 0), (0.3, 0, 0), (0.6, 0, 5), (0.9, 0, 0), (2.4, 0, 0))
    a.show("eyes", (0, "Eyes"), (0.3, "EyesHappy"), (2.1, "Eyes"))
    return a


def boing(kind, f):
    """Three springy little bounces, the body wobbling like a jelly."""
    a = Animation("other1", 1.9, f.pace)
    hops = [(0, 0, 0)]
    for i, h in enumerate((14, 10, 6)):
        t = 0.2 + i * 0.45
        hops += [(t, 0, 0, OUT), (t + 0.2, 0, h * f.hop, IN), (t + 0.4, 0, 0)]
    a.move("hop", *hops)
    scales = [(0, 1, 1)]
    for i in range(3):
        t = 0.2 + i * 0.45
        scales += [(t, 1.1, 0.9, OUT), (t + 0.12, 0.94, 1.08), (t + 0.4, 1.08, 0.92)]
    scales.append((1.9, 1, 1, BACK))
    a.scale("body", *scales)
    a.show("eyes", (0, "Eyes"), (0.2, "EyesHappy"), (1.6, "Eyes"))
    if kind.ear:
        pair(a, "ear", (0, 0), (0.4, 10 * f.ear), (0.65, -6 * f.ear), (0.85, 10 * f.ear),
             (1.1, -6 * f.ear), (1.6, 0))
    return a


def lift_leg(kind, f):
    """Stands on one leg, balancing, then puts it down (the flamingo)."""
    a = Animation("other1", 2.6, f.pace)
    a.move("foot_r", (0, 0, 0), (0.4, 4, 16, BACK), (2.0, 4, 16), (2.4, 0, 0))
    a.rotate("foot_r", (0, 0), (0.4, 28), (2.0, 28), (2.4, 0))
    a.rotate("body", (0, 0), (0.4, -5), (0.9, -2), (1.4, -6), (1.9, -3), (2.4, 0))
    pair(a, "arm", (0, 0), (0.5, 50), (0.9, 30), (1.3, 55), (1.8, 30), (2.4, 0))
    a.rotate("head", (0, 0), (0.6, 6), (1.5, -4), (2.4, 0))
    blink(a, 1.5, 0.1)
    return a


def other2(kind, f):
    """Tapped: a startled squeak of a jump, a giggle, and a heart."""
    a = Animation("other2", 1.4, f.pace)
    a.scale("body", (0, 1, 1), (0.07, 1.14, 0.84, OUT), (0.2, 0.9, 1.12), (0.42, 1.08, 0.92),
            (0.6, 1, 1, BACK), (1.4, 1, 1))
    a.move("hop", (0, 0, 0), (0.07, 0, 0, OUT), (0.22, 0, 20 * f.hop, IN), (0.42, 0, 0),
           (1.4, 0, 0))
    a.scale("shadow", (0, 1, 1), (0.22, 0.8, 0.8), (0.42, 1, 1))
    pair(a, "arm", (0, 0), (0.1, 100 * min(f.arm, 1.2), OUT), (0.45, 60), (0.7, 20), (1.2, 0))
    a.rotate("body", (0.45, 0), (0.6, 6), (0.75, -6), (0.9, 5), (1.05, -4), (1.25, 0))
    a.rotate("head", (0, 0), (0.1, 8, OUT), (0.45, -6), (0.8, 4), (1.3, 0))
    if kind.ear:
        pair(a, "ear", (0, 0), (0.08, 24 * f.ear, OUT), (0.35, -10 * f.ear), (0.6, 8 * f.ear),
             (1.0, 0))
    if kind.tail:
        a.rotate("tail", (0, 0), (0.1, 28 * f.tail, OUT), (0.5, -12 * f.tail), (0.9, 8 * f.tail),
                 (1.3, 0))
    a.show("eyes", (0, "EyesShut"), (0.38, "EyesHappy"), (1.2, "Eyes"))
    a.show("mouth", (0, "MouthOpen"), (1.15, "Mouth"))
    sparkle(a, "fx_r", 0.25, rise=30, picture="Heart", life=1.0)
    return a


def happy(kind, f):
    """Its plant is ready: bouncing for joy, arms going, hearts and notes floating up."""
    a = Animation("happy", 1.8, f.pace)
    h = 16 * f.hop
    s = 0.08 * f.squash
    a.move("hop", (0, 0, 0, OUT), (0.27, 0, h, IN), (0.54, 0, 0), (0.9, 0, 0, OUT),
           (1.17, 0, h * 0.8, IN), (1.44, 0, 0), (1.8, 0, 0))
    a.scale("shadow", (0, 1, 1), (0.27, 0.8, 0.8), (0.54, 1, 1), (1.17, 0.84, 0.84), (1.44, 1, 1),
            (1.8, 1, 1))
    a.scale("body", (0, 1 + s, 1 - s, OUT), (0.12, 1 - s * 0.6, 1 + s * 0.7), (0.5, 1 - s * 0.2, 1),
            (0.6, 1 + s, 1 - s), (0.78, 1, 1), (0.9, 1 + s, 1 - s, OUT), (1.02, 1 - s * 0.6, 1 + s * 0.7),
            (1.4, 1 - s * 0.2, 1), (1.5, 1 + s, 1 - s), (1.68, 1, 1), (1.8, 1 + s, 1 - s))
    if f.flutter:
        flutter(a, f, 1.8)
    else:
        pair(a, "arm", (0, 30), (0.27, 120 * min(f.arm, 1.1)), (0.6, 30), (0.9, 30),
             (1.17, 120 * min(f.arm, 1.1)), (1.5, 30), (1.8, 30))
    a.rotate("head", (0, -3), (0.45, 4), (0.9, -3), (1.35, 4), (1.8, -3))
    if f.waddle:
        a.rotate("body", (0, -f.waddle * 0.6), (0.9, f.waddle * 0.6), (1.8, -f.waddle * 0.6))
    if kind.ear:
        pair(a, "ear", (0, 4 * f.ear), (0.3, -8 * f.ear), (0.6, 10 * f.ear), (0.9, 4 * f.ear),
             (1.2, -8 * f.ear), (1.5, 10 * f.ear), (1.8, 4 * f.ear))
    if kind.tail:
        a.rotate("tail", (0, 0), (0.22, 22 * f.tail), (0.45, -8 * f.tail), (0.67, 22 * f.tail),
                 (0.9, 0), (1.12, 22 * f.tail), (1.35, -8 * f.tail), (1.57, 22 * f.tail), (1.8, 0))
    a.show("eyes", (0, "EyesHappy"))
    a.show("mouth", (0, "MouthOpen"))
    sparkle(a, "fx_l", 0.1, rise=34, picture="Heart", life=1.1)
    sparkle(a, "fx_r", 0.95, rise=30, picture="Note", life=0.8)
    return a
