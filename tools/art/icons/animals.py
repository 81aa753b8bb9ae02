"""The eighteen animal portraits: head and shoulders, big friendly eyes, all built from the same
face parts so they read as one family of characters."""

from common.colour import lighten
from common.paths import ring, smooth
from kit import INK, C, E, P, Icon, darker, outline_of, puffs, rounded

BLUSH = "#ff8fb1"


def bust(ic, colour, top=116, half=52, chest=None):
    """Shoulders cut flat at the bottom edge of the icon."""
    d = (f"M{80 - half},158 C{80 - half},{top + 16} {80 - half * 0.55},{top} 80,{top} "
         f"C{80 + half * 0.55},{top} {80 + half},{top + 16} {80 + half},158 Z")
    ic.draw(P(d), colour)
    if chest:
        ic.flat(E(80, 150, half * 0.45, 26), chest)


def eyes(ic, y, spread=17, size=9, cx=80, iris=None):
    for x in (cx - spread, cx + spread):
        if iris:
            ic.draw(C(x, y, size + 5), iris, width=3)
        ic.flat(E(x, y, size * 0.86, size), INK)
        ic.flat(C(x - size * 0.3, y - size * 0.38, size * 0.4), "#ffffff")
        ic.flat(C(x + size * 0.34, y + size * 0.36, size * 0.17), "#ffffff", 0.9)


def cheeks(ic, y, spread=30, cx=80, colour=BLUSH, size=7):
    for x in (cx - spread, cx + spread):
        ic.flat(E(x, y, size, size * 0.62), colour, 0.45)


def smile(ic, x, y, w=6, colour=INK):
    """The little cat-like mouth under the nose."""
    ic.stroke(f"M{x - w},{y} q{w / 2},{w * 0.7} {w},0 q{w / 2},{w * 0.7} {w},0", colour, 2.5, 0.8)


def nose(ic, x, y, colour, w=6):
    ic.draw(P(f"M{x - w},{y - 2} Q{x},{y - 4} {x + w},{y - 2} Q{x + 2},{y + 4} {x},{y + 4} "
              f"Q{x - 2},{y + 4} {x - w},{y - 2} Z"), colour, width=2)
    ic.shine(x - 1.5, y - 1.5, 2, 1, 0, 0.7)


def pair(ic, geom_at, colour, **attrs):
    """Draw a left/right mirrored pair: geom_at(side) with side -1 and 1."""
    for s in (-1, 1):
        geom, extra = geom_at(s)
        ic.draw(geom, colour, **{**attrs, **extra})


def tilt(angle, x, y):
    return {"transform": f"rotate({angle} {x} {y})"}


def head_shine(ic, x=58, y=56):
    ic.shine(x, y, 10, 6, -35, 0.35)


# ---- the animals: each takes its palette row ----

def rabbit(ic, f):
    bust(ic, f["fur"], chest=f["chest"])
    pair(ic, lambda s: (E(80 + s * 17, 34, 11, 30), tilt(s * 12, 80 + s * 17, 60)), f["fur"])
    pair(ic, lambda s: (E(80 + s * 17, 36, 5.5, 22), tilt(s * 12, 80 + s * 17, 60)), f["inner"], line=False)
    ic.draw(E(80, 86, 42, 37), f["fur"])
    head_shine(ic, 60, 66)
    eyes(ic, 84)
    cheeks(ic, 98)
    nose(ic, 80, 96, f["inner"], 4.5)
    smile(ic, 80, 100, 4)


def squirrel(ic, f):
    ic.draw(P("M104,140 C138,138 150,100 136,66 C126,42 100,44 104,64 C108,80 128,78 124,100 "
              "C122,116 108,122 104,140 Z"), f["fur"])
    ic.stroke("M112,60 C120,64 128,74 130,90", lighten(f["fur"], 0.4), 3, 0.7)
    bust(ic, f["fur"], chest=f["chest"])
    pair(ic, lambda s: (P(rounded([(80 + s * 14, 58), (80 + s * 36, 30), (80 + s * 40, 62)], 6)), {}),
         f["fur"])
    pair(ic, lambda s: (P(rounded([(80 + s * 22, 54), (80 + s * 34, 40), (80 + s * 36, 58)], 4)), {}),
         f["inner"], line=False)
    ic.draw(E(80, 84, 40, 35), f["fur"])
    ic.flat(E(80, 100, 26, 15), f["chest"])
    head_shine(ic, 62, 64)
    eyes(ic, 82)
    cheeks(ic, 96, 30)
    nose(ic, 80, 94, f["nose"], 4.5)
    smile(ic, 80, 98, 4)


def raccoon_dog(ic, f):
    bust(ic, f["fur"], chest=f["chest"])
    pair(ic, lambda s: (C(80 + s * 30, 50, 13), {}), f["dark"])
    ic.draw(P(smooth([(80, 46), (108, 52), (122, 80), (114, 108), (80, 120), (46, 108), (38, 80), (52, 52)])),
            f["fur"])
    ic.flat(E(80, 102, 26, 17), f["chest"])
    pair(ic, lambda s: (E(80 + s * 19, 86, 15, 11), tilt(s * -25, 80 + s * 19, 86)), f["dark"], line=False)
    head_shine(ic, 60, 62)
    eyes(ic, 84, 18, 8)
    nose(ic, 80, 98, f["dark"], 5.5)
    smile(ic, 80, 103, 4)
    cheeks(ic, 104, 33, size=5)


def pig(ic, f):
    bust(ic, f["fur"])
    pair(ic, lambda s: (P(rounded([(80 + s * 18, 52), (80 + s * 44, 38), (80 + s * 40, 68)], 6)), {}),
         darker(f["fur"], 0.08))
    ic.draw(E(80, 84, 43, 38), f["fur"])
    head_shine(ic, 60, 62)
    eyes(ic, 78, 19, 8.5)
    cheeks(ic, 96, 32)
    ic.draw(E(80, 98, 15, 11), f["snout"], width=3)
    pair(ic, lambda s: (E(80 + s * 5.5, 98, 2.5, 4), {}), outline_of(f["snout"]), line=False)
    ic.stroke("M74,113 q6,4 12,0", INK, 2.5, 0.7)


def flamingo(ic, f):
    bust(ic, f["fur"], top=124, half=50)
    for s in (-1, 1):
        ic.stroke(f"M{80 + s * 24},{140} q{s * 8},-6 {s * 16},-2", darker(f["fur"], 0.25), 2.5, 0.6)
    ic.draw(P("M62,128 C62,112 70,106 70,94 L90,92 C92,104 84,112 94,128 Z"), f["fur"])
    ic.draw(C(76, 64, 34), f["fur"])
    head_shine(ic, 58, 46)
    eyes(ic, 60, 14, 8, cx=70)
    cheeks(ic, 76, 24, cx=70, size=5)
    # Seen a little from the side so the bent, dark-tipped beak shows its shape.
    beak = P("M84,70 C96,62 112,62 120,72 C126,82 122,98 112,110 C110,100 106,92 98,88 C90,86 82,82 84,70 Z")
    ic.draw(beak, f["beak"], width=3)
    ic.begin(clip_path=ic.clip(beak))
    ic.flat(P("M100,84 Q114,82 130,86 L130,120 L100,120 Z"), f["tip"])
    ic.end()
    ic.draw(beak, f["beak"], grad=False, fill_opacity=0)
    ic.stroke("M88,74 Q100,72 112,76", outline_of(f["beak"]), 2, 0.6)

def penguin(ic, f):
    bust(ic, f["fur"], chest=f["chest"])
    pair(ic, lambda s: (E(80 + s * 46, 138, 9, 20), tilt(s * -25, 80 + s * 46, 138)), f["fur"])
    ic.draw(E(80, 80, 44, 40), f["fur"])
    ic.flat(P("M80,70 C88,56 116,58 114,84 C112,104 96,116 80,116 C64,116 48,104 46,84 "
              "C44,58 72,56 80,70 Z"), f["chest"])
    head_shine(ic, 56, 56)
    eyes(ic, 84, 16, 8.5)
    cheeks(ic, 98, 26, size=5)
    ic.draw(P("M72,94 Q80,90 88,94 Q84,104 80,104 Q76,104 72,94 Z"), f["beak"], width=3)


def fox(ic, f):
    bust(ic, f["fur"], chest=f["chest"])
    pair(ic, lambda s: (P(rounded([(80 + s * 12, 56), (80 + s * 40, 18), (80 + s * 46, 66)], 7)), {}),
         f["fur"])
    pair(ic, lambda s: (P(rounded([(80 + s * 24, 52), (80 + s * 39, 28), (80 + s * 40, 56)], 4)), {}),
         f["dark"], line=False)
    face_d = smooth([(80, 50), (112, 56), (126, 82), (104, 106), (80, 118), (56, 106), (34, 82), (48, 56)])
    ic.draw(P(face_d), f["fur"])
    ic.begin(clip_path=ic.clip(P(face_d)))
    ic.flat(P("M30,86 C50,84 70,90 80,100 C90,90 110,84 130,86 L130,130 L30,130 Z"), f["chest"])
    ic.end()
    head_shine(ic, 58, 62)
    eyes(ic, 84, 18, 8)
    nose(ic, 80, 104, f["dark"], 5)
    cheeks(ic, 98, 32, size=5)


def elephant(ic, f):
    bust(ic, f["fur"])
    pair(ic, lambda s: (E(80 + s * 40, 78, 26, 32), tilt(s * 12, 80 + s * 40, 78)), f["fur"])
    pair(ic, lambda s: (E(80 + s * 42, 80, 16, 22), tilt(s * 12, 80 + s * 42, 80)), f["inner"], line=False)
    ic.draw(E(80, 76, 36, 34), f["fur"])
    ic.draw(P("M70,90 C70,106 68,118 74,128 C78,134 92,132 92,124 C88,126 84,124 84,118 "
              "C84,108 90,100 90,90 Z"), f["fur"])
    for y in (104, 112):
        ic.stroke(f"M73,{y} q6,2 12,0", outline_of(f["fur"]), 2, 0.5)
    head_shine(ic, 64, 56)
    eyes(ic, 76, 17, 8.5)
    cheeks(ic, 92, 26, size=5)


def seal(ic, f):
    bust(ic, f["fur"])
    pair(ic, lambda s: (E(80 + s * 44, 140, 10, 18), tilt(s * -35, 80 + s * 44, 140)), darker(f["fur"], 0.1))
    ic.draw(E(80, 82, 46, 40), f["fur"])
    for x, y in ((60, 60), (100, 54), (108, 70), (52, 74)):
        ic.flat(C(x, y, 3), darker(f["fur"], 0.18), 0.6)
    head_shine(ic, 56, 58)
    eyes(ic, 78, 19, 9)
    pair(ic, lambda s: (E(80 + s * 9, 100, 11, 9), {}), f["muzzle"], width=2.5)
    for s in (-1, 1):
        for dy in (-4, 2):
            ic.stroke(f"M{80 + s * 18},{100 + dy} l{s * 14},{dy * 1.2}", outline_of(f["fur"]), 1.8, 0.6)
    nose(ic, 80, 92, f["nose"], 5)
    cheeks(ic, 92, 34, size=5)


def bat(ic, f):
    wing = lambda s: (P(f"M80,124 C{80 + s * 30},112 {80 + s * 56},100 {80 + s * 76},108 "
                        f"C{80 + s * 70},118 {80 + s * 72},130 {80 + s * 66},140 "
                        f"C{80 + s * 58},134 {80 + s * 50},138 {80 + s * 46},148 "
                        f"C{80 + s * 40},142 {80 + s * 30},144 80,150 Z"), {})
    pair(ic, wing, f["wing"])
    bust(ic, f["fur"], half=40)
    pair(ic, lambda s: (P(rounded([(80 + s * 12, 60), (80 + s * 38, 16), (80 + s * 46, 72)], 7)), {}),
         f["fur"])
    pair(ic, lambda s: (P(rounded([(80 + s * 22, 56), (80 + s * 36, 30), (80 + s * 40, 62)], 4)), {}),
         f["inner"], line=False)
    ic.draw(E(80, 86, 40, 34), f["fur"])
    ic.flat(E(80, 92, 30, 24), f["face"], 0.7)
    head_shine(ic, 60, 66)
    eyes(ic, 86, 16, 8.5)
    cheeks(ic, 100, 28, size=5)
    ic.flat(P("M72,103 l3,6 l3,-5 Z M82,103 l3,5 l3,-6 Z"), "#ffffff")
    ic.stroke("M70,103 q10,4 20,0", INK, 2.2, 0.7)


def sheep(ic, f):
    puffs(ic, [(80 + x, 142 + y, 14) for x, y in ((-40, 4), (-22, -8), (0, -12), (22, -8), (40, 4))]
          + [(-44 + 80, 156, 14), (80, 152, 20), (124, 156, 14)], f["wool"])
    pair(ic, lambda s: (E(80 + s * 40, 78, 16, 8), tilt(s * 22, 80 + s * 40, 78)), f["face"])
    puffs(ic, [(x, y, 13) for x, y in ring(80, 84, 34, 34, 10, -90)], f["wool"])
    ic.draw(E(80, 90, 27, 29), f["face"])
    puffs(ic, [(64, 60, 12), (80, 56, 13), (96, 60, 12)], f["wool"])
    eyes(ic, 88, 12, 7.5)
    cheeks(ic, 102, 19, size=4.5)
    nose(ic, 80, 102, darker(f["face"], 0.35), 4)
    smile(ic, 80, 106, 3.5)


def sloth(ic, f):
    bust(ic, f["fur"])
    ic.flat(E(80, 150, 22, 24), f["face"], 0.6)
    ic.draw(E(80, 80, 44, 40), f["fur"])
    ic.flat(E(80, 86, 36, 30), f["face"])
    pair(ic, lambda s: (P(f"M{80 + s * 8},78 C{80 + s * 14},72 {80 + s * 30},72 {80 + s * 32},84 "
                          f"C{80 + s * 34},96 {80 + s * 26},98 {80 + s * 22},96 Z"), {}), f["mask"], line=False)
    head_shine(ic, 58, 54)
    eyes(ic, 82, 18, 7.5)
    nose(ic, 80, 96, f["nose"], 6)
    ic.stroke("M70,104 q10,8 20,0", INK, 2.5, 0.75)
    cheeks(ic, 100, 30, size=4.5)


def panda(ic, f):
    bust(ic, f["dark"])
    ic.flat(P("M56,158 C60,134 70,126 80,126 C90,126 100,134 104,158 Z"), ic.fill(f["fur"]))
    pair(ic, lambda s: (C(80 + s * 33, 50, 13), {}), f["dark"])
    ic.draw(E(80, 84, 44, 38), f["fur"])
    pair(ic, lambda s: (E(80 + s * 18, 84, 12, 15), tilt(s * -30, 80 + s * 18, 84)), f["dark"], line=False)
    head_shine(ic, 58, 60)
    eyes(ic, 83, 18, 7.5)
    nose(ic, 80, 99, f["dark"], 5.5)
    smile(ic, 80, 104, 4)
    cheeks(ic, 104, 32, size=5)


def turtle(ic, f):
    shell = P("M22,158 C22,126 48,110 80,110 C112,110 138,126 138,158 Z")
    ic.draw(shell, f["shell"])
    ic.begin(clip_path=ic.clip(shell))
    for x, y in ((80, 142), (50, 148), (110, 148), (80, 116)):
        ic.flat(P(rounded(ring(x, y, 14, 14, 6, 0), 3)), lighten(f["shell"], 0.3), 0.7)
    ic.end()
    ic.draw(P("M62,122 C62,112 64,104 66,98 L94,98 C96,104 98,112 98,122 Z"), f["fur"])
    ic.draw(E(80, 72, 38, 34), f["fur"])
    for x, y, r in ((56, 56, 4), (104, 58, 3.5), (98, 44, 3)):
        ic.flat(C(x, y, r), darker(f["fur"], 0.15), 0.5)
    head_shine(ic, 62, 52)
    eyes(ic, 72, 16, 8.5)
    cheeks(ic, 86, 28, size=5)
    ic.stroke("M68,90 q12,9 24,0", INK, 2.5, 0.75)


def monkey(ic, f):
    bust(ic, f["fur"], chest=f["face"])
    pair(ic, lambda s: (C(80 + s * 42, 82, 14), {}), f["fur"])
    pair(ic, lambda s: (C(80 + s * 42, 82, 8), {}), f["face"], line=False)
    ic.draw(E(80, 80, 38, 36), f["fur"])
    ic.flat(P("M80,74 C86,62 110,62 108,82 C106,96 112,100 108,106 C100,116 60,116 52,106 "
              "C48,100 54,96 52,82 C50,62 74,62 80,74 Z"), f["face"])
    ic.stroke("M70,54 q10,-8 20,0", darker(f["fur"], 0.2), 2.5, 0.6)
    head_shine(ic, 60, 56)
    eyes(ic, 82, 14, 8)
    pair(ic, lambda s: (C(80 + s * 3.5, 96, 1.8), {}), outline_of(f["face"]), line=False)
    ic.stroke("M70,102 q10,8 20,0", INK, 2.5, 0.75)
    cheeks(ic, 98, 24, size=5)


def koala(ic, f):
    bust(ic, f["fur"], chest=f["chest"])
    pair(ic, lambda s: (C(80 + s * 40, 56, 22), {}), f["fur"])
    pair(ic, lambda s: (C(80 + s * 40, 58, 13), {}), f["chest"], line=False)
    ic.draw(E(80, 86, 40, 36), f["fur"])
    head_shine(ic, 60, 66)
    eyes(ic, 84, 20, 7.5)
    ic.draw(E(80, 96, 9, 12), f["nose"], width=2.5)
    ic.shine(77, 90, 2.5, 4, 0, 0.5)
    cheeks(ic, 100, 30, size=5)


def polar_bear(ic, f):
    bust(ic, f["fur"])
    pair(ic, lambda s: (C(80 + s * 34, 52, 12), {}), f["fur"])
    pair(ic, lambda s: (C(80 + s * 34, 53, 6), {}), f["inner"], line=False)
    ic.draw(E(80, 84, 44, 38), f["fur"])
    ic.draw(E(80, 100, 18, 13), f["muzzle"], width=2.5)
    head_shine(ic, 58, 62)
    eyes(ic, 80, 19, 8)
    nose(ic, 80, 96, f["nose"], 6)
    smile(ic, 80, 102, 4)
    cheeks(ic, 96, 32, size=5)


def owl(ic, f):
    bust(ic, f["fur"], chest=f["chest"])
    for x in (68, 80, 92):
        for y in (140, 150):
            ic.stroke(f"M{x - 4},{y} l4,4 l4,-4", darker(f["fur"], 0.15), 2, 0.6)
    pair(ic, lambda s: (P(f"M{80 + s * 44},118 C{80 + s * 56},128 {80 + s * 56},150 {80 + s * 50},158 "
                          f"L{80 + s * 30},158 C{80 + s * 34},140 {80 + s * 36},126 {80 + s * 44},118 Z"), {}),
         darker(f["fur"], 0.1))
    pair(ic, lambda s: (P(rounded([(80 + s * 16, 52), (80 + s * 40, 24), (80 + s * 42, 58)], 5)), {}), f["fur"])
    ic.draw(E(80, 82, 44, 38), f["fur"])
    pair(ic, lambda s: (C(80 + s * 18, 82, 20), {}), f["disc"], line=False)
    head_shine(ic, 54, 60)
    eyes(ic, 82, 18, 8.5, iris=f["iris"])
    ic.draw(P("M74,94 L86,94 L80,106 Z"), f["beak"], width=2.5, stroke_linejoin="round")


ANIMALS = [
    # id, name, drawer, palette
    (1, "ウサギ", rabbit, {"fur": "#f4eefa", "chest": "#ffffff", "inner": "#ffb3c8"}),
    (2, "リス", squirrel, {"fur": "#dc8a48", "chest": "#f8e2c2", "inner": "#f0b47e", "nose": "#6b3d2e"}),
    (3, "タヌキ", raccoon_dog, {"fur": "#b08b67", "chest": "#f2e4cb", "dark": "#5e4b4f"}),
    (4, "ブタ", pig, {"fur": "#f9b6c6", "snout": "#f48fab"}),
    (5, "フラミンゴ", flamingo, {"fur": "#ff94b6", "beak": "#fff1e8", "tip": "#4a3352"}),
    (6, "ペンギン", penguin, {"fur": "#40528c", "chest": "#f4f6ff", "beak": "#ffb04c"}),
    (7, "キツネ", fox, {"fur": "#f28a3d", "chest": "#fff3e4", "dark": "#6e3b32"}),
    (8, "ゾウ", elephant, {"fur": "#a6afd4", "inner": "#e9b8d0"}),
    (9, "アザラシ", seal, {"fur": "#c6d1e3", "muzzle": "#f3f6fc", "nose": "#4b4463"}),
    (10, "コウモリ", bat, {"fur": "#806dab", "wing": "#5b4c8c", "inner": "#e7a8c8", "face": "#b6a6dc"}),
    (11, "ヒツジ", sheep, {"wool": "#fbf8f1", "face": "#f0d4bc"}),
    (12, "ナマケモノ", sloth, {"fur": "#b39a7d", "face": "#efe1cb", "mask": "#765e4c", "nose": "#4f3f3c"}),
    (13, "パンダ", panda, {"fur": "#f8f8fb", "dark": "#3d3756"}),
    (14, "カメ", turtle, {"fur": "#9bd581", "shell": "#c39556"}),
    (15, "サル", monkey, {"fur": "#a8704b", "face": "#f7d2b2"}),
    (16, "コアラ", koala, {"fur": "#a9b2c8", "chest": "#f3f0f7", "nose": "#4a4562"}),
    (17, "シロクマ", polar_bear, {"fur": "#eef2fb", "inner": "#d9ddee", "muzzle": "#fbfcff", "nose": "#4a4562"}),
    (18, "フクロウ", owl, {"fur": "#a97c57", "chest": "#e9d2b4", "disc": "#f3e1c6", "iris": "#ffd45c",
                        "beak": "#f3a94a"}),
]


def icons():
    for aid, _name, draw, palette in ANIMALS:
        ic = Icon(f"Animal{aid}")
        ic.halo(80, 82, 78)
        draw(ic, palette)
        yield ic
