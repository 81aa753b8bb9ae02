"""The twenty-two items: fertilizer, six destination maps, twelve foods (two per destination),
the planter that opens the second grow place, the bag and the feather."""

import math

from common.colour import lighten
from common.paths import poly, smooth
from kit import INK, C, E, P, R, Icon, darker, outline_of, puffs, rounded, tube

PIN = "#ff7a8a"
RICE = "#fbfaf6"
NORI = "#3b5a52"


def ground(ic, rx=46, y=138):
    ic.halo(80, 84, 76)
    ic.shadow(80, y, rx, 8)


def steam(ic, xs, y=40):
    for i, x in enumerate(xs):
        ic.stroke(f"M{x},{y + 14} c-6,-6 6,-10 0,-16 c-5,-5 4,-8 0,-12", "#ffffff", 3.5, 0.55 - 0.1 * (i % 2))


# ---- fertilizer, planter, bag, feather ----

def fertilizer(ic, p):
    ground(ic, 40)
    sack = P("M48,66 C40,84 36,116 46,132 C58,140 102,140 114,132 C124,116 120,84 112,66 "
             "C100,60 60,60 48,66 Z")
    ic.draw(sack, p["sack"])
    ic.draw(P("M56,66 C55,56 52,48 48,40 q8,5 16,0 q8,5 16,0 q8,5 16,0 q8,5 16,0 C108,48 105,56 104,66 Z"),
            p["sack"])
    ic.draw(R(54, 58, 52, 10, 5), p["tie"], width=3)
    ic.draw(C(80, 102, 19), p["badge"], width=3)
    ic.draw(P("M80,116 C66,110 66,92 84,86 C94,84 96,88 96,88 C96,104 90,114 80,116 Z"), p["leaf"], width=3)
    ic.stroke("M80,114 C82,104 86,96 92,90", darker(p["leaf"], 0.35), 2.2)
    ic.shine(58, 90, 5, 14, 10, 0.4)
    for x, y, r in ((30, 70, 6), (128, 56, 8), (124, 100, 5)):
        ic.sparkle(x, y, r, p["glint"])


def planter(ic, p):
    ground(ic, 56, 140)
    ic.draw(P("M26,84 L134,84 L124,134 Q123,138 118,138 L42,138 Q37,138 36,134 Z"), p["wood"])
    for y in (102, 120):
        ic.stroke(f"M{31 + (y - 84) * 0.2},{y} L{129 - (y - 84) * 0.2},{y}", darker(p["wood"], 0.25), 2.5, 0.6)
    ic.draw(R(20, 74, 120, 16, 7), lighten(p["wood"], 0.1))
    ic.flat(E(80, 78, 54, 4), p["soil"])
    for x, lean in ((56, -1), (100, 1)):
        tube(ic, f"M{x},78 C{x},68 {x + lean * 2},62 {x + lean * 4},58", p["leaf"], 3.5)
        ic.draw(P(f"M{x + lean * 4},60 C{x + lean * 16},52 {x + lean * 22},56 {x + lean * 24},60 "
                  f"C{x + lean * 16},68 {x + lean * 8},66 {x + lean * 4},60 Z"), p["leaf"], width=3)
    ic.draw(C(80, 44, 20), p["badge"])
    ic.stroke("M80,34 L80,54 M70,44 L90,44", "#ffffff", 6)
    ic.shine(54, 96, 4, 10, 0, 0.35)


def bag(ic, p):
    ground(ic, 50)
    tube(ic, "M48,72 C46,40 114,40 112,72", p["strap"], 8)
    ic.draw(R(28, 66, 104, 70, 18), p["leather"])
    ic.draw(R(36, 98, 24, 30, 8), darker(p["leather"], 0.08), width=3)
    ic.draw(R(100, 98, 24, 30, 8), darker(p["leather"], 0.08), width=3)
    ic.draw(P("M30,76 C30,68 38,64 46,64 L114,64 C122,64 130,68 130,76 L130,92 "
              "C116,104 44,104 30,92 Z"), lighten(p["leather"], 0.12))
    ic.stroke("M38,86 C56,96 104,96 122,86", lighten(p["leather"], 0.45), 2, 0.6,
              stroke_dasharray="4 5")
    ic.draw(R(70, 90, 20, 24, 6), p["buckle"], width=3)
    ic.flat(R(76, 96, 8, 12, 3), darker(p["buckle"], 0.3))
    ic.shine(42, 78, 4, 8, -20, 0.45)


def feather(ic, p):
    ic.halo(80, 80, 72, p["glow"], 0.5)

    def along(t):
        # The shaft: a quadratic curve from the quill end up to the tip.
        (x0, y0), (x1, y1), (x2, y2) = (40, 142), (58, 62), (126, 22)
        u = 1 - t
        x, y = u * u * x0 + 2 * u * t * x1 + t * t * x2, u * u * y0 + 2 * u * t * y1 + t * t * y2
        dx, dy = 2 * u * (x1 - x0) + 2 * t * (x2 - x1), 2 * u * (y1 - y0) + 2 * t * (y2 - y1)
        n = math.hypot(dx, dy)
        return x, y, -dy / n, dx / n

    def width(t, notches):
        w = 26 * math.sin(math.pi * min(1, (t - 0.12) / 0.88)) ** 0.6 if t > 0.12 else 0
        return w * (0.55 if any(abs(t - k) < 0.03 for k in notches) else 1)

    ts = [0.12 + i * 0.88 / 28 for i in range(29)]
    left = [(x + nx * width(t, (0.42, 0.7)), y + ny * width(t, (0.42, 0.7))) for t in ts for x, y, nx, ny in [along(t)]]
    right = [(x - nx * width(t, (0.55,)), y - ny * width(t, (0.55,))) for t in ts for x, y, nx, ny in [along(t)]]
    vane = P(poly(left + right[::-1]))
    ic.draw(vane, p["vane"], stroke_linejoin="round")
    ic.begin(clip_path=ic.clip(vane))
    ic.flat(P("M60,150 C84,110 104,70 140,30 L160,60 L160,160 Z"), p["edge"], 0.6)
    for t in (0.3, 0.48, 0.64, 0.8):
        x, y, nx, ny = along(t)
        for side in (1, -1):
            ic.stroke(f"M{x:.1f},{y:.1f} l{(side * nx * 22 - 10):.1f},{(side * ny * 22 + 6):.1f}",
                      lighten(p["vane"], 0.55), 2, 0.7)
    ic.end()
    shaft = "M40,142 Q58,62 126,22"
    puffs(ic, [(46, 122, 7), (54, 124, 6), (40, 128, 5)], lighten(p["vane"], 0.4))
    ic.stroke(shaft, outline_of(p["vane"]), 6)
    ic.stroke(shaft, p["quill"], 3)
    ic.shine(70, 84, 4, 14, 30, 0.45)
    for x, y, r in ((124, 66, 8), (34, 70, 7), (110, 112, 5), (64, 32, 5)):
        ic.sparkle(x, y, r)


# ---- maps ----

SHEET = [(24, 40), (62, 48), (100, 40), (138, 48), (138, 128), (100, 120), (62, 128), (24, 120)]


def map_sheet(ic, p, scene):
    ground(ic, 58, 136)
    outline = P(poly(SHEET))
    ic.draw(outline, p["paper"], stroke_linejoin="round")
    ic.begin(clip_path=ic.clip(outline))
    scene(ic, p)
    ic.stroke("M34,114 C50,98 64,118 78,100 C88,88 98,96 108,80", "#ffffff", 3.5, 0.9,
              stroke_dasharray="1 7")
    ic.flat(P(poly([(62, 48), (100, 40), (100, 120), (62, 128)])), "#1b1440", 0.12)
    ic.end()
    ic.flat(outline, "none", stroke=outline_of(p["paper"]), stroke_width=4, stroke_linejoin="round")
    ic.stroke("M62,48 L62,128 M100,40 L100,120", outline_of(p["paper"]), 2, 0.5)
    # The pin marks where the cat is headed.
    ic.draw(P("M110,84 C100,70 98,66 98,60 C98,52 104,46 110,46 C116,46 122,52 122,60 "
              "C122,66 120,70 110,84 Z"), PIN, width=3)
    ic.flat(C(110, 59, 5), "#ffffff", 0.9)


def hill(x0, x1, top, base=140):
    mid = (x0 + x1) / 2
    return P(f"M{x0},{base} C{x0},{top + 10} {mid - (x1 - x0) * 0.25},{top} {mid},{top} "
             f"C{mid + (x1 - x0) * 0.25},{top} {x1},{top + 10} {x1},{base} Z")


def pine(ic, x, base, h, colour):
    w = h * 0.42
    ic.draw(R(x - 3, base - 6, 6, 10, 2), "#9a6a4c", width=2.5)
    for apex, foot, s in ((0.6, 0.08, 1.0), (0.82, 0.35, 0.78), (1.0, 0.58, 0.55)):
        ic.draw(P(rounded([(x, base - h * apex), (x + w * s, base - h * foot), (x - w * s, base - h * foot)], 3)),
                colour, width=2.5)


def meadow(ic, p):
    ic.flat(C(44, 58, 7), "#fff6d8", 0.9)
    ic.draw(hill(10, 96, 74), p["far"], width=2.5)
    ic.draw(hill(60, 160, 84), p["near"], width=2.5)
    for x, y, c in ((40, 100, "#ffffff"), (54, 92, "#ffc2d6"), (86, 104, "#ffe07a"), (122, 104, "#ffffff"),
                    (100, 116, "#ffc2d6"), (30, 116, "#ffe07a")):
        ic.flat(C(x, y, 3.2), c)


def forest(ic, p):
    ic.draw(hill(-10, 170, 100), p["near"], width=2.5)
    pine(ic, 44, 108, 56, p["tree"])
    pine(ic, 76, 100, 44, darker(p["tree"], 0.1))
    pine(ic, 126, 112, 50, p["tree"])


def rain_forest(ic, p):
    ic.draw(hill(-10, 170, 104), p["near"], width=2.5)
    for x, y, r in ((44, 92, 18), (84, 98, 14), (126, 98, 16)):
        ic.draw(R(x - 3, y + r - 6, 6, 18, 2), "#9a6a4c", width=2.5)
        puffs(ic, [(x, y, r), (x - r * 0.7, y + r * 0.4, r * 0.6), (x + r * 0.7, y + r * 0.4, r * 0.6)], p["tree"])
    puffs(ic, [(56, 56, 10), (70, 50, 13), (86, 56, 9)], "#eef1ff")
    for x in (56, 68, 80):
        ic.stroke(f"M{x},70 l-3,8", p["rain"], 3)


def tropics(ic, p):
    ic.flat(R(0, 96, 160, 50), p["sea"])
    ic.stroke("M30,108 q6,-4 12,0 M84,116 q6,-4 12,0", "#ffffff", 2.5, 0.7)
    ic.draw(E(66, 104, 34, 10), p["sand"], width=2.5)
    ic.stroke("M66,102 C64,86 68,70 78,60", outline_of("#b07a4e"), 7)
    ic.stroke("M66,102 C64,86 68,70 78,60", "#c48a5c", 4)
    for a in (-160, -120, -60, -20):
        x2, y2 = 78 + 24 * math.cos(math.radians(a)), 60 + 24 * math.sin(math.radians(a)) + 12
        ic.draw(P(f"M78,60 Q{(78 + x2) / 2 + 4},{(60 + y2) / 2 - 12} {x2:.0f},{y2:.0f} "
                  f"Q{(78 + x2) / 2},{(60 + y2) / 2} 78,62 Z"), p["tree"], width=2.5)
    ic.flat(C(40, 58, 8), "#ffe38a", 0.9)


def snowfield(ic, p):
    ic.draw(P("M4,130 L46,62 L72,98 L96,68 L156,130 Z"), p["far"], width=2.5)
    ic.flat(P("M46,62 L58,82 L50,78 L42,86 L36,78 Z"), "#ffffff")
    ic.flat(P("M96,68 L110,86 L100,82 L92,88 L86,80 Z"), "#ffffff")
    ic.draw(hill(-10, 170, 108), p["near"], width=2.5)
    for x, y, r in ((36, 54, 7), (128, 58, 6)):
        ic.stroke(" ".join(f"M{x + r * math.cos(math.radians(a)):.1f},{y + r * math.sin(math.radians(a)):.1f} "
                           f"L{x - r * math.cos(math.radians(a)):.1f},{y - r * math.sin(math.radians(a)):.1f}"
                           for a in (0, 60, 120)), "#ffffff", 2.2)


def cave(ic, p):
    ic.draw(P("M-4,132 C10,80 40,54 80,52 C120,54 150,80 164,132 Z"), p["far"], width=2.5)
    ic.draw(P("M52,132 C52,96 64,80 80,80 C96,80 108,96 108,132 Z"), p["hole"], width=2.5)
    for x, y in ((38, 100), (124, 102), (56, 74)):
        ic.flat(P(poly([(x, y - 6), (x + 4, y), (x, y + 6), (x - 4, y)])), p["gem"])
    ic.flat(C(74, 112, 2.5), "#ffe38a")
    ic.flat(C(86, 112, 2.5), "#ffe38a")


# ---- foods ----

def rice_ball(ic, p, x=80, y=92, s=1.0):
    pts = [(x, y - 44 * s), (x + 44 * s, y + 34 * s), (x - 44 * s, y + 34 * s)]
    ic.draw(P(rounded(pts, 22 * s)), RICE)
    ic.draw(R(x - 18 * s, y + 6 * s, 36 * s, 30 * s, 4 * s), NORI, width=3)
    ic.shine(x - 12 * s, y - 14 * s, 5 * s, 9 * s, 30, 0.9)


def onigiri(ic, p):
    ground(ic, 50, 140)
    rice_ball(ic, p, 80, 88, 1.18)
    for x, y in ((70, 62), (92, 58), (102, 80), (58, 84)):
        ic.flat(E(x, y, 1.6, 2.6), "#d8cfb8", transform=f"rotate(30 {x} {y})")


def tenmusu(ic, p):
    ground(ic, 46)
    rice_ball(ic, p, 80, 100, 0.9)
    ic.draw(P("M80,58 C66,50 58,34 62,18 C70,22 76,30 80,38 C84,30 90,22 98,18 C102,34 94,50 80,58 Z"),
            p["shrimp"], width=3)
    ic.stroke("M70,28 Q76,40 80,46 M90,28 Q84,40 80,46", darker(p["shrimp"], 0.25), 2.2, 0.7)
    puffs(ic, [(80, 62, 12), (68, 66, 8), (92, 66, 8)], p["batter"])
    for x, y in ((74, 58), (86, 62), (80, 68)):
        ic.flat(C(x, y, 1.8), lighten(p["batter"], 0.5))


def bread(ic, p):
    ground(ic, 52)
    ic.draw(P("M26,118 C20,90 36,56 80,54 C124,56 140,90 134,118 C132,132 28,132 26,118 Z"), p["crust"])
    ic.flat(E(80, 84, 44, 22), lighten(p["crust"], 0.25), 0.5)
    for x in (54, 80, 106):
        ic.draw(P(f"M{x - 12},{94} C{x - 8},{80} {x + 2},{70} {x + 12},{66} C{x + 8},{80} {x - 2},{90} {x - 12},{94} Z"),
                p["crumb"], width=2.5)
    ic.shine(46, 76, 5, 10, 40, 0.5)


def sandwich(ic, p):
    ground(ic, 54)
    side = R(26, 88, 108, 44, 8)
    ic.draw(side, p["crust"])
    ic.begin(clip_path=ic.clip(side))
    ic.flat(R(20, 94, 120, 9), p["bread"])
    ic.flat(R(20, 110, 120, 8), p["egg"])
    ic.flat(R(20, 117, 120, 6), p["tomato"])
    ic.flat(R(20, 122, 120, 9), p["bread"])
    ic.end()
    ic.draw(P(smooth([(22, 106), (32, 101), (42, 108), (54, 101), (66, 108), (78, 101), (90, 108),
                      (102, 101), (114, 108), (126, 101), (138, 106), (132, 113), (28, 113)])), p["leaf"], width=3)
    ic.draw(P(rounded([(80, 30), (134, 90), (26, 90)], 12)), p["crust"])
    ic.draw(P(rounded([(80, 42), (122, 86), (38, 86)], 9)), p["bread"], line=False)
    ic.shine(64, 66, 4, 11, 40, 0.55)


def candy(ic, p):
    ground(ic, 50)
    ic.halo(80, 86, 60, "#ffffff", 0.15)
    for s in (-1, 1):
        ic.draw(P(f"M{80 + s * 26},88 L{80 + s * 52},66 C{80 + s * 58},78 {80 + s * 58},98 {80 + s * 52},110 Z"),
                p["wrap"], stroke_linejoin="round")
        ic.stroke(f"M{80 + s * 34},86 L{80 + s * 50},76 M{80 + s * 34},90 L{80 + s * 50},100",
                  darker(p["wrap"], 0.2), 2, 0.6)
    ic.draw(C(80, 88, 28), p["candy"])
    ic.begin(clip_path=ic.clip(C(80, 88, 28)))
    for dx in (-30, -10, 10, 30):
        ic.stroke(f"M{80 + dx - 14},124 L{80 + dx + 14},52", p["stripe"], 7, 0.9)
    ic.end()
    ic.draw(C(80, 88, 28), p["candy"], grad=False, fill_opacity=0)
    ic.shine(70, 76, 6, 9, -35, 0.75)


def lollipop(ic, p):
    ground(ic, 26, 140)
    ic.draw(R(76, 92, 8, 46, 4), p["stick"], width=3)
    ic.draw(C(80, 66, 38), p["candy"])
    ic.begin(clip_path=ic.clip(C(80, 66, 38)))
    d = " ".join(f"{'M' if i == 0 else 'L'}{80 + (2 + i * 0.55) * math.cos(i * 0.35):.1f},"
                 f"{66 + (2 + i * 0.55) * math.sin(i * 0.35):.1f}" for i in range(64))
    ic.stroke(d, p["swirl"], 8, 0.95)
    ic.end()
    ic.draw(C(80, 66, 38), p["candy"], grad=False, fill_opacity=0)
    ic.shine(62, 48, 7, 11, -35, 0.7)
    ic.draw(R(70, 98, 20, 8, 4), p["ribbon"], width=2.5)


def ice_pop(ic, p):
    ground(ic, 26, 140)
    ic.draw(R(72, 104, 16, 34, 7), p["stick"], width=3)
    body = R(46, 26, 68, 88, 26)
    ic.draw(body, p["top"])
    ic.begin(clip_path=ic.clip(body))
    ic.flat(P("M40,74 C60,66 90,82 120,72 L120,120 L40,120 Z"), ic.fill(p["bottom"]))
    ic.stroke("M40,74 C60,66 90,82 120,72", outline_of(p["bottom"]), 2.5, 0.6)
    ic.end()
    ic.draw(body, p["top"], grad=False, fill_opacity=0, stroke=outline_of(p["bottom"]))
    ic.shine(60, 50, 5, 16, 0, 0.6)
    for x, y in ((74, 90), (92, 98), (84, 86)):
        ic.flat(E(x, y, 1.8, 3), "#ffffff", 0.8)


def soft_serve(ic, p):
    ground(ic, 24, 142)
    cone = P(rounded([(50, 86), (110, 86), (80, 140)], 6))
    ic.draw(cone, p["cone"])
    ic.begin(clip_path=ic.clip(cone))
    for k in range(-4, 5):
        ic.stroke(f"M{80 + k * 12 - 30},80 l60,60", darker(p["cone"], 0.2), 2.5, 0.6)
        ic.stroke(f"M{80 + k * 12 + 30},80 l-60,60", darker(p["cone"], 0.2), 2.5, 0.6)
    ic.end()
    for (x, y, rx, ry) in ((80, 84, 36, 12), (80, 70, 30, 11), (80, 56, 22, 10), (80, 44, 13, 8)):
        ic.draw(E(x, y, rx, ry), p["cream"])
    ic.draw(P("M76,38 C76,30 80,26 86,24 C84,30 86,34 84,38 Z"), p["cream"], width=3)
    for y, rx in ((66, 18), (52, 12)):
        ic.shine(80 - rx * 0.6, y, rx * 0.4, 3, -10, 0.7)
    ic.sparkle(118, 46, 7)


def oden(ic, p):
    ground(ic, 36, 142)
    ic.draw(R(77, 14, 6, 128, 3), p["stick"], width=2.5)
    ic.draw(P(rounded([(80, 96), (114, 138), (46, 138)], 7)), p["konnyaku"])
    for x, y in ((72, 124), (88, 126), (80, 114)):
        ic.flat(C(x, y, 2), darker(p["konnyaku"], 0.3))
    ic.draw(R(52, 62, 56, 32, 12), p["daikon"])
    ic.flat(E(80, 69, 20, 4), lighten(p["daikon"], 0.45), 0.7)
    ic.draw(C(80, 38, 21), p["ball"])
    ic.shine(71, 31, 5, 7, -30, 0.6)
    steam(ic, (38, 122), 46)

def cup_noodles(ic, p):
    ground(ic, 40, 140)
    ic.draw(P("M40,62 C32,42 50,20 78,18 C98,18 110,28 108,40 C90,40 64,46 56,62 Z"), p["lid"], width=3)
    ic.draw(C(78, 32, 6), p["band"], width=2.5)
    ic.draw(P("M38,64 L122,64 L110,134 Q109,138 104,138 L56,138 Q51,138 50,134 Z"), p["cup"])
    ic.flat(P("M41,84 L119,84 L116,102 L44,102 Z"), p["band"])
    ic.draw(C(80, 114, 10), p["band"], width=3)
    ic.draw(E(80, 64, 44, 9), p["noodle"], width=3.5)
    ic.stroke("M48,64 q5,-4 10,0 q5,4 10,0 q5,-4 10,0 q5,4 10,0 q5,-4 10,0 q5,4 10,0 q5,-4 10,0",
              darker(p["noodle"], 0.2), 2.2, 0.8)
    steam(ic, (116, 130), 34)
    ic.shine(50, 94, 4, 16, -8, 0.45)

def jerky(ic, p):
    ground(ic, 48, 140)
    ic.stroke("M18,40 Q80,52 142,40", outline_of(p["twine"]), 5)
    ic.stroke("M18,40 Q80,52 142,40", p["twine"], 2.5)
    for x, top, length, lean, shade in ((50, 44, 88, -4, 0.0), (82, 47, 80, 3, 0.1), (112, 44, 86, -2, 0.04)):
        w = 15
        d = smooth([(x - w, top), (x + w, top), (x + w + 2, top + length * 0.35), (x + w - 2 + lean, top + length * 0.7),
                    (x + 6 + lean, top + length), (x - 8 + lean, top + length - 6), (x - w + lean, top + length * 0.6),
                    (x - w - 2, top + length * 0.3)])
        colour = darker(p["meat"], shade)
        ic.draw(P(d), colour)
        for dx in (-6, 3):
            ic.stroke(f"M{x + dx},{top + 12} q{4},{length * 0.3} {lean - 1},{length * 0.6}",
                      lighten(colour, 0.4), 2.5, 0.6)
        ic.draw(R(x - 5, top - 12, 10, 20, 3), p["peg"], width=2.5)
    ic.shine(42, 70, 3, 9, 0, 0.35)

def tin(ic, p):
    ground(ic, 48)
    ic.draw(P("M32,66 L128,66 L128,120 C128,136 32,136 32,120 Z"), p["metal"])
    ic.flat(P("M33,80 L127,80 L127,114 C112,122 48,122 33,114 Z"), ic.fill(p["label"]))
    ic.draw(P("M56,98 C64,86 86,86 96,98 C86,110 64,110 56,98 Z M96,98 L106,90 L106,106 Z"), p["fish"],
            width=2.5)
    ic.flat(C(66, 96, 2.2), INK)
    ic.draw(E(80, 66, 48, 14), lighten(p["metal"], 0.1))
    ic.flat(E(80, 66, 38, 9), "none", stroke=darker(p["metal"], 0.15), stroke_width=2)
    ic.draw(E(98, 64, 10, 5), p["metal"], width=2.5, fill_opacity=0.2)
    ic.shine(40, 98, 3, 12, 0, 0.5)


MAP_SCENES = {"meadow": meadow, "forest": forest, "rain_forest": rain_forest, "tropics": tropics,
              "snowfield": snowfield, "cave": cave}


def map_of(scene):
    return lambda ic, p: map_sheet(ic, p, MAP_SCENES[scene])


ITEMS = [
    # id, name, drawer, palette
    (1, "肥料", fertilizer, {"sack": "#e8d3a6", "tie": "#b98a5e", "badge": "#fff5dc", "leaf": "#79c66a",
                            "glint": "#d8ffd0"}),
    (2, "草原の地図", map_of("meadow"), {"paper": "#f3efcf", "far": "#a6dc7a", "near": "#7cc865"}),
    (3, "森の地図", map_of("forest"), {"paper": "#e3f0d2", "near": "#9fd48a", "tree": "#3f9a63"}),
    (4, "雨の森の地図", map_of("rain_forest"), {"paper": "#d9e6ee", "near": "#86c6a4", "tree": "#3fa38d",
                                          "rain": "#5aa7f0"}),
    (5, "熱帯の地図", map_of("tropics"), {"paper": "#fbedc2", "sea": "#52cfd6", "sand": "#f7dc98",
                                     "tree": "#4dbb6c"}),
    (6, "氷雪の地図", map_of("snowfield"), {"paper": "#e1ecfb", "far": "#a8c4ec", "near": "#f4f8ff"}),
    (7, "洞窟の地図", map_of("cave"), {"paper": "#ece4f2", "far": "#8a7a9c", "hole": "#3b3156",
                                   "gem": "#7ff0e4"}),
    (8, "おにぎり", onigiri, {}),
    (9, "パン", bread, {"crust": "#e09a4f", "crumb": "#f8e2b4"}),
    (10, "キャンディー", candy, {"candy": "#ff8fb8", "stripe": "#fff4f8", "wrap": "#b9e4ff"}),
    (11, "アイス", ice_pop, {"top": "#ff9cc0", "bottom": "#8fdcff", "stick": "#e8c58f"}),
    (12, "おでん", oden, {"stick": "#e8c58f", "konnyaku": "#8e86a6", "daikon": "#f3e3b2", "ball": "#c98b58"}),
    (13, "干し肉", jerky, {"meat": "#b65a4c", "twine": "#e8cf98", "peg": "#e6c08a"}),
    (14, "天むす", tenmusu, {"shrimp": "#ff7b5c", "batter": "#f6c65e"}),
    (15, "サンドイッチ", sandwich, {"bread": "#fff1cf", "crust": "#e2a45c", "leaf": "#8fd46a",
                              "tomato": "#ff6f6f", "egg": "#ffe07a"}),
    (16, "ペロキャン", lollipop, {"candy": "#ffd36b", "swirl": "#ff7fb2", "stick": "#fbf7f2", "ribbon": "#8fd0ff"}),
    (17, "ソフトアイス", soft_serve, {"cone": "#e6ab62", "cream": "#fff8ee"}),
    (18, "カップメン", cup_noodles, {"cup": "#fbf7f0", "band": "#ff7a6a", "lid": "#f2f0ea", "noodle": "#f7d77c"}),
    (19, "缶詰", tin, {"metal": "#c7cfe2", "label": "#6bb8ff", "fish": "#ffb27a"}),
    (20, "育成場所の拡張", planter, {"wood": "#c98d5a", "soil": "#6b4a3e", "leaf": "#7cc86a", "badge": "#5ccf8f"}),
    (21, "かばん", bag, {"leather": "#c47a4e", "strap": "#a5613f", "buckle": "#f2c14e"}),
    (22, "不思議な羽根", feather, {"vane": "#a6c4ff", "edge": "#e2a6ff", "quill": "#fff6e8", "glow": "#b9a8ff"}),
]


def icons():
    for iid, _name, draw, palette in ITEMS:
        ic = Icon(f"Item{iid}")
        draw(ic, palette)
        yield ic
