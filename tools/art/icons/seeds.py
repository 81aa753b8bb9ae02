"""The twenty seeds, each resting on a small moss pad. A seed's silhouette hints at the family of
plants it grows; colours keep neighbours in the picker apart."""

from common.colour import lighten, mix
from common.paths import poly, ring
from kit import C, E, P, Icon, darker, outline_of, puffs, rounded, tube, LINE

PAD = "#6c9e9a"
GOLD = "#f2c14e"


def pad(ic):
    ic.halo(80, 84, 76)
    ic.shadow(80, 136, 52, 9)
    ic.draw(E(80, 125, 50, 15), PAD)
    ic.flat(E(80, 121, 38, 8), lighten(PAD, 0.35), 0.5)
    ic.shadow(80, 122, 30, 5, 0.3)


def teardrop(cx, top, bottom, w, pinch=0.12, shoulder=0.66):
    """Pointed at the top, round at the bottom; pinch narrows the tip."""
    h = bottom - top
    ym = top + h * shoulder
    hw, k = w / 2, 0.552
    yk = ym + k * (bottom - ym)
    return (f"M{cx},{top} C{cx + w * pinch},{top + h * .28} {cx + hw},{top + h * .4} {cx + hw},{ym} "
            f"C{cx + hw},{yk} {cx + k * hw},{bottom} {cx},{bottom} "
            f"C{cx - k * hw},{bottom} {cx - hw},{yk} {cx - hw},{ym} "
            f"C{cx - hw},{top + h * .4} {cx - w * pinch},{top + h * .28} {cx},{top} Z")


# ---- one drawer per silhouette; `c` is the seed colour, `a` its accent ----

def infinite(ic, c, a):
    ic.begin(transform="rotate(18 80 90)")
    ic.draw(P(teardrop(80, 48, 124, 52, pinch=0.22)), c)
    x, y = 80, 96
    ic.stroke(f"M{x},{y} C{x + 5},{y - 8} {x + 14},{y - 8} {x + 14},{y} C{x + 14},{y + 8} {x + 5},{y + 8} "
              f"{x},{y} C{x - 5},{y - 8} {x - 14},{y - 8} {x - 14},{y} C{x - 14},{y + 8} {x - 5},{y + 8} {x},{y} Z",
              a, 4)
    ic.shine(70, 72, 6, 11, -10)
    ic.end()


def coin(ic, c, a):
    ic.draw(C(84, 88, 34), darker(c, 0.25))
    ic.draw(C(80, 85, 34), c)
    ic.flat(C(80, 85, 25), "none", stroke=darker(c, 0.2), stroke_width=3)
    ic.draw(P(teardrop(80, 66, 104, 24, pinch=0.2)), darker(c, 0.12), width=3)
    ic.stroke("M80,72 L80,96", lighten(c, 0.5), 2.5)
    ic.shine(64, 66, 7, 12, 35, 0.65)
    ic.sparkle(118, 54, 10)
    ic.sparkle(42, 110, 6)


def puffy(ic, c, a):
    puffs(ic, [(66, 102, 18), (94, 102, 18), (80, 82, 22)], c)
    ic.shine(71, 72, 6, 9, -35, 0.6)
    ic.shine(60, 98, 4, 6, -35, 0.45)
    for x, y, r in ((112, 60, 8), (100, 42, 5), (118, 36, 3.5)):
        ic.draw(C(x, y, r), lighten(a, 0.3), width=2.5, fill_opacity=0.75)
        ic.flat(C(x - r * 0.35, y - r * 0.35, r * 0.3), "#ffffff", 0.8)


def pointed(ic, c, a):
    ic.begin(transform="rotate(10 80 90)")
    ic.draw(P(teardrop(80, 34, 124, 36, pinch=0.02, shoulder=0.72)), c)
    ic.stroke("M80,58 C78,80 78,100 80,116", a, 3.5, 0.8)
    ic.shine(72, 84, 4, 12, 0)
    ic.end()


def floating(ic, c, a):
    for ry, op in ((9, 0.5), (5, 0.7)):
        ic.flat(E(80, 112, ry * 3, ry), "none", op, stroke=lighten(a, 0.2), stroke_width=2.5)
    ic.flat(C(80, 72, 38), ic.glow_paint(a, 0.55))
    ic.draw(E(80, 72, 25, 28), c)
    ic.flat(E(80, 82, 17, 10), lighten(c, 0.4), 0.35)
    ic.shine(70, 62, 6, 10, -25, 0.6)
    ic.sparkle(114, 48, 7)
    ic.sparkle(46, 90, 5)


def triangular(ic, c, a):
    pts = [(80, 46), (116, 120), (44, 120)]
    ic.draw(P(rounded(pts, 16)), c)
    ic.flat(P(rounded([(80, 70), (98, 108), (62, 108)], 8)), lighten(c, 0.3), 0.5)
    ic.shine(68, 84, 5, 12, 25, 0.55)


def fluffy(ic, c, a):
    ic.stroke("M80,100 C78,88 82,80 80,70", outline_of(c), 3)
    crown = [(80, 58, 15)] + [(x, y, 11) for x, y in ring(80, 58, 21, 21, 9, -90)]
    edge = mix(a, "#8a86c8", 0.5)
    for cx, cy, r in crown:
        ic.flat(C(cx, cy, r + LINE / 2), edge)
    for cx, cy, r in crown:
        ic.flat(C(cx, cy, r), a)
    ic.flat(C(74, 52, 12), "#ffffff", 0.7)
    ic.draw(P(teardrop(80, 90, 124, 30, pinch=0.2)), c)
    ic.shine(74, 108, 3, 7, -10, 0.5)


def twisted(ic, c, a):
    body = P("M80,40 C106,62 106,104 80,124 C54,104 54,62 80,40 Z")
    ic.draw(body, c)
    ic.begin(clip_path=ic.clip(body))
    for y in (50, 68, 86, 104, 122):
        ic.stroke(f"M56,{y + 8} C68,{y + 10} 92,{y - 14} 104,{y - 8}", a, 6, 0.8)
    ic.end()
    ic.draw(body, c, grad=False, fill_opacity=0)
    ic.stroke("M80,42 C84,32 94,32 92,40", outline_of(c), 3.5)
    ic.shine(71, 72, 4, 12, 10, 0.55)


def opening(ic, c, a):
    ic.draw(P("M46,98 C44,70 70,56 96,66 C110,71 116,82 114,90 Z"), darker(c, 0.1),
            transform="rotate(-14 46 98)")
    ic.flat(C(80, 96, 26), ic.glow_paint(lighten(a, 0.5), 0.7))
    ic.draw(E(80, 98, 17, 15), a)
    ic.shine(74, 92, 4, 6, -30, 0.7)
    ic.draw(P("M42,100 L118,100 C118,116 102,126 80,126 C58,126 42,116 42,100 Z"), c)
    ic.stroke("M54,108 Q80,116 106,108", darker(c, 0.2), 2.5, 0.6)
    ic.sparkle(112, 50, 7)


def diamond(ic, c, a):
    outer = [(80, 42), (112, 84), (80, 124), (48, 84)]
    ic.draw(P(rounded(outer, 7)), c)
    ic.flat(P(poly([(80, 48), (96, 84), (80, 116), (64, 84)])), lighten(c, 0.3), 0.55)
    ic.flat(P(poly([(80, 48), (96, 84), (80, 84)])), lighten(c, 0.6), 0.5)
    ic.stroke("M52,84 L108,84", lighten(c, 0.5), 2, 0.7)
    ic.sparkle(104, 56, 8)


def dripping(ic, c, a):
    ic.draw(P(teardrop(78, 40, 120, 54, pinch=0.06, shoulder=0.64)), c)
    ic.shine(66, 88, 6, 13, 15, 0.55)
    ic.flat(C(88, 104, 5), lighten(c, 0.55), 0.7)
    ic.draw(P(teardrop(116, 96, 118, 13, pinch=0.05)), lighten(c, 0.2), width=3)


def winding(ic, c, a):
    tube(ic, "M80,84 C70,70 94,62 86,48 C80,38 64,40 66,50 C68,58 78,56 76,50", a, 5)
    ic.draw(P("M86,60 C96,48 110,50 114,56 C106,64 94,66 86,60 Z"), a, width=3)
    ic.draw(E(80, 102, 30, 22), c)
    ic.stroke("M58,98 C66,92 72,106 80,100 C88,94 94,108 102,100", darker(c, 0.25), 3, 0.7)
    ic.shine(68, 94, 5, 8, -40, 0.5)


def flowery(ic, c, a):
    petals = [(x, y, 15) for x, y in ring(80, 86, 19, 19, 5, -90)]
    puffs(ic, petals, c)
    for x, y in ring(80, 86, 24, 24, 5, -90):
        ic.flat(C(x, y, 5), lighten(c, 0.5), 0.6)
    ic.draw(C(80, 86, 12), a, width=3)
    ic.shine(76, 82, 3, 4, -30, 0.7)


def angular(ic, c, a):
    top, ur, lr, bot, ll, ul, mid = (80, 46), (113, 64), (113, 104), (80, 122), (47, 104), (47, 64), (80, 82)
    ic.draw(P(rounded([top, ur, lr, bot, ll, ul], 6)), c)
    ic.flat(P(poly([top, ur, mid, ul])), lighten(c, 0.35))
    ic.flat(P(poly([mid, ur, lr, bot])), darker(c, 0.2))
    ic.stroke(f"M{mid[0]},{mid[1]} L{bot[0]},{bot[1] - 3} M{mid[0]},{mid[1]} L{ur[0] - 3},{ur[1]} "
              f"M{mid[0]},{mid[1]} L{ul[0] + 3},{ul[1]}", lighten(c, 0.55), 2.5, 0.8)
    ic.shine(62, 90, 4, 9, 0, 0.45)


def crisp(ic, c, a):
    ic.begin(transform="rotate(-24 80 88)")
    body = P(teardrop(80, 40, 124, 50, pinch=0.16, shoulder=0.6))
    ic.draw(body, c)
    ic.begin(clip_path=ic.clip(body))
    for x in (62, 80, 98):
        ic.stroke(f"M{x},40 Q{x + (80 - x) * -0.2},84 {x},126", a, 4.5, 0.9)
    ic.end()
    ic.shine(70, 74, 4, 10, 0, 0.4)
    ic.end()
    for x, y, r in ((112, 110, 4), (120, 100, 3), (44, 112, 3.5)):
        ic.draw(P(poly(ring(x, y, r, r, 5))), a, width=2)
    ic.sparkle(116, 56, 7)


def beany(ic, c, a):
    ic.begin(transform="rotate(-22 80 92)")
    pod = P("M36,86 C50,66 110,66 124,86 C110,112 50,112 36,86 Z")
    ic.draw(pod, darker(c, 0.15))
    for x in (60, 80, 100):
        ic.draw(C(x, 86, 11), a)
        ic.shine(x - 4, 82, 3, 4, -30, 0.7)
    ic.draw(P("M36,86 C50,96 110,98 124,86 C112,110 50,114 36,86 Z"), c)
    ic.stroke("M124,86 C130,80 132,74 128,70", outline_of(c), 3.5)
    ic.end()


def rolling(ic, c, a):
    for y, x0, w in ((80, 20, 14), (94, 14, 18), (108, 22, 12)):
        ic.stroke(f"M{x0},{y} l{w},0", lighten(c, 0.4), 4, 0.7)
    ic.draw(C(84, 92, 30), c)
    ic.stroke("M84,92 m-4,0 a4,4 0 1,1 8,0 a9,9 0 1,1 -18,0 a15,15 0 1,1 30,4", a, 4, 0.85)
    ic.shine(72, 78, 6, 9, -35, 0.6)


def burred(ic, c, a):
    ic.draw(P(poly([p for i, pair in enumerate(zip(ring(80, 92, 38, 38, 22), ring(80, 92, 29, 29, 22, -90 + 360 / 44)))
                    for p in pair])), c, width=3)
    ic.flat(C(80, 92, 27), ic.fill(c))
    ic.draw(P("M62,80 C66,64 94,64 98,80 C92,86 68,86 62,80 Z"), a, width=3)
    ic.shine(74, 72, 6, 3, 0, 0.6)
    ic.shine(66, 104, 4, 7, 20, 0.4)


def thorny(ic, c, a):
    for angle in (-110, -55, 0, 55, 110):
        ic.draw(P("M88,62 C86,50 84,42 80,30 C76,42 74,50 72,62 Z"), a, width=3,
                transform=f"rotate({angle} 80 90)")
    ic.draw(E(80, 90, 28, 30), c)
    ic.shine(69, 78, 5, 10, -25, 0.55)


def eerie(ic, c, a):
    ic.halo(80, 88, 56, a, 0.45)
    for x, s in ((58, 1), (100, -1)):
        ic.stroke(f"M{x},64 c{-s * 8},-8 {s * 6},-14 {-s * 2},-24", lighten(a, 0.3), 3, 0.6)
    ic.draw(P(teardrop(80, 44, 124, 58, pinch=0.18)), c)
    ic.draw(P("M60,94 Q80,76 100,94 Q80,110 60,94 Z"), lighten(c, 0.5), width=3)
    ic.flat(C(80, 94, 8), a)
    ic.flat(C(80, 94, 3.5), "#fff0ff")
    ic.shine(68, 72, 4, 9, 0, 0.35)


SEEDS = [
    # id, name, silhouette, colour, accent
    (1, "無限のタネ", infinite, "#c9a27a", "#f1dcb6"),
    (2, "お金のタネ", coin, GOLD, GOLD),
    (3, "ぷくぷく", puffy, "#f7a1c4", "#c9e7ff"),
    (4, "とんがり", pointed, "#4fc1b0", "#b9f0e4"),
    (5, "ふよふよ", floating, "#9ed7ff", "#e4f4ff"),
    (6, "さんかく", triangular, "#f6a04d", None),
    (7, "ふわふわ", fluffy, "#c49a6c", "#f4f1ff"),
    (8, "ねじねじ", twisted, "#b39cf2", "#8b70d8"),
    (9, "ぱかぱか", opening, "#e9cf9a", "#9ad66b"),
    (10, "ひしひし", diamond, "#8fa2ff", None),
    (11, "ぽたぽた", dripping, "#53b9ef", None),
    (12, "ぐねぐね", winding, "#b5a05a", "#7cc46a"),
    (13, "はなはな", flowery, "#ff9eb8", "#ffd966"),
    (14, "かくかく", angular, "#ef7a6d", None),
    (15, "かりかり", crisp, "#6b5a55", "#efe2c4"),
    (16, "まめまめ", beany, "#7fc767", "#b9e68a"),
    (17, "ころころ", rolling, "#7fdcb6", "#3fa88a"),
    (18, "いがいが", burred, "#c3d65a", "#9a6540"),
    (19, "とげとげ", thorny, "#d65f95", "#f7c6dc"),
    (20, "まがまが", eerie, "#4e3580", "#ff7ae0"),
]


def icons():
    for sid, _name, draw, colour, accent in SEEDS:
        ic = Icon(f"Seed{sid}")
        pad(ic)
        # Grown from where it rests on the pad, so the seed itself reads at list-row size.
        ic.begin(transform="translate(80 122) scale(1.12) translate(-80 -122)")
        draw(ic, colour, accent)
        ic.end()
        yield ic
