"""Backdrops of the shop, menu, list and ending screens, and the list screens' tabs.

The working screens are calm: the sky and the garden stay at the edges and the middle is a
quiet gradient for rows and switches. The ending is the one festive picture: every plant lit.
"""

import math
import os

import garden
import night
from common.paths import smooth
from common.svg import num
from svgkit import Doc, circle, ellipse, group, label, path, rect

SHOP = "Images/Scenes/Shop"
MENU = "Images/Scenes/Menu"
LIST = "Images/Scenes/List"
ENDING = "Images/Scenes/Ending"
CALM_SKY = ["#0e1034", "#1a1a4a", "#241f58", "#2c2562", "#3a2f72"]


def calm_ground(doc, rng, base, lit=0.8, count=9):
    hills = night.periodic_hill(-20, 740, base, [(14, 360, 0.6), (7, 170, 2.1)])
    return group([night.hill(doc, hills, 1280, night.HILL_NEAR, rim_opacity=0.45),
                  night.plant_row(doc, rng, -10, 730, base + 16, 70, 130, count, night.HILL_NEAR,
                                  lit),
                  night.grass_tufts(rng, 0, 720, base + 10, 20, night.HILL_NEAR, 18),
                  rect(0, base + 60, 720, 1280 - base - 60, fill=night.HILL_NEAR)])


def shop_backdrop():
    """Under the shop's striped awning, lanterns hanging from its scalloped edge."""
    doc = Doc(720, 1280)
    rng = night.seeded("ShopBackdrop")
    doc.add(night.sky(doc, 0, 0, 720, 1280, CALM_SKY))
    doc.add(night.stars(rng, 0, 150, 720, 900, 120, twinkles=0.05))
    doc.add(night.crescent(540, 400, 44, "#fff1bf", opacity=0.9))
    doc.add(night.glow_orb(doc, 540, 400, 160, night.MOON_GLOW, 0.6))
    doc.add(calm_ground(doc, rng, 1130, 0.7))
    doc.add(awning(doc, 170))
    return doc


def awning(doc, depth):
    stripes = []
    w = 90
    for i in range(8):
        colour = "#f6d8e6" if i % 2 == 0 else "#b0568a"
        stripes.append(rect(i * w, 0, w, depth, fill=colour))
    scallops = " ".join(
        f"M{num(i * w)},{num(depth)} A{num(w / 2)},{num(w / 2.6)} 0 0 0 {num((i + 1) * w)},{num(depth)} Z"
        for i in range(8))
    scallop_fill = [path(f"M{num(i * w)},{num(depth - 1)} A{num(w / 2)},{num(w / 2.6)} 0 0 0 "
                         f"{num((i + 1) * w)},{num(depth - 1)} Z",
                         fill="#f6d8e6" if i % 2 == 0 else "#b0568a") for i in range(8)]
    shade = rect(0, 0, 720, depth, fill=doc.linear([(0, "#1a1440", 0.55), (1, "#1a1440", 0)]))
    trim = path(scallops, fill="none", stroke="#fff0f6", stroke_width=3, opacity=0.6)
    shadow = rect(0, depth, 720, 60, fill=doc.linear([(0, "#0c0a26", 0.45), (1, "#0c0a26", 0)]))
    lamps = []
    for x in (90, 360, 630):
        y = depth + 70
        lamps += [path(f"M{num(x)},{num(depth + 20)} L{num(x)},{num(y - 22)}", stroke="#6a4a8a",
                       stroke_width=3),
                  night.glow_orb(doc, x, y, 120, "#ffc85a", 0.8),
                  ellipse(x, y, 20, 24, fill="#ffe9a8", stroke="#fff6d6", stroke_width=3),
                  rect(x - 14, y - 28, 28, 8, 4, fill="#6a4a8a"),
                  rect(x - 10, y + 20, 20, 7, 3.5, fill="#6a4a8a")]
    return group([shadow] + stripes + scallop_fill + [shade, trim] + lamps)


def menu_backdrop():
    """A quiet sky with a thin crescent and a long, low hill."""
    doc = Doc(720, 1280)
    rng = night.seeded("MenuBackdrop")
    doc.add(night.sky(doc, 0, 0, 720, 1280, CALM_SKY))
    doc.add(night.stars(rng, 0, 0, 720, 1000, 180))
    doc.add(night.glow_orb(doc, 140, 170, 200, night.MOON_GLOW, 0.7))
    doc.add(night.crescent(140, 170, 62, "#fff1bf"))
    doc.add(calm_ground(doc, rng, 1150, 0.6, 7))
    doc.add(night.fireflies(doc, rng, 40, 1000, 640, 160, 8))
    return doc


def list_backdrop():
    """The collection book: vines hang from the top corners, a soft vignette frames the rows."""
    doc = Doc(720, 1280)
    rng = night.seeded("ListBackdrop")
    doc.add(night.sky(doc, 0, 0, 720, 1280, ["#141440", "#1e1b50", "#261f5c", "#1e1b50",
                                             "#141440"]))
    doc.add(night.stars(rng, 0, 0, 720, 1280, 110, twinkles=0.04))
    doc.add(rect(0, 0, 720, 1280, fill=doc.radial([(0.55, "#0a0824", 0), (1, "#0a0824", 0.6)],
                                                  0.5, 0.5, 0.75)))
    doc.add(vine(doc, rng, 0, -10, 1), vine(doc, rng, 720, -10, -1))
    doc.add(calm_ground(doc, rng, 1190, 0.6, 6))
    return doc


def vine(doc, rng, x, y, side):
    """A hanging vine curling in from one corner, its buds glowing."""
    pts = [(x, y), (x + side * 60, y + 70), (x + side * 40, y + 160), (x + side * 90, y + 230),
           (x + side * 70, y + 320)]
    stem = path(smooth(pts, closed=False), fill="none", stroke="#2e2868", stroke_width=7,
                stroke_linecap="round")
    parts = [stem]
    for i, (px, py) in enumerate(pts[1:]):
        parts.append(night.leaf(px, py, 44, 15, side * (70 + 20 * (i % 2)) + 180 * (i % 2),
                                "#2e2868"))
        colour = night.GLOW_NAMES[(i + (side > 0)) % len(night.GLOW_NAMES)]
        light, core = night.GLOW[colour]
        bx, by = px + side * 22, py + 18
        parts += [night.glow_orb(doc, bx, by, 44, core, 0.9), circle(bx, by, 7, fill=light)]
    return group(parts)


def list_panel():
    """The translucent sheet the list rows scroll on."""
    w, h = 680, 960
    doc = Doc(w, h)
    doc.add(rect(4, 4, w - 8, h - 8, 40, fill="#120f33", opacity=0.55, stroke="#cbbcff",
                 stroke_width=3, stroke_opacity=0.6))
    doc.add(rect(18, 18, w - 36, h - 36, 30, fill="none", stroke="#8f7fe0", stroke_width=2,
                 opacity=0.4, stroke_dasharray="2 10", stroke_linecap="round"))
    return doc


def ending_backdrop():
    """All plants found: the whole meadow lit, a full moon, a shooting star and a ribbon of
    light across the sky."""
    doc = Doc(720, 1280)
    rng = night.seeded("EndingBackdrop")
    doc.add(night.sky(doc, 0, 0, 720, 1280,
                      ["#0e0f36", "#1e1c58", "#3a2f7a", "#6a4fa6", "#a070b8", "#c890c0"]))
    soft = doc.blur(22)
    for colour, y0, amp in (("#7fffd8", 360, 60), ("#ff9fd0", 420, 50), ("#c0a8ff", 300, 40)):
        pts = [(x, y0 + amp * math.sin(x / 130 + y0)) for x in range(-40, 800, 60)]
        doc.add(path(smooth(pts, closed=False), fill="none", stroke=colour,
                     stroke_width=46, opacity=0.22, filter=soft, stroke_linecap="round"))
    doc.add(night.stars(rng, 0, 0, 720, 950, 260, avoid=(360, 250, 200), twinkles=0.14))
    doc.add(night.moon(doc, 360, 250, 150, glow=3.2))
    doc.add(shooting_star(doc, 560, 90, 140), shooting_star(doc, 150, 520, 90))
    doc.add(night.hill(doc, night.hill_line(rng, -40, 760, 860, 60, 6), 1280, night.HILL_FAR,
                       rim_opacity=0.5))
    doc.add(night.plant_row(doc, rng, 0, 720, 880, 50, 80, 12, night.HILL_FAR, 1.3))
    mid = night.periodic_hill(-20, 740, 970, [(22, 420, 0.9), (10, 190, 2.4)])
    doc.add(night.hill(doc, mid, 1280, night.HILL_MID, rim_opacity=0.7))
    doc.add(night.plant_row(doc, rng, 0, 720, 990, 90, 150, 10, night.HILL_MID, 1.4))
    near = night.periodic_hill(-20, 740, 1110, [(16, 360, 0.2), (8, 150, 1.4)])
    doc.add(night.hill(doc, near, 1280, night.HILL_NEAR, rim_opacity=0.7))
    doc.add(night.plant_row(doc, rng, -10, 730, 1130, 130, 200, 8, night.HILL_NEAR, 1.5))
    doc.add(night.fireflies(doc, rng, 0, 500, 720, 700, 44))
    for _ in range(26):
        x, y = rng.random() * 720, 560 + rng.random() * 600
        doc.add(night.star_shape(x, y, 4 + rng.random() * 7, "#fffbe8", 0.85))
    return doc


def shooting_star(doc, x, y, length):
    trail = doc.linear([(0, "#ffffff", 0), (1, "#ffffff", 0.9)], x - length, y - length * 0.4, x,
                       y, user_space=True)
    return group([path(f"M{num(x - length)},{num(y - length * 0.4)} L{num(x)},{num(y)}",
                       stroke=trail, stroke_width=4, stroke_linecap="round"),
                  night.star_shape(x, y, 12, "#fffbe8")])


# --- tabs ---------------------------------------------------------------------------------------

def tab(glyph, caption):
    """A list screen's tab: a rounded top tab in violet with a glyph and its name."""
    w, h = 220, 84
    doc = Doc(w, h)
    shape = (f"M8,{h - 4} L8,28 Q8,6 30,6 L{w - 30},6 Q{w - 8},6 {w - 8},28 L{w - 8},{h - 4} Z")
    doc.add(path(shape, fill="#0c0a26", opacity=0.4, transform="translate(0,3)"))
    doc.add(path(shape, fill=doc.linear([(0, "#7a66d2"), (1, "#4a3c96")]), stroke="#e6deff",
                 stroke_width=4, stroke_linejoin="round"))
    doc.add(glyph(doc, 52, h / 2 + 2))
    size = min(30, 122 / len(caption))
    doc.add(label(146, h / 2 + size * 0.38, caption, size, "#2b2360"))
    return doc


def glyph_seed(doc, cx, cy):
    return group([path(f"M{num(cx)},{num(cy - 24)} C{num(cx + 22)},{num(cy - 4)} {num(cx + 18)},"
                       f"{num(cy + 22)} {num(cx)},{num(cy + 22)} C{num(cx - 18)},{num(cy + 22)} "
                       f"{num(cx - 22)},{num(cy - 4)} {num(cx)},{num(cy - 24)} Z", fill="#ffe3b0"),
                  ellipse(cx - 6, cy + 2, 4, 8, fill="#ffffff", opacity=0.7)])


def glyph_item(doc, cx, cy):
    return garden.glyph_bag(doc, cx, cy + 2)


def glyph_plant(doc, cx, cy):
    petals = [ellipse(cx + 10 * math.cos(a), cy - 8 + 10 * math.sin(a), 8, 8, fill="#ffb3d9")
              for a in (i * 2 * math.pi / 5 for i in range(5))]
    return group([path(f"M{num(cx)},{num(cy - 4)} L{num(cx)},{num(cy + 24)}", stroke="#7fe6c8",
                       stroke_width=5, stroke_linecap="round"),
                  night.leaf(cx, cy + 18, 20, 8, 55, "#7fe6c8")] + petals +
                 [circle(cx, cy - 8, 6, fill="#fff1bf")])


def glyph_animal(doc, cx, cy):
    toes = [ellipse(cx + dx, cy + dy, 5.5, 7, fill="#ffffff")
            for dx, dy in ((-18, -2), (-7, -13), (7, -13), (18, -2))]
    return group([ellipse(cx, cy + 11, 13, 11, fill="#ffffff")] + toes)


def write(root):
    entries = []

    def put(folder, name, doc, purpose, *border):
        doc.write(os.path.join(root, folder), name)
        entries.append((folder, name, doc.width, doc.height, purpose, *border))

    put(SHOP, "ShopBackdrop", shop_backdrop(),
        "shop: awning with lanterns across the top 260 px, calm middle for the rows")
    put(MENU, "MenuBackdrop", menu_backdrop(), "menu: crescent top left, quiet middle")
    put(LIST, "ListBackdrop", list_backdrop(), "the four list screens: vines in the top corners")
    put(LIST, "ListPanel", list_panel(), "translucent sheet under a list's rows", (56, 56, 56, 56))
    put(LIST, "TabSeed", tab(glyph_seed, "たね"), "tab: to the seed list")
    put(LIST, "TabItem", tab(glyph_item, "アイテム"), "tab: to the item list")
    put(LIST, "TabPlant", tab(glyph_plant, "しょくぶつ"), "tab: to the plant list")
    put(LIST, "TabAnimal", tab(glyph_animal, "どうぶつ"), "tab: to the animal list")
    put(ENDING, "EndingBackdrop", ending_backdrop(),
        "ending: full moon, ribbons of light, every plant glowing")
    return entries
