"""The garden: three screens cut from one wide night landscape, and the garden's controls.

The landscape is drawn once, 2160 wide, and each screen is a 720-wide window on it, so the
screens meet without a seam however the hills, plants and stars cross the cuts.
"""

import os

import interface
import night
from common.paths import smooth
from common.svg import num
from svgkit import Doc, circle, ellipse, group, label, path, rect

FOLDER = "Images/Scenes/Garden"
WORLD_W, H = 2160, 1280
PLANT_BASE = 760  # where a plant picture's foot stands
PLACES = (1080, 1800)  # grow places' centres, on screens 2 and 3
HOME = 360  # the cat's corner on screen 1
HORIZON = 690


NOTES = [
    "Garden: the three screens are cuts of one 2160-wide landscape, so laid side by side at "
    "x = 0, 720, 1440 inside the scrolled object they join without a seam. The moon stands over "
    "screen 2 (centre x = 460 on that screen, y = 280).",
    f"Garden: each planter is centred at x = 360 of its screen; a 300 x 300 plant picture "
    f"stands centred there with its bottom edge at y = {PLANT_BASE}. The ground from y = 1120 "
    "down darkens for the bottom-bar buttons; the sky above y = 200 is free for the coin plate "
    "and the place caption.",
    "Lists: RowFrame and frame_off are 200 x 240 entries for a three-column grid "
    "(e.g. x = 130, 360, 590); RowFrameWide serves the one-column item list.",
]


def planter(doc, cx, wood, wood_deep):
    """A soft rounded planter box, soil mounded so a plant's foot sits at PLANT_BASE."""
    top, bottom = PLANT_BASE + 6, PLANT_BASE + 120
    half_top, half_bottom = 178, 150
    glow = night.glow_orb(doc, cx, PLANT_BASE - 40, 300, "#a98cff", 0.55)
    shadow = ellipse(cx, bottom + 6, half_top + 20, 26, fill="#0c0a26", opacity=0.45)
    box = path(f"M{num(cx - half_top)},{num(top)} L{num(cx + half_top)},{num(top)} "
               f"Q{num(cx + half_top - 2)},{num(bottom)} {num(cx + half_bottom - 24)},{num(bottom)} "
               f"L{num(cx - half_bottom + 24)},{num(bottom)} Q{num(cx - half_top + 2)},{num(bottom)} "
               f"{num(cx - half_top)},{num(top)} Z",
               fill=doc.linear([(0, wood), (1, wood_deep)]), stroke="#f0d6c0", stroke_width=3,
               stroke_opacity=0.35, stroke_linejoin="round")
    # Upright planks, narrowing with the box, leave the middle one for the emblem.
    boards = [path(f"M{num(cx + k * 62)},{num(top + 12)} L{num(cx + k * 54)},{num(bottom - 8)}",
                   stroke=wood_deep, stroke_width=4, stroke_linecap="round", opacity=0.75)
              for k in (-2, -1, 1, 2)]
    bands = [path(f"M{num(cx - half_top + 8)},{num(top + 20)} L{num(cx + half_top - 8)},{num(top + 20)}",
                  stroke="#ffffff", stroke_width=3, opacity=0.12)]
    rim = rect(cx - half_top - 10, top - 16, 2 * half_top + 20, 28, 14,
               fill=doc.linear([(0, "#c79c86"), (1, wood)]), stroke="#f7e2cf", stroke_width=2,
               stroke_opacity=0.5)
    soil = ellipse(cx, top - 4, half_top - 6, 22, fill=doc.linear([(0, "#3b2a45"), (1, "#5a3f58")]))
    mound = ellipse(cx, PLANT_BASE - 2, 110, 14, fill="#6a4a66")
    dots = [circle(cx + dx, top - 6 + dy, 3, fill="#8a6a86", opacity=0.7)
            for dx, dy in ((-120, 2), (-70, 8), (60, 6), (130, 0), (20, 10), (-20, -4))]
    # A little moon emblem on the front, and glowing pebbles at the foot: it is a night planter.
    ex, ey = cx, top + 58
    emblem = group([circle(ex, ey, 20, fill="#fff1dc", opacity=0.9),
                    night.crescent(ex, ey, 13, "#ffc85a")])
    pebbles = []
    for i, (dx, colour) in enumerate(((-200, "mint"), (-176, "lilac"), (188, "pink"),
                                      (210, "gold"), (-150, "sky"))):
        px, py = cx + dx, bottom - 4 - 6 * (i % 2)
        pebbles += [night.glow_orb(doc, px, py, 34, night.GLOW[colour][1], 0.9),
                    ellipse(px, py, 10, 7, fill=night.GLOW[colour][0])]
    return group([glow, shadow, box] + boards + bands + [rim, soil, mound] + dots + [emblem] + pebbles)


def cat_home(doc, rng, cx):
    """The cat's corner: a round-roofed little house, a cushion and a warm lantern."""
    house_x, base = cx + 150, PLANT_BASE - 6
    w, h = 220, 190
    body = path(f"M{num(house_x - w / 2)},{num(base)} L{num(house_x - w / 2)},{num(base - h * 0.55)} "
                f"Q{num(house_x - w / 2)},{num(base - h)} {num(house_x)},{num(base - h * 1.05)} "
                f"Q{num(house_x + w / 2)},{num(base - h)} {num(house_x + w / 2)},{num(base - h * 0.55)} "
                f"L{num(house_x + w / 2)},{num(base)} Z",
                fill=doc.linear([(0, "#8a6fb8"), (1, "#5e4a94")]), stroke="#e2d6ff",
                stroke_width=3, stroke_opacity=0.5)
    roof = path(f"M{num(house_x - w / 2 - 20)},{num(base - h * 0.5)} Q{num(house_x - w / 2 - 16)},"
                f"{num(base - h * 1.12)} {num(house_x)},{num(base - h * 1.18)} Q{num(house_x + w / 2 + 16)},"
                f"{num(base - h * 1.12)} {num(house_x + w / 2 + 20)},{num(base - h * 0.5)} "
                f"Q{num(house_x + w / 2 + 6)},{num(base - h * 0.6)} {num(house_x + w / 2 - 4)},"
                f"{num(base - h * 0.58)} Q{num(house_x + w / 2 - 10)},{num(base - h * 0.98)} "
                f"{num(house_x)},{num(base - h * 1.0)} Q{num(house_x - w / 2 + 10)},{num(base - h * 0.98)} "
                f"{num(house_x - w / 2 + 4)},{num(base - h * 0.58)} Q{num(house_x - w / 2 - 6)},"
                f"{num(base - h * 0.6)} {num(house_x - w / 2 - 20)},{num(base - h * 0.5)} Z",
                fill=doc.linear([(0, "#ff9fc8"), (1, "#d8679f")]), stroke="#ffe0ee", stroke_width=3,
                stroke_opacity=0.6, stroke_linejoin="round")
    door_w, door_h = 96, 110
    door = path(f"M{num(house_x - door_w / 2)},{num(base)} L{num(house_x - door_w / 2)},"
                f"{num(base - door_h + door_w / 2)} A{num(door_w / 2)},{num(door_w / 2)} 0 0 1 "
                f"{num(house_x + door_w / 2)},{num(base - door_h + door_w / 2)} L{num(house_x + door_w / 2)},"
                f"{num(base)} Z", fill="#2a1f4a")
    inner_glow = night.glow_orb(doc, house_x, base - 40, 70, "#ffc85a", 0.8)
    window = circle(house_x, base - h * 0.83, 16, fill="#ffe9a8", stroke="#fff6d6", stroke_width=3)
    name_plate = rect(house_x - 34, base - h * 0.68, 68, 20, 10, fill="#fff1dc", opacity=0.85)
    paw = group([circle(house_x, base - h * 0.68 + 10, 4.5, fill="#d8679f")] +
                [circle(house_x + dx, base - h * 0.68 + 4, 2.2, fill="#d8679f")
                 for dx in (-6, 0, 6)])
    house = group([ellipse(house_x, base + 4, w * 0.62, 22, fill="#0c0a26", opacity=0.45),
                   night.glow_orb(doc, house_x, base - h * 0.6, 240, "#c0a8ff", 0.45), body, door,
                   inner_glow, roof, window, name_plate, paw])
    return group([house, cushion(doc, cx - 70, PLANT_BASE + 20), lantern(doc, cx - 250, PLANT_BASE + 10)])


def cushion(doc, x, y):
    """A plump square cushion seen from the front, tufted in the middle, tassels at the corners."""
    w, h = 120, 40
    outline = (f"M{num(x - w)},{num(y)} Q{num(x - w - 6)},{num(y - h)} {num(x - w + 30)},{num(y - h)} "
               f"Q{num(x)},{num(y - h - 14)} {num(x + w - 30)},{num(y - h)} Q{num(x + w + 6)},"
               f"{num(y - h)} {num(x + w)},{num(y)} Q{num(x + w + 6)},{num(y + h)} {num(x + w - 30)},"
               f"{num(y + h)} Q{num(x)},{num(y + h + 14)} {num(x - w + 30)},{num(y + h)} "
               f"Q{num(x - w - 6)},{num(y + h)} {num(x - w)},{num(y)} Z")
    tassels = [circle(x + sx * (w - 4), y + sy * (h - 4), 9, fill="#fff1dc")
               for sx in (-1, 1) for sy in (-1, 1)]
    seams = path(f"M{num(x - w + 24)},{num(y - 6)} Q{num(x)},{num(y + 6)} {num(x + w - 24)},{num(y - 6)}",
                 fill="none", stroke="#c0704a", stroke_width=3, opacity=0.5)
    return group([ellipse(x, y + h + 4, w + 10, 16, fill="#0c0a26", opacity=0.45),
                  path(outline, fill=doc.linear([(0, "#ffd9a0"), (1, "#e39a5c")]), stroke="#fff0d6",
                       stroke_width=3, stroke_opacity=0.7, stroke_linejoin="round"),
                  seams, circle(x, y - 2, 8, fill="#c0704a"),
                  ellipse(x - 50, y - 22, 30, 7, fill="#ffffff", opacity=0.3)] + tassels)


def lantern(doc, x, base):
    post = rect(x - 5, base - 170, 10, 170, 5, fill="#3a2f62")
    hook = path(f"M{num(x)},{num(base - 170)} Q{num(x + 30)},{num(base - 190)} {num(x + 46)},"
                f"{num(base - 166)}", fill="none", stroke="#3a2f62", stroke_width=6,
                stroke_linecap="round")
    lx, ly = x + 46, base - 140
    return group([night.glow_orb(doc, lx, ly, 150, "#ffc85a", 0.9), post, hook,
                  rect(lx - 18, ly - 24, 36, 48, 14, fill="#ffe9a8", stroke="#fff6d6",
                       stroke_width=3),
                  rect(lx - 22, ly - 30, 44, 10, 5, fill="#3a2f62"),
                  rect(lx - 14, ly + 22, 28, 8, 4, fill="#3a2f62")])


def world(doc):
    rng = night.seeded("GardenWorld")
    doc.add(night.sky(doc, 0, 0, WORLD_W, H,
                      ["#0b0d2a", "#181948", "#2a2364", "#473888", "#6a52a2", "#6a52a2"]))
    moon_at = (1180, 280, 170)
    doc.add(night.stars(rng, 0, 0, WORLD_W, 700, 560, avoid=(moon_at[0], moon_at[1], 210)))
    doc.add(night.moon(doc, *moon_at))
    veil = doc.blur(16)
    for x, y, w in ((300, 430, 260), (980, 470, 300), (1560, 400, 240), (2000, 500, 220)):
        doc.add(ellipse(x, y, w, 24, fill="#b8a6ea", opacity=0.14, filter=veil))
    doc.add(rect(0, HORIZON - 200, WORLD_W, 260,
                 fill=doc.linear([(0, "#b28be0", 0), (0.7, "#b28be0", 0.22), (1, "#b28be0", 0)])))
    far = night.periodic_hill(-20, WORLD_W + 20, HORIZON - 70,
                              [(40, 900, 0.3), (18, 340, 1.1), (8, 150, 2.3)])
    doc.add(night.hill(doc, far, H, night.HILL_FAR, rim_opacity=0.3))
    doc.add(night.plant_row(doc, rng, 0, WORLD_W, HORIZON - 40, 30, 56, 26, night.HILL_FAR, 0.55))
    ground = night.periodic_hill(-20, WORLD_W + 20, HORIZON, [(10, 600, 0.0), (6, 260, 1.7)])
    meadow = doc.linear([(0, "#2c2660"), (0.45, "#221d4e"), (1, "#120f30")], 0, HORIZON, 0, H,
                        user_space=True)
    doc.add(night.hill(doc, ground, H, meadow, rim_opacity=0.55))
    # A faint trodden path joins the three corners of the garden.
    doc.add(path(smooth([(-20, 860), (400, 850), (720, 880), (1080, 872), (1440, 880),
                         (1800, 870), (2180, 860), (2180, 930), (1800, 940), (1440, 950),
                         (1080, 942), (720, 950), (400, 920), (-20, 930)], closed=False)
                 + " Z", fill="#3a3270", opacity=0.45))
    gaps = [(HOME - 320, HOME + 330)] + [(x - 240, x + 240) for x in PLACES]
    doc.add(_plants_outside(doc, rng, 0, WORLD_W, HORIZON + 20, 50, 110, 24, gaps))
    doc.add(cat_home(doc, rng, HOME))
    doc.add(planter(doc, PLACES[0], "#9a7488", "#6a4a66"))
    doc.add(planter(doc, PLACES[1], "#8a7fa8", "#5c5288"))
    doc.add(night.fireflies(doc, rng, 0, 560, WORLD_W, 420, 40))
    # Near foreground, darkened where the bottom buttons sit.
    front = night.periodic_hill(-20, WORLD_W + 20, 1010, [(14, 480, 0.5), (8, 180, 2.0)])
    doc.add(_plants_outside(doc, rng, 0, WORLD_W, 1020, 110, 190, 22,
                            [(x - 250, x + 250) for x in PLACES] + [(HOME - 200, HOME + 300)],
                            night.HILL_NEAR))
    doc.add(night.hill(doc, front, H, night.HILL_NEAR, rim_opacity=0.4))
    doc.add(night.grass_tufts(rng, 0, WORLD_W, 1005, 70, night.HILL_NEAR, 22))
    doc.add(rect(0, 1120, WORLD_W, 160, fill=doc.linear([(0, night.GROUND, 0),
                                                         (1, night.GROUND, 0.85)])))


def _plants_outside(doc, rng, x0, x1, base, min_h, max_h, count, gaps, silhouette="#1e1a46"):
    out = []
    kinds = ["bulb", "bell", "tulip", "berry"]
    for i in range(count):
        x = x0 + (x1 - x0) * (i + 0.2 + 0.6 * rng.random()) / count
        if any(a < x < b for a, b in gaps):
            continue
        h = min_h + (max_h - min_h) * rng.random()
        out.append(night.glow_plant(doc, rng, x, base + rng.random() * 30, h, rng.choice(kinds),
                                    rng.choice(night.GLOW_NAMES), silhouette, 0.85))
    return group(out)


def screen(index):
    doc = Doc(720, H, view_box=(720 * index, 0, 720, H))
    world(doc)
    return doc


# --- the garden's controls --------------------------------------------------------------------

def icon_button(glyph, caption):
    """A bottom-bar button: round violet badge, a white glyph, its name underneath."""
    size = 120
    doc = Doc(size, size)
    c = size / 2
    doc.add(rect(8, 10, size - 16, size - 16, 32, fill="#0c0a26", opacity=0.45))
    doc.add(rect(8, 6, size - 16, size - 16, 32, fill=doc.linear([(0, "#6f5cc8"), (1, "#43358e")]),
                 stroke="#e6deff", stroke_width=4))
    doc.add(rect(20, 14, size - 40, 18, 9, fill="#ffffff", opacity=0.16))
    doc.add(glyph(doc, c, 50))
    doc.add(label(c, 100, caption, 20, "#2b2360"))
    return doc


def glyph_bag(doc, cx, cy):
    return group([
        path(f"M{num(cx - 14)},{num(cy - 14)} Q{num(cx - 14)},{num(cy - 30)} {num(cx)},{num(cy - 30)} "
             f"Q{num(cx + 14)},{num(cy - 30)} {num(cx + 14)},{num(cy - 14)}", fill="none",
             stroke="#ffffff", stroke_width=5, stroke_linecap="round"),
        rect(cx - 26, cy - 18, 52, 44, 14, fill="#ffffff"),
        rect(cx - 26, cy - 6, 52, 6, 3, fill="#c9bcf4"),
        circle(cx, cy + 6, 6, fill="#ffc85a")])


def glyph_book(doc, cx, cy):
    return group([
        path(f"M{num(cx)},{num(cy - 18)} Q{num(cx - 14)},{num(cy - 28)} {num(cx - 30)},{num(cy - 24)} "
             f"L{num(cx - 30)},{num(cy + 22)} Q{num(cx - 14)},{num(cy + 18)} {num(cx)},{num(cy + 28)} "
             f"Q{num(cx + 14)},{num(cy + 18)} {num(cx + 30)},{num(cy + 22)} L{num(cx + 30)},"
             f"{num(cy - 24)} Q{num(cx + 14)},{num(cy - 28)} {num(cx)},{num(cy - 18)} Z",
             fill="#ffffff", stroke="#ffffff", stroke_width=2, stroke_linejoin="round"),
        path(f"M{num(cx)},{num(cy - 16)} L{num(cx)},{num(cy + 26)}", stroke="#c9bcf4",
             stroke_width=3),
        night.leaf(cx - 15, cy + 10, 26, 9, 20, "#5fe0c0"),
        night.leaf(cx + 15, cy + 10, 22, 8, -25, "#ff8cc6")])


def glyph_menu(doc, cx, cy):
    return group([rect(cx - 26, cy - 22 + 18 * i, 52, 9, 4.5, fill="#ffffff") for i in range(3)])


def shop_sign():
    """The shop entrance: a hanging signboard on a post, with its own little lamp."""
    w, h = 220, 240
    doc = Doc(w, h)
    c = w / 2
    doc.add(night.glow_orb(doc, c, 80, 110, "#ffc85a", 0.6))
    doc.add(rect(c - 8, 60, 16, h - 66, 8, fill="#5a4888"))
    doc.add(ellipse(c, h - 8, 50, 8, fill="#0c0a26", opacity=0.45))
    board = rect(14, 70, w - 28, 92, 26, fill=doc.linear([(0, "#f4c28a"), (1, "#c98a5a")]),
                 stroke="#fff0dc", stroke_width=4)
    doc.add(path(f"M40,70 L{num(c)},34 L{num(w - 40)},70", fill="none", stroke="#5a4888",
                 stroke_width=5, stroke_linejoin="round"))
    doc.add(circle(c, 32, 9, fill="#ffe9a8", stroke="#fff6d6", stroke_width=3))
    doc.add(board)
    doc.add(label(c, 131, "ショップ", 38, "#8a4f2a"))
    doc.add(interface.coin_art(doc, 40, 178, 14), interface.coin_art(doc, w - 44, 184, 11))
    return doc


def coin_plate():
    w, h = 260, 80
    doc = Doc(w, h)
    doc.add(rect(4, 8, w - 8, h - 12, (h - 12) / 2, fill="#0c0a26", opacity=0.45))
    doc.add(rect(4, 4, w - 8, h - 12, (h - 12) / 2, fill=doc.linear([(0, "#3e3286"), (1, "#2a2262")]),
                 stroke="#e6deff", stroke_width=3))
    doc.add(interface.coin_art(doc, 40, 36, 26))
    doc.add(rect(80, 20, w - 104, 34, 17, fill="#120f33", opacity=0.4))
    return doc


def caption_plate():
    """Holds the grow place's name; white text must read even in front of the moon."""
    w, h = 240, 64
    doc = Doc(w, h)
    doc.add(rect(4, 7, w - 8, h - 10, (h - 10) / 2, fill="#0c0a26", opacity=0.4))
    doc.add(rect(4, 3, w - 8, h - 10, (h - 10) / 2, fill=doc.linear([(0, "#4a3c96"), (1, "#30276e")]),
                 stroke="#e6deff", stroke_width=3))
    doc.add(night.star_shape(26, h / 2 - 2, 8, "#fff1bf"), night.star_shape(w - 26, h / 2 - 2, 8,
                                                                             "#fff1bf"))
    return doc


def harvest_button():
    w, h = 240, 96
    doc = Doc(w, h)
    glow = doc.blur(8)
    doc.add(rect(10, 10, w - 20, h - 22, (h - 22) / 2, fill="#ffd86b", opacity=0.6, filter=glow))
    doc.add(rect(10, 10, w - 20, h - 24, (h - 24) / 2, fill=doc.linear([(0, "#ffe28a"),
                                                                         (1, "#f0a040")]),
                 stroke="#fff8e0", stroke_width=4))
    doc.add(label(w / 2, h / 2 + 9, "しゅうかく", 34, "#b0641a"))
    doc.add(night.star_shape(w - 26, 16, 12, "#ffffff"))
    return doc


def write(root):
    entries = []

    def put(name, doc, purpose, *border):
        doc.write(os.path.join(root, FOLDER), name)
        entries.append((FOLDER, name, doc.width, doc.height, purpose, *border))

    put("GardenScreen1", screen(0),
        f"screen 1 (left): cat house at x = {HOME + 150}, cushion centre ({HOME - 70}, {PLANT_BASE + 20})")
    put("GardenScreen2", screen(1),
        f"screen 2: grow place 1, planter centre x = {PLACES[0] - 720}, plant foot y = {PLANT_BASE}")
    put("GardenScreen3", screen(2),
        f"screen 3: grow place 2, planter centre x = {PLACES[1] - 1440}, plant foot y = {PLANT_BASE}")
    put("ButtonListItem", icon_button(glyph_bag, "アイテム"), "bottom bar: item list")
    put("ButtonListPlant", icon_button(glyph_book, "ずかん"), "bottom bar: plant list")
    put("ButtonMenu", icon_button(glyph_menu, "メニュー"), "bottom bar: menu")
    put("ShopSign", shop_sign(), "shop entrance signboard (ShopBack), foot at bottom centre")
    put("CoinPlate", coin_plate(), "coin counter plate; count text in x 84..236, centre y 37")
    put("ButtonHarvest", harvest_button(), "harvest button over a finished plant")
    put("PlaceCaption", caption_plate(), "plate behind the grow place caption; text centre y = 30")
    return entries
