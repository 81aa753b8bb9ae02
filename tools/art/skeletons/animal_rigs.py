"""The eighteen animals on the standing rig, each wearing its portrait's face (tools/art/icons):
the same palette, the same ears and markings, split into parts that move."""

from animals import ANIMALS, cheeks, head_shine, nose, smile, tilt
from common.colour import lighten
from common.paths import ring, smooth
from kit import INK, C, E, P, darker, outline_of, puffs, rounded
from motion import BACK, Animation
from standing import Feel, Kind, body_part_default, face_point, open_smile, pair, sparkle

PALETTES = {aid: palette for aid, _name, _draw, palette in ANIMALS}


def mouth_smile(x, y, w=4, open_w=5):
    def mouth(p, f, is_open):
        if is_open:
            open_smile(p, x, y + 1, open_w)
        else:
            smile(p, x, y, w)
    return mouth


def puff_tail(x, y, r, colour_key):
    def tail(p, f):
        puffs(p, [(x - r * 0.4, y, r * 0.8), (x + r * 0.3, y - r * 0.4, r * 0.75),
                  (x + r * 0.2, y + r * 0.35, r * 0.7)], f[colour_key])
    return tail


# ---- 1 to 18 ----

def rabbit():
    f = PALETTES[1]

    def head(p, f):
        p.draw(E(80, 86, 42, 37), f["fur"])
        head_shine(p, 60, 66)
        cheeks(p, 98)
        nose(p, 80, 96, f["inner"], 4.5)

    def ear(p, f, s):
        x = 80 + s * 17
        p.draw(E(x, 34, 11, 30), f["fur"], **tilt(s * 12, x, 60))
        p.flat(E(x, 36, 5.5, 22), f["inner"], **tilt(s * 12, x, 60))

    return Kind("Rabbit", f, f["fur"], head, {"y": 84}, mouth_smile(80, 100, 4, 4.5),
                belly=f["chest"], ear=ear, ear_pivot=(63, 60), tail=puff_tail(38, -22, 12, "chest"),
                feel=Feel(pace=0.9, hop=1.4, ear=1.6, other1="wiggle"))


def squirrel():
    f = PALETTES[2]

    def head(p, f):
        p.draw(E(80, 84, 40, 35), f["fur"])
        p.flat(E(80, 100, 26, 15), f["chest"])
        head_shine(p, 62, 64)
        cheeks(p, 96, 30)
        nose(p, 80, 94, f["nose"], 4.5)

    def ear(p, f, s):
        p.draw(P(rounded([(80 + s * 14, 58), (80 + s * 36, 30), (80 + s * 40, 62)], 6)), f["fur"])
        p.flat(P(rounded([(80 + s * 22, 54), (80 + s * 34, 40), (80 + s * 36, 58)], 4)), f["inner"])

    def tail(p, f):
        # The portrait's curl, larger, rising behind the body on the right.
        with p.mapped(1.3, -111.2, -198):
            p.draw(P("M104,140 C138,138 150,100 136,66 C126,42 100,44 104,64 C108,80 128,78 124,100 "
                     "C122,116 108,122 104,140 Z"), f["fur"])
            p.stroke("M112,60 C120,64 128,74 130,90", lighten(f["fur"], 0.4), 3, 0.7)

    return Kind("Squirrel", f, f["fur"], head, {"y": 82}, mouth_smile(80, 98),
                belly=f["chest"], ear=ear, ear_pivot=(57, 58), tail=tail, tail_at=(24, -20),
                feel=Feel(pace=0.85, hop=1.25, tail=1.5, other1="wiggle"))


def raccoon_dog():
    f = PALETTES[3]

    def head(p, f):
        p.draw(P(smooth([(80, 46), (108, 52), (122, 80), (114, 108), (80, 120), (46, 108), (38, 80),
                         (52, 52)])), f["fur"])
        p.flat(E(80, 102, 26, 17), f["chest"])
        for s in (-1, 1):
            p.flat(E(80 + s * 19, 86, 15, 11), f["dark"], **tilt(s * -25, 80 + s * 19, 86))
        head_shine(p, 60, 62)
        nose(p, 80, 98, f["dark"], 5.5)
        cheeks(p, 104, 33, size=5)

    def ear(p, f, s):
        p.draw(C(80 + s * 30, 50, 13), f["dark"])

    def tail(p, f):
        body = P("M26,-26 C44,-34 66,-34 72,-18 C76,-6 62,2 46,-2 C36,-4 28,-12 26,-26 Z")
        p.draw(body, f["fur"])
        p.begin(clip_path=p.clip(body))
        p.flat(P("M54,-40 L64,-40 L58,8 L48,8 Z"), f["dark"], 0.85)
        p.flat(P("M66,-40 L80,-40 L80,8 L70,8 Z"), f["dark"])
        p.end()
        p.draw(body, f["fur"], grad=False, fill_opacity=0)

    return Kind("RacconDog", f, f["fur"], head, {"y": 84, "spread": 18, "size": 8},
                mouth_smile(80, 103), belly=f["chest"], ear=ear, ear_pivot=(50, 58), tail=tail,
                tail_at=(28, -22), arm_colour=f["dark"], foot_colour=f["dark"],
                feel=Feel(pace=1.0, hop=0.9, squash=1.2, other1="boing"))


def pig():
    f = PALETTES[4]

    def head(p, f):
        p.draw(E(80, 84, 43, 38), f["fur"])
        head_shine(p, 60, 62)
        cheeks(p, 96, 32)
        p.draw(E(80, 98, 15, 11), f["snout"], width=3)
        for s in (-1, 1):
            p.flat(E(80 + s * 5.5, 98, 2.5, 4), outline_of(f["snout"]))

    def ear(p, f, s):
        p.draw(P(rounded([(80 + s * 18, 52), (80 + s * 44, 38), (80 + s * 40, 68)], 6)),
               darker(f["fur"], 0.08))

    def mouth(p, f, is_open):
        if is_open:
            open_smile(p, 80, 112, 5)
        else:
            p.stroke("M74,113 q6,4 12,0", INK, 2.5, 0.7)

    def tail(p, f):
        p.stroke("M30,-30 C40,-34 46,-26 40,-22 C34,-18 36,-30 46,-32 C52,-33 54,-28 52,-26",
                 outline_of(f["snout"]), 6)
        p.stroke("M30,-30 C40,-34 46,-26 40,-22 C34,-18 36,-30 46,-32 C52,-33 54,-28 52,-26",
                 f["snout"], 3)

    return Kind("Pig", f, f["fur"], head, {"y": 78, "spread": 19, "size": 8.5}, mouth,
                ear=ear, ear_pivot=(60, 56), tail=tail, tail_at=(30, -30), feet="hoof",
                foot_colour=f["snout"], width=1.08,
                feel=Feel(pace=1.0, hop=0.8, squash=1.35, ear=1.2, other1="boing"))


def flamingo():
    f = PALETTES[5]

    def head(p, f):
        p.draw(P("M62,128 C62,112 70,106 70,94 L90,92 C92,104 84,112 94,128 Z"), f["fur"])
        p.draw(C(76, 64, 34), f["fur"])
        head_shine(p, 58, 46)
        cheeks(p, 76, 24, cx=70, size=5)
        beak = P("M84,70 C96,62 112,62 120,72 C126,82 122,98 112,110 C110,100 106,92 98,88 "
                 "C90,86 82,82 84,70 Z")
        p.draw(beak, f["beak"], width=3)
        p.begin(clip_path=p.clip(beak))
        p.flat(P("M100,84 Q114,82 130,86 L130,120 L100,120 Z"), f["tip"])
        p.end()
        p.draw(beak, f["beak"], grad=False, fill_opacity=0)

    def mouth(p, f, is_open):
        if is_open:
            p.draw(P("M86,75 Q100,70 113,78 Q100,82 86,77 Z"), "#8a3a5c", grad=False, width=1.5,
                   stroke=INK)
        else:
            p.stroke("M88,74 Q100,72 112,76", outline_of(f["beak"]), 2, 0.6)

    def tail(p, f):
        for dy, rot in ((0, 0), (6, 14)):
            p.draw(P(f"M24,{-88 + dy} C40,{-96 + dy} 54,{-92 + dy} 58,{-82 + dy} "
                     f"C48,{-80 + dy} 36,{-78 + dy} 24,{-80 + dy} Z"), darker(f["fur"], 0.12),
                   **tilt(rot, 24, -84 + dy))

    def body(p, kind):
        lift = kind.legs
        p.draw(E(2, -42 - lift, 36, 30), kind.fur)
        p.shine(-16, -58 - lift, 8, 5, -30, 0.3)

    return Kind("Flamingo", f, f["fur"], head, {"y": 60, "spread": 14, "size": 8, "cx": 70}, mouth,
                arms="wing", arm_colour=darker(f["fur"], 0.1), feet="web", foot_colour="#ff7fa6",
                legs=40, tail=tail, tail_at=(24, -44), width=0.95, body=body,
                feel=Feel(pace=1.1, hop=0.7, squash=0.8, other1="lift"))


def penguin():
    f = PALETTES[6]

    def head(p, f):
        p.draw(E(80, 80, 44, 40), f["fur"])
        p.flat(P("M80,70 C88,56 116,58 114,84 C112,104 96,116 80,116 C64,116 48,104 46,84 "
                 "C44,58 72,56 80,70 Z"), f["chest"])
        head_shine(p, 56, 56)
        cheeks(p, 98, 26, size=5)

    def mouth(p, f, is_open):
        if is_open:
            p.draw(P("M72,92 Q80,87 88,92 Q80,95 72,92 Z"), f["beak"], width=2.5)
            p.draw(P("M73,97 Q80,95 87,97 Q84,106 80,106 Q76,106 73,97 Z"), f["beak"], width=2.5)
            p.flat(E(80, 96, 6, 2), "#8a3a5c")
        else:
            p.draw(P("M72,94 Q80,90 88,94 Q84,104 80,104 Q76,104 72,94 Z"), f["beak"], width=3)

    return Kind("Penguin", f, f["fur"], head, {"y": 84, "spread": 16, "size": 8.5}, mouth,
                belly=f["chest"], arms="flipper", feet="web", foot_colour=f["beak"],
                feel=Feel(pace=1.0, hop=0.6, waddle=6, arm=1.1, other1="flap"))


def fox():
    f = PALETTES[7]
    face_d = smooth([(80, 50), (112, 56), (126, 82), (104, 106), (80, 118), (56, 106), (34, 82),
                     (48, 56)])

    def head(p, f):
        p.draw(P(face_d), f["fur"])
        p.begin(clip_path=p.clip(P(face_d)))
        p.flat(P("M30,86 C50,84 70,90 80,100 C90,90 110,84 130,86 L130,130 L30,130 Z"), f["chest"])
        p.end()
        head_shine(p, 58, 62)
        nose(p, 80, 104, f["dark"], 5)
        cheeks(p, 98, 32, size=5)

    def ear(p, f, s):
        p.draw(P(rounded([(80 + s * 12, 56), (80 + s * 40, 18), (80 + s * 46, 66)], 7)), f["fur"])
        p.flat(P(rounded([(80 + s * 24, 52), (80 + s * 39, 28), (80 + s * 40, 56)], 4)), f["dark"])

    def tail(p, f):
        d = "M24,-24 C44,-30 70,-52 78,-84 C86,-60 80,-30 60,-14 C48,-6 32,-10 24,-24 Z"
        p.draw(P(d), f["fur"])
        p.begin(clip_path=p.clip(P(d)))
        p.flat(P("M60,-98 L100,-98 L100,-60 C88,-62 76,-66 66,-72 Z"), f["chest"])
        p.end()
        p.draw(P(d), f["fur"], grad=False, fill_opacity=0)

    return Kind("Fox", f, f["fur"], head, {"y": 84, "spread": 18, "size": 8}, mouth_smile(80, 109),
                belly=f["chest"], ear=ear, ear_pivot=(58, 58), tail=tail, tail_at=(26, -22),
                foot_colour=f["dark"], arm_colour=f["fur"],
                feel=Feel(pace=0.95, hop=1.1, tail=1.6, ear=1.2, other1="look"))


def elephant():
    f = PALETTES[8]

    def head(p, f):
        p.draw(E(80, 76, 36, 34), f["fur"])
        head_shine(p, 64, 56)
        cheeks(p, 92, 26, size=5)

    def ear(p, f, s):
        x = 80 + s * 40
        p.draw(E(x, 78, 26, 32), f["fur"], **tilt(s * 12, x, 78))
        p.flat(E(80 + s * 42, 80, 16, 22), f["inner"], **tilt(s * 12, 80 + s * 42, 80))

    def trunk(p, f):
        p.draw(P("M70,90 C70,106 68,118 74,128 C78,134 92,132 92,124 C88,126 84,124 84,118 "
                 "C84,108 90,100 90,90 Z"), f["fur"])
        for y in (104, 112):
            p.stroke(f"M73,{y} q6,2 12,0", outline_of(f["fur"]), 2, 0.5)

    def trumpet(kind, feel):
        a = Animation("other1", 2.4, feel.pace)
        # Swung up to one side and held there while it trumpets.
        a.rotate("trunk", (0, 0), (0.4, -14), (0.75, 105, BACK), (1.2, 95), (1.45, 108),
                 (1.7, 98), (2.1, 0))
        a.rotate("head", (0, 0), (0.4, -4), (0.75, 8, BACK), (1.6, 8), (2.1, 0))
        pair(a, "ear", (0, 0), (0.75, 16, BACK), (1.0, 4), (1.25, 16), (1.5, 4), (2.1, 0))
        a.show("eyes", (0, "Eyes"), (0.7, "EyesHappy"), (1.8, "Eyes"))
        a.scale("body", (0, 1, 1), (0.5, 1.05, 0.95), (0.8, 0.97, 1.05, BACK), (2.1, 1, 1))
        sparkle(a, "fx_r", 0.85, rise=30, picture="Note", life=0.9)
        return a

    trunk_root = face_point(80, 92)
    return Kind("Elephant", f, f["fur"], head, {"y": 76, "spread": 17, "size": 8.5},
                lambda p, f, is_open: smile(p, 64, 110, 3), ear=ear, ear_pivot=(58, 72),
                extras=[("trunk", trunk_root, trunk, True)], feet="hoof",
                foot_colour=darker(f["fur"], 0.08), width=1.12,
                tail=lambda p, f: p.stroke("M34,-30 C44,-28 48,-20 50,-12", outline_of(f["fur"]), 4),
                tail_at=(34, -30),
                feel=Feel(pace=1.25, hop=0.55, squash=0.8, ear=1.5, other1=trumpet))


def seal():
    f = PALETTES[9]

    def head(p, f):
        p.draw(E(80, 82, 46, 40), f["fur"])
        for x, y in ((60, 60), (100, 54), (108, 70), (52, 74)):
            p.flat(C(x, y, 3), darker(f["fur"], 0.18), 0.6)
        head_shine(p, 56, 58)
        for s in (-1, 1):
            p.draw(E(80 + s * 9, 100, 11, 9), f["muzzle"], width=2.5)
            for dy in (-4, 2):
                p.stroke(f"M{80 + s * 18},{100 + dy} l{s * 14},{dy * 1.2}", outline_of(f["fur"]), 1.8,
                         0.6)
        nose(p, 80, 92, f["nose"], 5)
        cheeks(p, 92, 34, size=5)

    return Kind("Seal", f, f["fur"], head, {"y": 78, "spread": 19, "size": 9},
                mouth_smile(80, 110, 3.5, 4.5), belly=f["muzzle"], arms="flipper",
                arm_colour=darker(f["fur"], 0.1), feet="web", foot_colour=darker(f["fur"], 0.12),
                width=1.08, feel=Feel(pace=1.0, hop=0.5, squash=1.3, arm=1.2, other1="flap"))


def bat():
    f = PALETTES[10]

    def head(p, f):
        p.draw(E(80, 86, 40, 34), f["fur"])
        p.flat(E(80, 92, 30, 24), f["face"], 0.7)
        head_shine(p, 60, 66)
        cheeks(p, 100, 28, size=5)

    def ear(p, f, s):
        p.draw(P(rounded([(80 + s * 12, 60), (80 + s * 38, 16), (80 + s * 46, 72)], 7)), f["fur"])
        p.flat(P(rounded([(80 + s * 22, 56), (80 + s * 36, 30), (80 + s * 40, 62)], 4)), f["inner"])

    def mouth(p, f, is_open):
        if is_open:
            open_smile(p, 80, 102, 6)
        else:
            p.stroke("M70,103 q10,4 20,0", INK, 2.2, 0.7)
        p.flat(P("M72,103 l3,6 l3,-5 Z M82,103 l3,5 l3,-6 Z"), "#ffffff")

    return Kind("Bat", f, f["fur"], head, {"y": 86, "spread": 16, "size": 8.5}, mouth,
                belly=f["face"], ear=ear, ear_pivot=(58, 64), arms="batwing", arm_colour=f["wing"],
                arms_behind=True, width=0.92,
                feel=Feel(pace=0.85, hop=1.1, flutter=22, ear=1.2, other1="flap"))


def sheep():
    f = PALETTES[11]

    def head(p, f):
        puffs(p, [(x, y, 13) for x, y in ring(80, 84, 34, 34, 10, -90)], f["wool"])
        p.draw(E(80, 90, 27, 29), f["face"])
        puffs(p, [(64, 60, 12), (80, 56, 13), (96, 60, 12)], f["wool"])
        cheeks(p, 102, 19, size=4.5)
        nose(p, 80, 102, darker(f["face"], 0.35), 4)

    def ear(p, f, s):
        x = 80 + s * 40
        p.draw(E(x, 78, 16, 8), f["face"], **tilt(s * 22, x, 78))

    def body(p, kind):
        puffs(p, [(x, y, r) for x, y, r in ((-26, -70, 18), (0, -80, 20), (26, -70, 18),
                                             (-36, -44, 18), (36, -44, 18), (-24, -20, 17),
                                             (0, -16, 19), (24, -20, 17), (0, -48, 24))],
              kind.fur)

    return Kind("Sheep", f, f["wool"], head, {"y": 88, "spread": 12, "size": 7.5},
                mouth_smile(80, 106, 3.5, 4), ear=ear, ear_pivot=(56, 80), body=body,
                arm_colour=darker(f["face"], 0.45), feet="hoof",
                foot_colour=darker(f["face"], 0.55),
                feel=Feel(pace=1.05, hop=1.0, squash=1.4, ear=1.4, other1="boing"))


def sloth():
    f = PALETTES[12]

    def head(p, f):
        p.draw(E(80, 80, 44, 40), f["fur"])
        p.flat(E(80, 86, 36, 30), f["face"])
        for s in (-1, 1):
            p.flat(P(f"M{80 + s * 8},78 C{80 + s * 14},72 {80 + s * 30},72 {80 + s * 32},84 "
                     f"C{80 + s * 34},96 {80 + s * 26},98 {80 + s * 22},96 Z"), f["mask"])
        head_shine(p, 58, 54)
        nose(p, 80, 96, f["nose"], 6)
        cheeks(p, 100, 30, size=4.5)

    def mouth(p, f, is_open):
        if is_open:
            open_smile(p, 80, 105, 5)
        else:
            p.stroke("M70,104 q10,8 20,0", INK, 2.5, 0.75)

    return Kind("Sloth", f, f["fur"], head, {"y": 82, "spread": 18, "size": 7.5}, mouth,
                belly=f["face"], arm_colour=darker(f["fur"], 0.05),
                feel=Feel(pace=2.0, hop=0.3, squash=0.7, sway=1.3, arm=0.8, other1="doze"))


def panda():
    f = PALETTES[13]

    def head(p, f):
        p.draw(E(80, 84, 44, 38), f["fur"])
        for s in (-1, 1):
            p.flat(E(80 + s * 18, 84, 12, 15), f["dark"], **tilt(s * -30, 80 + s * 18, 84))
        head_shine(p, 58, 60)
        nose(p, 80, 99, f["dark"], 5.5)
        cheeks(p, 104, 32, size=5)

    def ear(p, f, s):
        p.draw(C(80 + s * 33, 50, 13), f["dark"])

    return Kind("Panda", f, f["fur"], head, {"y": 83, "spread": 18, "size": 7.5},
                mouth_smile(80, 104), ear=ear, ear_pivot=(50, 58), arm_colour=f["dark"],
                foot_colour=f["dark"], width=1.1,
                feel=Feel(pace=1.15, hop=0.8, squash=1.1, other1="sway"))


def turtle():
    f = PALETTES[14]

    def head(p, f):
        p.draw(P("M62,122 C62,112 64,104 66,98 L94,98 C96,104 98,112 98,122 Z"), f["fur"])
        p.draw(E(80, 72, 38, 34), f["fur"])
        for x, y, r in ((56, 56, 4), (104, 58, 3.5), (98, 44, 3)):
            p.flat(C(x, y, r), darker(f["fur"], 0.15), 0.5)
        head_shine(p, 62, 52)
        cheeks(p, 86, 28, size=5)

    def mouth(p, f, is_open):
        if is_open:
            open_smile(p, 80, 91, 5)
        else:
            p.stroke("M68,90 q12,9 24,0", INK, 2.5, 0.75)

    def shell(p, kind):
        s = kind.palette["shell"]
        d = P("M-58,-10 C-60,-60 -30,-92 0,-92 C30,-92 60,-60 58,-10 C40,-2 -40,-2 -58,-10 Z")
        p.draw(d, s)
        p.begin(clip_path=p.clip(d))
        for x, y in ((0, -52), (-32, -40), (32, -40), (0, -86), (-28, -76), (28, -76)):
            p.flat(P(rounded(ring(x, y, 15, 14, 6, 0), 3)), lighten(s, 0.3), 0.7)
        p.end()
        p.draw(P("M-56,-12 C-38,-4 38,-4 56,-12"), s, grad=False, fill_opacity=0)
        p.shine(-26, -74, 10, 6, -30, 0.35)

    return Kind("Turtle", f, f["fur"], head, {"y": 72, "spread": 16, "size": 8.5}, mouth,
                body=shell, tail=lambda p, f: p.draw(P("M40,-14 C50,-16 60,-12 62,-6 C54,-4 46,-6 40,-10 Z"),
                                                     f["fur"]),
                tail_at=(40, -12), width=1.3, arm_colour=f["fur"], foot_colour=f["fur"],
                feel=Feel(pace=1.7, hop=0.35, squash=0.6, sway=0.8, arm=0.8, other1="look"))


def monkey():
    f = PALETTES[15]

    def head(p, f):
        p.draw(E(80, 80, 38, 36), f["fur"])
        p.flat(P("M80,74 C86,62 110,62 108,82 C106,96 112,100 108,106 C100,116 60,116 52,106 "
                 "C48,100 54,96 52,82 C50,62 74,62 80,74 Z"), f["face"])
        p.stroke("M70,54 q10,-8 20,0", darker(f["fur"], 0.2), 2.5, 0.6)
        head_shine(p, 60, 56)
        for s in (-1, 1):
            p.flat(C(80 + s * 3.5, 96, 1.8), outline_of(f["face"]))
        cheeks(p, 98, 24, size=5)

    def ear(p, f, s):
        p.draw(C(80 + s * 42, 82, 14), f["fur"])
        p.flat(C(80 + s * 42, 82, 8), f["face"])

    def mouth(p, f, is_open):
        if is_open:
            open_smile(p, 80, 103, 5.5)
        else:
            p.stroke("M70,102 q10,8 20,0", INK, 2.5, 0.75)

    def tail(p, f):
        d = "M26,-20 C52,-24 62,-50 52,-70 C44,-84 28,-78 32,-66 C35,-58 44,-62 44,-68"
        p.stroke(d, outline_of(f["fur"]), 9)
        p.stroke(d, f["fur"], 5)

    return Kind("Monkey", f, f["fur"], head, {"y": 82, "spread": 14, "size": 8}, mouth,
                belly=f["face"], ear=ear, ear_pivot=(44, 84), tail=tail, tail_at=(26, -20),
                feel=Feel(pace=0.9, hop=1.3, arm=1.2, tail=1.3, other1="wave"))


def koala():
    f = PALETTES[16]

    def head(p, f):
        p.draw(E(80, 86, 40, 36), f["fur"])
        head_shine(p, 60, 66)
        p.draw(E(80, 96, 9, 12), f["nose"], width=2.5)
        p.shine(77, 90, 2.5, 4, 0, 0.5)
        cheeks(p, 100, 30, size=5)

    def ear(p, f, s):
        p.draw(C(80 + s * 40, 56, 22), f["fur"])
        p.flat(C(80 + s * 40, 58, 13), f["chest"])

    return Kind("Koala", f, f["fur"], head, {"y": 84, "spread": 20, "size": 7.5},
                mouth_smile(80, 112, 3.5, 4.5), belly=f["chest"], ear=ear, ear_pivot=(54, 66),
                feel=Feel(pace=1.35, hop=0.6, ear=1.3, other1="doze"))


def polar_bear():
    f = PALETTES[17]

    def head(p, f):
        p.draw(E(80, 84, 44, 38), f["fur"])
        p.draw(E(80, 100, 18, 13), f["muzzle"], width=2.5)
        head_shine(p, 58, 62)
        nose(p, 80, 96, f["nose"], 6)
        cheeks(p, 96, 32, size=5)

    def ear(p, f, s):
        p.draw(C(80 + s * 34, 52, 12), f["fur"])
        p.flat(C(80 + s * 34, 53, 6), f["inner"])

    return Kind("PolarBear", f, f["fur"], head, {"y": 80, "spread": 19, "size": 8},
                mouth_smile(80, 103), belly=f["muzzle"], ear=ear, ear_pivot=(50, 60), width=1.12,
                tail=puff_tail(40, -20, 9, "fur"),
                feel=Feel(pace=1.1, hop=0.8, squash=1.1, other1="wave"))


def owl():
    f = PALETTES[18]

    def head(p, f):
        p.draw(E(80, 82, 44, 38), f["fur"])
        for s in (-1, 1):
            p.flat(C(80 + s * 18, 82, 20), f["disc"])
        head_shine(p, 54, 60)

    def ear(p, f, s):
        p.draw(P(rounded([(80 + s * 16, 52), (80 + s * 40, 24), (80 + s * 42, 58)], 5)), f["fur"])

    def mouth(p, f, is_open):
        if is_open:
            p.draw(P("M73,93 L87,93 L80,99 Z"), f["beak"], width=2.5, stroke_linejoin="round")
            p.draw(P("M75,101 L85,101 L80,108 Z"), f["beak"], width=2.5, stroke_linejoin="round")
        else:
            p.draw(P("M74,94 L86,94 L80,106 Z"), f["beak"], width=2.5, stroke_linejoin="round")

    def chest_marks(p, kind):
        body_part_default(p, kind)
        for x in (-12, 0, 12):
            for y in (-44, -32):
                p.stroke(f"M{x - 4},{y} l4,4 l4,-4", darker(kind.fur, 0.15), 2, 0.6)

    return Kind("Owl", f, f["fur"], head, {"y": 82, "spread": 18, "size": 8.5, "iris": f["iris"]},
                mouth, belly=f["chest"], ear=ear, ear_pivot=(62, 58), arms="wing",
                arm_colour=darker(f["fur"], 0.1), foot_colour=f["beak"], body=chest_marks,
                feel=Feel(pace=1.0, hop=0.7, sway=2.0, ear=0.8, arm=0.9, other1="look"))


ANIMALS = [rabbit, squirrel, raccoon_dog, pig, flamingo, penguin, fox, elephant, seal, bat, sheep,
         sloth, panda, turtle, monkey, koala, polar_bear, owl]
