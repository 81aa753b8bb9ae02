"""The cat, the visiting bird and the ending's signboard, in the animals' style.

The cat is seen from the side facing right (the garden turns it about Y to walk left); the bird
faces left (it flies in turned about Y). Picture space as for the animals: canvas units, y down,
feet on y = 0.
"""

import os
import sys

from animals import cheeks, eyes as portrait_eyes
from kit import INK, C, E, P, R, darker, outline_of, tube
from motion import BACK, IN, OUT, Animation
from rig import Part, Rig
from standing import blink, open_smile, sparkle
from effects import FX

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "scenes"))
from svgkit import label  # noqa: E402  (the scenes' lettering)

CAT = {"fur": "#f7c893", "stripe": "#e39a5a", "white": "#fff7ee", "inner": "#ffb3c8",
       "nose": "#ff8fa8"}
BIRD = {"body": "#ffd66b", "belly": "#fff4cf", "wing": "#f3b24c", "beak": "#ff9b4a",
        "leg": "#f08a3c"}
BOARD = {"wood": "#d9a066", "plank": "#f0c68e", "leaf": "#8fd47a", "petal": "#ffb3cc",
         "heart": "#ffe27a"}


# ---- the cat ----

CAT_HEAD = (56, -100)


def cat_parts():
    f = CAT
    body = Part("Body")
    body.draw(P("M-52,-50 C-54,-70 -30,-74 0,-72 C30,-72 50,-70 54,-52 C58,-32 44,-20 20,-20 "
                "L-24,-20 C-46,-20 -52,-32 -52,-50 Z"), f["fur"])
    body.flat(E(38, -40, 16, 18), f["white"])
    for x in (-30, -14, 2):
        body.stroke(f"M{x},-72 q4,8 0,14", f["stripe"], 4)
    body.shine(-24, -62, 12, 5, -10, 0.3)

    def leg(name, far):
        """A rounded leg: a soft tapering limb that starts inside the body (which is drawn over
        its top) and ends in a round white paw with its toes."""
        p = Part(name)
        c = darker(f["fur"], 0.18) if far else f["fur"]
        paw = darker(f["white"], 0.14) if far else f["white"]
        p.draw(P("M-10,-44 C-11,-30 -9,-18 -7,-10 C-6,-6 6,-6 7,-10 C9,-18 11,-30 10,-44 "
                 "C6,-48 -6,-48 -10,-44 Z"), c)
        p.draw(E(1.5, -6.5, 10.5, 7), paw, width=3)
        for dx in (-2.5, 4.5):
            p.stroke(f"M{dx},-3 l0,-4", darker(paw, 0.3), 1.6)
        return p

    head = Part("Head")
    hx, hy = CAT_HEAD
    head.draw(P(f"M{hx - 38},{hy + 4} C{hx - 40},{hy - 22} {hx - 20},{hy - 34} {hx},{hy - 34} "
                f"C{hx + 22},{hy - 34} {hx + 40},{hy - 22} {hx + 38},{hy + 2} "
                f"C{hx + 42},{hy + 10} {hx + 34},{hy + 16} {hx + 28},{hy + 18} "
                f"C{hx + 14},{hy + 32} {hx - 14},{hy + 32} {hx - 28},{hy + 18} "
                f"C{hx - 36},{hy + 16} {hx - 42},{hy + 10} {hx - 38},{hy + 4} Z"), f["fur"])
    for dx in (-6, 2, 10):
        head.stroke(f"M{hx + dx},{hy - 32} l-1,9", f["stripe"], 3.5, 0.8)
    head.flat(E(hx + 8, hy + 14, 16, 10), f["white"])
    head.shine(hx - 16, hy - 18, 9, 5, -30, 0.35)
    with head.mapped(1, hx - 80, hy - 84):
        cheeks(head, 96, 28, cx=88, size=5)
    head.draw(P(f"M{hx + 4},{hy + 6} L{hx + 12},{hy + 6} L{hx + 8},{hy + 11} Z"), f["nose"], width=2)

    def ear(name, x, tilt_by):
        p = Part(name)
        d = P(f"M{x - 12},{hy - 22} L{x - 4},{hy - 50} L{x + 14},{hy - 26} Z")
        p.draw(d, f["fur"], stroke_linejoin="round", transform=f"rotate({tilt_by} {x} {hy - 26})")
        p.flat(P(f"M{x - 6},{hy - 26} L{x - 3},{hy - 42} L{x + 7},{hy - 28} Z"), f["inner"],
               transform=f"rotate({tilt_by} {x} {hy - 26})")
        return p

    eyes = []
    for name in ("Eyes", "EyesShut", "EyesHappy", "EyesWide"):
        p = Part(name)
        if name == "Eyes":
            portrait_eyes(p, hy - 2, 13, 8.5, hx + 7)
        for x in (hx - 6, hx + 20) if name != "Eyes" else ():
            y = hy - 2
            if name == "EyesWide":
                p.flat(C(x, y, 10), "#ffffff")
                p.draw(C(x, y, 10), "#ffffff", grad=False, width=2.5, stroke=INK)
                p.flat(C(x + 1, y, 5), INK)
                p.flat(C(x - 1, y - 2, 1.8), "#ffffff")
            elif name == "EyesShut":
                p.stroke(f"M{x - 8},{y - 1} Q{x},{y + 6} {x + 8},{y - 1}", INK, 3.2)
            else:
                p.stroke(f"M{x - 8},{y + 3} Q{x},{y - 9} {x + 8},{y + 3}", INK, 3.4)
        eyes.append(p)
    mouth = Part("Mouth")
    mouth.stroke(f"M{hx + 2},{hy + 13} q3,3 6,0 q3,3 6,0", INK, 2.4, 0.85)
    mouth_open = Part("MouthOpen")
    open_smile(mouth_open, hx + 8, hy + 13, 6)

    tail = Part("Tail")
    tube(tail, "M-48,-56 C-64,-62 -72,-76 -70,-92", f["fur"], 11)
    tail_tip = Part("TailTip")
    tube(tail_tip, "M-70,-90 C-68,-104 -60,-114 -50,-116", f["fur"], 11)
    tail_tip.stroke("M-58,-113 C-55,-115 -52,-116 -50,-116", f["white"], 10)
    # Every mark is opaque: overlapping parts never show through one another.
    return {"body": body, "leg": leg, "head": head, "ear": ear, "eyes": eyes,
            "mouth": [mouth, mouth_open], "tail": tail, "tail_tip": tail_tip}


def cat():
    parts = cat_parts()
    hx, hy = CAT_HEAD
    rig = Rig("Cat")
    rig.ground()
    rig.bone("body", "hop", (0, -30))
    for name, x in (("leg_bf", -28), ("leg_ff", 30), ("leg_bn", -36), ("leg_fn", 38)):
        rig.bone(name, "body", (x, -42))
    rig.bone("tail", "body", (-48, -56))
    rig.bone("tail_tip", "tail", (-70, -90))
    rig.bone("head", "body", (40, -66))
    rig.bone("ear_b", "head", (hx - 20, hy - 26))
    rig.bone("ear_f", "head", (hx + 20, hy - 28))
    rig.bone("fx_l", "root", (-40, -150))
    rig.bone("fx_r", "root", (70, -165))

    rig.slot("shadow", "shadow", [shadow_part_wide(62)])
    rig.slot("tail", "tail", [parts["tail"]])
    rig.slot("tail_tip", "tail_tip", [parts["tail_tip"]])
    # The far legs stand a little apart from the near ones and are drawn behind the body.
    for name, x in (("leg_bf", -28), ("leg_ff", 30)):
        part = parts["leg"]("LegFar" if name == "leg_ff" else "LegFarBack", True)
        shift_part(part, x, 0)
        rig.slot(name, name, [part])
    rig.slot("ear_b", "ear_b", [parts["ear"]("EarBack", hx - 20, -12)])
    # The near legs too hang from inside the body, which covers their tops: layered limbs, as the
    # animals' are, rather than boxes laid over the body.
    for name, x in (("leg_bn", -36), ("leg_fn", 38)):
        part = parts["leg"]("LegNear" if name == "leg_fn" else "LegNearBack", False)
        shift_part(part, x, 0)
        rig.slot(name, name, [part])
    rig.slot("body", "body", [parts["body"]])
    rig.slot("head", "head", [parts["head"]])
    rig.slot("ear_f", "ear_f", [parts["ear"]("EarFront", hx + 20, 10)])
    rig.slot("eyes", "head", parts["eyes"])
    rig.slot("mouth", "head", parts["mouth"])
    for side in ("fx_l", "fx_r"):
        rig.slot(side, side, [], shown="", shared=FX)
    for make in (cat_wait, cat_walk, cat_happy, cat_grow, cat_surprise):
        rig.add(make())
    return rig


def shift_part(part, dx, dy):
    """Moves what a part has drawn so far by (dx, dy)."""
    part.body = [f'<g transform="translate({dx:g} {dy:g})">'] + part.body + ["</g>"]
    x0, y0, x1, y1 = part.box
    part.box = (x0 + dx, y0 + dy, x1 + dx, y1 + dy)


def shadow_part_wide(half):
    p = Part("Shadow")
    p.flat(E(0, -2, half, 8), "#170f38", 0.35)
    return p


def tail_sway(a, length, amount, tip_lag=0.15):
    n = 2
    keys, tip = [], []
    for i in range(n + 1):
        t = length * i / n
        keys.append((t, amount if i % 2 else -amount * 0.5))
        tip.append((min(t + tip_lag, length) if i else 0, amount * 1.4 if i % 2 else -amount * 0.6))
    tip[-1] = (length, tip[0][1])
    keys[-1] = (length, keys[0][1])
    a.rotate("tail", *keys)
    a.rotate("tail_tip", *tip)


def cat_wait():
    a = Animation("wait", 3.0)
    a.scale("body", (0, 1, 1), (1.5, 0.99, 1.03), (3.0, 1, 1))
    a.rotate("head", (0, 0), (0.8, 4), (2.0, -2), (3.0, 0))
    tail_sway(a, 3.0, 10)
    a.rotate("ear_f", (0, 0), (1.4, 0), (1.5, 14, OUT), (1.62, -4), (1.8, 0), (3.0, 0))
    blink(a, 2.4)
    return a


def cat_walk():
    a = Animation("walk", 0.6)
    swing = 24
    for bone, phase in (("leg_fn", 1), ("leg_bf", 1), ("leg_ff", -1), ("leg_bn", -1)):
        a.rotate(bone, (0, swing * phase), (0.3, -swing * phase), (0.6, swing * phase))
    a.move("hop", (0, 0, 0, OUT), (0.15, 0, 3, IN), (0.3, 0, 0, OUT), (0.45, 0, 3, IN), (0.6, 0, 0))
    a.rotate("body", (0, 1.5), (0.3, -1.5), (0.6, 1.5))
    a.rotate("head", (0, -2), (0.15, 2), (0.3, -2), (0.45, 2), (0.6, -2))
    a.rotate("tail", (0, 6), (0.3, -6), (0.6, 6))
    a.rotate("tail_tip", (0, -4), (0.15, 8), (0.45, -8), (0.6, -4))
    return a


def cat_happy():
    a = Animation("happy", 1.2)
    a.move("hop", (0, 0, 0, OUT), (0.3, 0, 18, IN), (0.6, 0, 0), (1.2, 0, 0))
    a.scale("shadow", (0, 1, 1), (0.3, 0.8, 0.8), (0.6, 1, 1))
    a.scale("body", (0, 1.08, 0.92, OUT), (0.12, 0.94, 1.07), (0.58, 1, 1), (0.66, 1.08, 0.92),
            (0.84, 1, 1, BACK), (1.1, 1, 1), (1.2, 1.08, 0.92))
    a.rotate("body", (0, 0), (0.3, 6), (0.6, 0))
    a.rotate("tail", (0, 30), (0.3, 38), (0.6, 26), (0.9, 38), (1.2, 30))
    a.rotate("tail_tip", (0, -10), (0.3, 14), (0.6, -10), (0.9, 14), (1.2, -10))
    a.rotate("head", (0, -3), (0.3, 6), (0.6, -3), (0.9, 4), (1.2, -3))
    a.show("eyes", (0, "EyesHappy"))
    a.show("mouth", (0, "MouthOpen"))
    sparkle(a, "fx_l", 0.1, rise=30, picture="Heart", life=1.0)
    return a


def cat_grow():
    """Cheering the last plant on: a crouch, a joyful leap, a little dance, then standing easy."""
    a = Animation("grow", 2.6)
    a.scale("body", (0, 1, 1), (0.3, 1.1, 0.88, OUT), (0.45, 0.92, 1.1), (0.9, 1.08, 0.92),
            (1.1, 1, 1, BACK), (2.6, 1, 1))
    a.move("hop", (0, 0, 0), (0.3, 0, 0, OUT), (0.6, 0, 34, IN), (0.9, 0, 0), (1.5, 0, 0, OUT),
           (1.65, 0, 8, IN), (1.8, 0, 0), (2.6, 0, 0))
    a.scale("shadow", (0, 1, 1), (0.6, 0.7, 0.7), (0.9, 1, 1))
    a.rotate("body", (0, 0), (0.3, -4), (0.5, 16, OUT), (0.9, 0), (1.2, 4), (1.4, -4), (1.8, 0))
    a.rotate("leg_fn", (0, 0), (0.45, 40), (0.85, 0))
    a.rotate("leg_ff", (0, 0), (0.45, 34), (0.85, 0))
    a.rotate("tail", (0, 0), (0.5, 40), (1.2, 30), (1.8, 36), (2.6, 0))
    a.rotate("tail_tip", (0, 0), (0.6, 20), (1.0, -10), (1.4, 14), (2.6, 0))
    a.rotate("head", (0, 0), (0.3, -6), (0.6, 8), (1.2, -4), (1.6, 4), (2.6, 0))
    a.show("eyes", (0, "Eyes"), (0.35, "EyesHappy"), (2.1, "Eyes"))
    a.show("mouth", (0, "Mouth"), (0.35, "MouthOpen"), (2.0, "Mouth"))
    sparkle(a, "fx_l", 0.55, life=0.9)
    sparkle(a, "fx_r", 0.8, life=0.9)
    return a


def cat_surprise():
    """Startled: fur and tail puffed up, eyes wide, trembling little hops backwards."""
    a = Animation("surprise", 0.8)
    a.scale("body", (0, 1.06, 1.06), (0.1, 1.09, 1.02), (0.2, 1.05, 1.07), (0.3, 1.09, 1.02),
            (0.4, 1.06, 1.06), (0.5, 1.09, 1.02), (0.6, 1.05, 1.07), (0.7, 1.09, 1.02),
            (0.8, 1.06, 1.06))
    a.move("hop", (0, 0, 0, OUT), (0.2, 0, 7, IN), (0.4, 0, 0, OUT), (0.6, 0, 7, IN), (0.8, 0, 0))
    a.rotate("body", (0, -5), (0.4, -3), (0.8, -5))
    a.rotate("tail", (0, 46), (0.2, 50), (0.4, 46), (0.6, 50), (0.8, 46))
    a.scale("tail", (0, 1.25, 1.25), (0.8, 1.25, 1.25))
    a.scale("tail_tip", (0, 1.2, 1.2), (0.8, 1.2, 1.2))
    a.rotate("tail_tip", (0, -20), (0.8, -20))
    a.rotate("ear_f", (0, -18), (0.8, -18))
    a.rotate("ear_b", (0, 12), (0.8, 12))
    a.rotate("head", (0, 6), (0.1, 4), (0.2, 6), (0.3, 4), (0.4, 6), (0.5, 4), (0.6, 6), (0.7, 4),
             (0.8, 6))
    a.show("eyes", (0, "EyesWide"))
    a.show("mouth", (0, "MouthOpen"))
    return a


# ---- the bird ----

def bird():
    f = BIRD
    rig = Rig("Bird")
    rig.ground()
    rig.bone("legs", "hop", (0, -12))
    rig.bone("body", "hop", (0, -14))
    rig.bone("tail", "body", (18, -26))
    rig.bone("wing_far", "body", (6, -40))
    rig.bone("wing", "body", (2, -38))
    rig.bone("head", "body", (-8, -40))

    body = Part("Body")
    body.draw(E(2, -30, 24, 20), f["body"])
    body.flat(E(-4, -24, 14, 11), f["belly"])
    head = Part("Head")
    head.draw(C(-12, -50, 17), f["body"])
    head.shine(-18, -58, 5, 3, -30, 0.45)
    with head.mapped(0.7, -12 - 80 * 0.7, -50 - 84 * 0.7):
        cheeks(head, 96, 12, cx=72, size=6)
    beak = Part("Beak")
    beak.draw(P("M-26,-53 L-37,-49 L-26,-45 Z"), f["beak"], width=2.5, stroke_linejoin="round")
    beak_open = Part("BeakOpen")
    beak_open.draw(P("M-26,-54 L-37,-53 L-26,-49 Z"), f["beak"], width=2.5, stroke_linejoin="round")
    beak_open.draw(P("M-26,-47 L-35,-44 L-26,-43 Z"), f["beak"], width=2.5, stroke_linejoin="round")
    eyes = Part("Eyes")
    eyes.flat(E(-17, -53, 3.4, 4), INK)
    eyes.flat(C(-18.2, -54.6, 1.4), "#ffffff")
    eyes_shut = Part("EyesShut")
    eyes_shut.stroke("M-21,-53 Q-17,-50 -13,-53", INK, 2.6)
    tail = Part("Tail")
    tail.draw(P("M18,-30 C28,-38 38,-40 42,-34 C38,-30 32,-26 20,-22 Z"), f["wing"])
    wing = Part("WingFolded")
    wing.draw(P("M-4,-40 C8,-44 22,-38 24,-28 C20,-24 8,-22 -2,-28 C-6,-32 -6,-38 -4,-40 Z"),
              f["wing"])
    wing.stroke("M4,-34 C10,-32 16,-30 20,-28", darker(f["wing"], 0.2), 1.8, 0.6)
    wing_open = Part("WingOpen")
    wing_open.draw(P("M0,-38 C6,-56 20,-74 38,-76 C36,-68 40,-64 34,-58 C38,-54 34,-48 28,-46 "
                     "C30,-42 24,-38 16,-36 Z"), f["wing"])
    for d in ("M8,-42 C16,-54 26,-64 34,-70", "M12,-40 C20,-48 28,-54 32,-56"):
        wing_open.stroke(d, darker(f["wing"], 0.2), 1.8, 0.55)
    wing_far = Part("WingFarOpen")
    wing_far.draw(P("M4,-40 C8,-58 18,-72 32,-76 C32,-70 34,-64 30,-60 C32,-54 28,-50 22,-48 Z"),
                  darker(f["wing"], 0.2))
    legs = Part("Feet")
    for x in (-6, 4):
        legs.stroke(f"M{x},-14 L{x},-4 M{x - 5},-2 L{x},-4 L{x + 4},-2", f["leg"], 2.6)
    legs_tucked = Part("FeetTucked")
    for x in (-2, 6):
        legs_tucked.stroke(f"M{x},-14 L{x + 6},-10", f["leg"], 2.6)
    shadow = Part("Shadow")
    shadow.flat(E(0, -2, 22, 5), "#170f38", 0.35)

    rig.slot("shadow", "shadow", [shadow])
    rig.slot("wing_far", "wing_far", [wing_far], shown="")
    rig.slot("legs", "legs", [legs, legs_tucked])
    rig.slot("tail", "tail", [tail])
    rig.slot("body", "body", [body])
    rig.slot("head", "head", [head])
    rig.slot("eyes", "head", [eyes, eyes_shut])
    rig.slot("beak", "head", [beak, beak_open])
    rig.slot("wing", "wing", [wing, wing_open])
    rig.add(bird_fly())
    rig.add(bird_wait())
    return rig


def bird_fly():
    a = Animation("fly", 0.4)
    a.show("wing", (0, "WingOpen"))
    a.show("wing_far", (0, "WingFarOpen"))
    a.show("legs", (0, "FeetTucked"))
    a.show("shadow", (0, None))
    a.rotate("wing", (0, 20, IN), (0.2, -70, OUT), (0.4, 20))
    a.rotate("wing_far", (0, 14, IN), (0.2, -60, OUT), (0.4, 14))
    a.move("hop", (0, 0, 4, OUT), (0.2, 0, -3, IN), (0.4, 0, 4))
    a.rotate("body", (0, -6), (0.2, -2), (0.4, -6))
    a.rotate("tail", (0, 4), (0.2, -6), (0.4, 4))
    a.rotate("head", (0, -4), (0.2, 0), (0.4, -4))
    return a


def bird_wait():
    """Perched: breathes, looks about, pecks once, hops and fluffs its wings."""
    a = Animation("wait", 3.4)
    a.scale("body", (0, 1, 1), (0.8, 1.02, 1.03), (1.6, 1, 1), (3.4, 1, 1))
    a.rotate("head", (0, 0), (0.4, -8, BACK), (1.0, -8), (1.3, 26), (1.45, 8), (1.6, 26),
             (1.8, 0), (2.6, 6), (3.4, 0))
    a.rotate("tail", (0, 0), (0.5, 12, OUT), (0.7, 0), (2.4, 0), (2.6, 14, OUT), (2.8, 0),
             (3.4, 0))
    a.move("hop", (0, 0, 0), (2.2, 0, 0, OUT), (2.4, 0, 9, IN), (2.6, 0, 0), (3.4, 0, 0))
    a.scale("shadow", (0, 1, 1), (2.2, 1, 1), (2.4, 0.8, 0.8), (2.6, 1, 1))
    a.rotate("wing", (0, 0), (2.3, 0), (2.42, -22, OUT), (2.6, 0), (3.4, 0))
    a.show("beak", (0, "Beak"), (0.45, "BeakOpen"), (0.75, "Beak"))
    blink(a, 2.0)
    return a


# ---- the signboard ----

def signboard():
    f = BOARD
    rig = Rig("SignBoard")
    rig.bone("root", None, (0, 0))
    rig.bone("post", "root", (0, -2))
    rig.bone("board", "post", (0, -84))
    rig.bone("leaf_l", "root", (-8, -6))
    rig.bone("leaf_r", "root", (8, -6))
    rig.bone("flower_l", "board", (-96, -166))
    rig.bone("flower_r", "board", (96, -166))
    rig.bone("fx_l", "root", (-110, -200))
    rig.bone("fx_r", "root", (104, -214))

    post = Part("Post")
    post.draw(R(-9, -104, 18, 104, 5), f["wood"])
    post.stroke("M-2,-96 L-2,-10", darker(f["wood"], 0.2), 2, 0.5)
    board = Part("Board")
    board.draw(R(-100, -164, 200, 86, 18), f["plank"], width=5)
    board.stroke("M-88,-121 L88,-121", darker(f["plank"], 0.12), 2, 0.5)
    board.shine(-70, -152, 16, 5, -6, 0.4)
    board.body.append(label(0, -111, "ありがとう", 34, outline_of(f["plank"]), face="#fff8ee"))
    leaf = Part("Leaf")
    leaf.draw(P("M-8,-6 C-30,-12 -46,-30 -48,-46 C-30,-46 -14,-30 -8,-6 Z"), f["leaf"])
    leaf.stroke("M-10,-8 C-22,-18 -32,-30 -40,-40", darker(f["leaf"], 0.25), 1.8, 0.6)
    flower = Part("Flower")
    for i in range(5):
        flower.draw(E(-96, -180, 7, 12), f["petal"], width=2.5,
                    transform=f"rotate({i * 72} -96 -166)")
    flower.draw(C(-96, -166, 7), f["heart"], width=2.5)
    rig.slot("leaf_l", "leaf_l", [leaf], shown="")
    rig.mirror("leaf_r", "leaf_r", "leaf_l")
    rig.slot("post", "post", [post], shown="")
    rig.slot("board", "board", [board], shown="")
    rig.slot("flower_l", "flower_l", [flower], shown="")
    rig.mirror("flower_r", "flower_r", "flower_l")
    for side in ("fx_l", "fx_r"):
        rig.slot(side, side, [], shown="", shared=FX)
    rig.add(signboard_grow())
    return rig


def signboard_grow():
    """Nothing shows until this plays: the post shoots up, the board pops on, leaves unfurl and
    two flowers open, with a sparkle each side; it holds the last pose."""
    a = Animation("grow", 2.4)
    for slot, picture in (("post", "Post"), ("board", "Board"), ("leaf_l", "Leaf"),
                          ("leaf_r", "LeafMirrored"), ("flower_l", "Flower"),
                          ("flower_r", "FlowerMirrored")):
        a.show(slot, (0, picture))
    a.scale("post", (0, 0.6, 0, OUT), (0.45, 0.9, 1.12), (0.62, 1.08, 0.92), (0.8, 1, 1, BACK))
    a.scale("board", (0, 0, 0), (0.5, 0, 0, BACK), (0.85, 1.08, 1.08), (1.0, 1, 1))
    a.rotate("board", (0.5, -8), (0.85, 4), (1.1, -2), (1.3, 0))
    for side, s in (("leaf_l", 1), ("leaf_r", -1)):
        a.scale(side, (0, 0, 0), (0.7, 0, 0, BACK), (1.05, 1, 1))
        a.rotate(side, (0.7, -30 * s), (1.05, 0), (1.5, 6 * s), (2.3, 0))
    for side, t in (("flower_l", 1.0), ("flower_r", 1.15)):
        a.scale(side, (0, 0, 0), (t, 0, 0, BACK), (t + 0.35, 1, 1))
        a.rotate(side, (t, -90), (t + 0.4, 0))
    sparkle(a, "fx_l", 1.25, life=0.9)
    sparkle(a, "fx_r", 1.45, life=0.9)
    return a


def rigs():
    return [cat(), bird(), signboard()]

