"""The menu's switches and glyphs, the how-to view's pieces, the ending's banner and petals, and
the notification icons.

Glyphs are white on clear, drawn to sit on the kit's tinted pill buttons.
"""

import os

import interface
import night
from common.svg import num
from svgkit import Doc, circle, ellipse, group, label, path, rect

MENU = "Images/Scenes/Menu"
ENDING = "Images/Scenes/Ending"
ICONS = "Icons"

WHITE = "#ffffff"


NOTES = [
    "Menu: the rectangle banner covers the bottom of the screen while the menu is up, so the "
    "menu keeps everything it needs above y = 780; the back button sits at the top left.",
]


# --- the menu -------------------------------------------------------------------------------

def switch(on):
    """A toggle: a mint track with the knob right when on, a dusk-grey one knob left when off."""
    w, h = 150, 68
    doc = Doc(w, h)
    r = (h - 12) / 2
    track = doc.linear([(0, "#8ff0d0"), (1, "#3fae96")]) if on else doc.linear(
        [(0, "#8d88b4"), (1, "#5d5888")])
    doc.add(rect(4, 8, w - 8, h - 12, r, fill="#0c0a26", opacity=0.4))
    doc.add(rect(4, 4, w - 8, h - 12, r, fill=track, stroke="#f2eeff", stroke_width=3))
    doc.add(rect(4 + r * 0.6, 10, w - 8 - r * 1.2, h * 0.18, h * 0.09, fill=WHITE, opacity=0.25))
    kx = w - 4 - r if on else 4 + r
    doc.add(circle(kx, 4 + r + 2, r - 5, fill="#1a1540", opacity=0.3))
    doc.add(circle(kx, 4 + r, r - 6, fill=doc.linear([(0, "#ffffff"), (1, "#e4def4")]),
                   stroke="#ffffff", stroke_width=2))
    if on:
        doc.add(night.star_shape(kx, 4 + r, r * 0.34, "#ffd86b"))
    else:
        doc.add(night.crescent(kx, 4 + r, r * 0.36, "#a79fcf"))
    return doc


def glyph_doc(draw, size=56):
    doc = Doc(size, size)
    doc.add(draw(doc, size / 2, size / 2, size / 56))
    return doc


def glyph_sound(doc, cx, cy, s):
    body = path(f"M{num(cx - 20 * s)},{num(cy - 8 * s)} L{num(cx - 10 * s)},{num(cy - 8 * s)} "
                f"L{num(cx + 2 * s)},{num(cy - 19 * s)} L{num(cx + 2 * s)},{num(cy + 19 * s)} "
                f"L{num(cx - 10 * s)},{num(cy + 8 * s)} L{num(cx - 20 * s)},{num(cy + 8 * s)} Z",
                fill=WHITE, stroke=WHITE, stroke_width=3 * s, stroke_linejoin="round")
    waves = [path(f"M{num(cx + (8 + 7 * i) * s)},{num(cy - (8 + 6 * i) * s)} "
                  f"Q{num(cx + (15 + 9 * i) * s)},{num(cy)} {num(cx + (8 + 7 * i) * s)},"
                  f"{num(cy + (8 + 6 * i) * s)}", fill="none", stroke=WHITE,
                  stroke_width=4 * s, stroke_linecap="round") for i in range(2)]
    return group([body] + waves)


def glyph_bell(doc, cx, cy, s):
    bell = path(f"M{num(cx - 17 * s)},{num(cy + 10 * s)} C{num(cx - 13 * s)},{num(cy + 4 * s)} "
                f"{num(cx - 15 * s)},{num(cy - 17 * s)} {num(cx)},{num(cy - 18 * s)} "
                f"C{num(cx + 15 * s)},{num(cy - 17 * s)} {num(cx + 13 * s)},{num(cy + 4 * s)} "
                f"{num(cx + 17 * s)},{num(cy + 10 * s)} Z", fill=WHITE, stroke=WHITE,
                stroke_width=3 * s, stroke_linejoin="round")
    return group([bell, circle(cx, cy - 21 * s, 3.5 * s, fill=WHITE),
                  circle(cx, cy + 16 * s, 5 * s, fill=WHITE),
                  night.star_shape(cx + 18 * s, cy - 16 * s, 6 * s, "#ffd86b")])


def glyph_question(doc, cx, cy, s):
    return group([
        circle(cx, cy, 22 * s, fill="none", stroke=WHITE, stroke_width=4 * s),
        path(f"M{num(cx - 7 * s)},{num(cy - 6 * s)} C{num(cx - 7 * s)},{num(cy - 16 * s)} "
             f"{num(cx + 9 * s)},{num(cy - 16 * s)} {num(cx + 8 * s)},{num(cy - 6 * s)} "
             f"C{num(cx + 7 * s)},{num(cy)} {num(cx)},{num(cy)} {num(cx)},{num(cy + 6 * s)}",
             fill="none", stroke=WHITE, stroke_width=4.5 * s, stroke_linecap="round"),
        circle(cx, cy + 13 * s, 3 * s, fill=WHITE)])


def glyph_apps(doc, cx, cy, s):
    tiles = []
    for i, (dx, dy) in enumerate(((-11, -11), (11, -11), (-11, 11), (11, 11))):
        tiles.append(rect(cx + (dx - 9) * s, cy + (dy - 9) * s, 18 * s, 18 * s, 6 * s,
                          fill=WHITE if i != 3 else "#ffd86b"))
    return group(tiles)


def glyph_social(doc, cx, cy, s):
    bubble = path(f"M{num(cx - 20 * s)},{num(cy - 4 * s)} C{num(cx - 20 * s)},{num(cy - 18 * s)} "
                  f"{num(cx + 20 * s)},{num(cy - 18 * s)} {num(cx + 20 * s)},{num(cy - 4 * s)} "
                  f"C{num(cx + 20 * s)},{num(cy + 10 * s)} {num(cx - 2 * s)},{num(cy + 12 * s)} "
                  f"{num(cx - 8 * s)},{num(cy + 9 * s)} L{num(cx - 17 * s)},{num(cy + 18 * s)} "
                  f"L{num(cx - 14 * s)},{num(cy + 6 * s)} C{num(cx - 18 * s)},{num(cy + 3 * s)} "
                  f"{num(cx - 20 * s)},{num(cy)} {num(cx - 20 * s)},{num(cy - 4 * s)} Z",
                  fill=WHITE, stroke=WHITE, stroke_width=2 * s, stroke_linejoin="round")
    dots = [circle(cx + dx * s, cy - 4 * s, 3 * s, fill="#4292a1") for dx in (-9, 0, 9)]
    return group([bubble] + dots)


def glyph_shield(doc, cx, cy, s):
    shield = path(f"M{num(cx)},{num(cy - 21 * s)} L{num(cx + 17 * s)},{num(cy - 14 * s)} "
                  f"C{num(cx + 17 * s)},{num(cy + 6 * s)} {num(cx + 9 * s)},{num(cy + 15 * s)} "
                  f"{num(cx)},{num(cy + 21 * s)} C{num(cx - 9 * s)},{num(cy + 15 * s)} "
                  f"{num(cx - 17 * s)},{num(cy + 6 * s)} {num(cx - 17 * s)},{num(cy - 14 * s)} Z",
                  fill=WHITE, stroke=WHITE, stroke_width=2 * s, stroke_linejoin="round")
    tick = path(f"M{num(cx - 7 * s)},{num(cy)} L{num(cx - 1 * s)},{num(cy + 6 * s)} "
                f"L{num(cx + 8 * s)},{num(cy - 6 * s)}", fill="none", stroke="#4292a1",
                stroke_width=4 * s, stroke_linecap="round", stroke_linejoin="round")
    return group([shield, tick])


def glyph_book(doc, cx, cy, s):
    pages = path(f"M{num(cx)},{num(cy - 13 * s)} Q{num(cx - 10 * s)},{num(cy - 20 * s)} "
                 f"{num(cx - 22 * s)},{num(cy - 17 * s)} L{num(cx - 22 * s)},{num(cy + 16 * s)} "
                 f"Q{num(cx - 10 * s)},{num(cy + 13 * s)} {num(cx)},{num(cy + 20 * s)} "
                 f"Q{num(cx + 10 * s)},{num(cy + 13 * s)} {num(cx + 22 * s)},{num(cy + 16 * s)} "
                 f"L{num(cx + 22 * s)},{num(cy - 17 * s)} Q{num(cx + 10 * s)},{num(cy - 20 * s)} "
                 f"{num(cx)},{num(cy - 13 * s)} Z", fill=WHITE, stroke=WHITE,
                 stroke_width=2 * s, stroke_linejoin="round")
    return group([pages,
                  path(f"M{num(cx)},{num(cy - 11 * s)} L{num(cx)},{num(cy + 18 * s)}",
                       stroke="#4292a1", stroke_width=2.5 * s),
                  night.leaf(cx - 11 * s, cy + 7 * s, 18 * s, 6 * s, 20, "#5fe0c0"),
                  night.leaf(cx + 11 * s, cy + 7 * s, 16 * s, 6 * s, -25, "#ff8cc6")])


def glyph_star(doc, cx, cy, s):
    return group([night.star_shape(cx, cy, 24 * s, WHITE),
                  night.star_shape(cx + 17 * s, cy - 15 * s, 6 * s, "#ffd86b")])


def glyph_back(doc, cx, cy, s):
    return path(f"M{num(cx + 6 * s)},{num(cy - 14 * s)} L{num(cx - 8 * s)},{num(cy)} "
                f"L{num(cx + 6 * s)},{num(cy + 14 * s)}", fill="none", stroke=WHITE,
                stroke_width=6 * s, stroke_linecap="round", stroke_linejoin="round")


def title_plate():
    """The menu's heading plate: a ribbon of night with a star at each end."""
    w, h = 380, 96
    doc = Doc(w, h)
    doc.add(rect(6, 12, w - 12, h - 18, (h - 18) / 2, fill="#0c0a26", opacity=0.45))
    doc.add(rect(6, 6, w - 12, h - 18, (h - 18) / 2, fill=doc.linear([(0, "#4a3c96"),
                                                                      (1, "#30276e")]),
                 stroke="#e6deff", stroke_width=3))
    doc.add(rect(26, 14, w - 52, 14, 7, fill=WHITE, opacity=0.12))
    doc.add(night.star_shape(34, h / 2 - 6, 10, "#fff1bf"),
            night.star_shape(w - 34, h / 2 - 6, 10, "#fff1bf"))
    return doc


def arrow_button(direction):
    """The how-to view's page turners: a round violet badge with a chevron."""
    size = 84
    doc = Doc(size, size)
    c, r = size / 2, size / 2 - 6
    doc.add(circle(c, c + 3, r, fill="#120f33", opacity=0.4))
    doc.add(circle(c, c, r, fill=doc.linear([(0, "#7d68d6"), (1, "#5442a8")]), stroke="#efe9ff",
                   stroke_width=4))
    k = r * 0.34 * direction
    doc.add(path(f"M{num(c - k)},{num(c - r * 0.4)} L{num(c + k)},{num(c)} L{num(c - k)},"
                 f"{num(c + r * 0.4)}", fill="none", stroke=WHITE, stroke_width=r * 0.2,
                 stroke_linecap="round", stroke_linejoin="round"))
    return doc


def page_dot():
    doc = Doc(24, 24)
    doc.add(circle(12, 12, 9, fill=WHITE))
    return doc


def how_to_arrow():
    """A soft arrow between the steps on a how-to page."""
    w, h = 60, 40
    doc = Doc(w, h)
    doc.add(path(f"M6,{h / 2} L{w - 18},{h / 2} M{w - 26},8 L{w - 8},{h / 2} L{w - 26},{h - 8}",
                 fill="none", stroke="#ffe27a", stroke_width=6, stroke_linecap="round",
                 stroke_linejoin="round"))
    return doc


def clip_frame():
    """The frame around the how-to view's clip: a thin light rim and soft corners."""
    w, h = 540, 400
    doc = Doc(w, h)
    doc.add(rect(3, 3, w - 6, h - 6, 26, fill="none", stroke="#e6deff", stroke_width=5))
    doc.add(rect(12, 12, w - 24, h - 24, 18, fill="none", stroke="#8f7fe0", stroke_width=2,
                 opacity=0.7))
    for x, y, r in ((30, 30, 10), (w - 30, h - 30, 8)):
        doc.add(night.star_shape(x, y, r, "#fff1bf"))
    return doc


# --- the ending -----------------------------------------------------------------------------

def end_banner():
    """The ending's ribbon banner; its words are laid over it as text."""
    w, h = 660, 180
    doc = Doc(w, h)
    glow = doc.blur(14)
    doc.add(rect(60, 40, w - 120, h - 70, 40, fill="#ffd86b", opacity=0.35, filter=glow))
    tail = "#c07ab8"
    for side in (1, -1):
        x0 = 0 if side == 1 else w
        doc.add(path(f"M{num(x0 + side * 10)},{num(62)} L{num(x0 + side * 92)},{num(54)} "
                     f"L{num(x0 + side * 92)},{num(146)} L{num(x0 + side * 10)},{num(150)} "
                     f"L{num(x0 + side * 40)},{num(104)} Z", fill=tail, stroke="#ffe6f4",
                     stroke_width=3, stroke_linejoin="round"))
    doc.add(rect(70, 28, w - 140, 116, 30, fill=doc.linear([(0, "#ffb8dc"), (1, "#d878b0")]),
                 stroke="#fff4fa", stroke_width=4))
    doc.add(rect(90, 38, w - 180, 20, 10, fill=WHITE, opacity=0.25))
    for x, y, r in ((104, 46, 11), (w - 104, 124, 9), (w - 130, 46, 6)):
        doc.add(night.star_shape(x, y, r, "#fff8e0"))
    return doc


def petal():
    """A falling petal, white so the animation tints each one."""
    w, h = 28, 24
    doc = Doc(w, h)
    doc.add(path(f"M3,{h / 2} C6,2 20,0 25,{h / 2 - 2} C22,{h - 4} 8,{h} 3,{h / 2} Z", fill=WHITE))
    doc.add(path(f"M5,{h / 2} Q14,{h / 2 - 3} 22,{h / 2 - 2}", fill="none", stroke="#e4dcf0",
                 stroke_width=1.5))
    return doc


# --- notification icons ---------------------------------------------------------------------

def icon_large():
    """The game's face in a notification: a sprout under a crescent on the night sky."""
    size = 128
    doc = Doc(size, size)
    doc.add(rect(4, 4, size - 8, size - 8, 30, fill=doc.linear([(0, "#2a2466"), (1, "#4a3c96")]),
                 stroke="#e6deff", stroke_width=4))
    doc.add(night.glow_orb(doc, 44, 42, 40, night.MOON_GLOW, 0.8))
    doc.add(night.crescent(44, 42, 20, "#fff1bf"))
    doc.add(night.star_shape(96, 30, 7, "#ffffff"), night.star_shape(84, 56, 4, "#d8ccff"))
    doc.add(ellipse(64, 104, 34, 9, fill="#1d1846"))
    doc.add(path("M64,104 L64,78", stroke="#8ff0d0", stroke_width=6, stroke_linecap="round"))
    doc.add(night.leaf(64, 84, 30, 12, 50, "#8ff0d0"), night.leaf(64, 90, 26, 11, -50,
                                                                   "#5fe0c0"))
    doc.add(circle(78, 66, 7, fill="#ff9fd0", stroke="#ffffff", stroke_width=2))
    return doc


def icon_small():
    """The small monochrome mark: a crescent holding a sprout."""
    size = 64
    doc = Doc(size, size)
    doc.add(night.crescent(28, 30, 22, WHITE))
    doc.add(path("M42,56 L42,38", stroke=WHITE, stroke_width=5, stroke_linecap="round"))
    doc.add(night.leaf(42, 42, 18, 8, 45, WHITE), night.leaf(42, 47, 15, 7, -45, WHITE))
    return doc


def write(root):
    entries = []

    def put(folder, name, doc, purpose, *border):
        doc.write(os.path.join(root, folder), name)
        entries.append((folder, name, doc.width, doc.height, purpose, *border))

    put(MENU, "SwitchOn", switch(True), "switch in its on state (sound, reminders)")
    put(MENU, "SwitchOff", switch(False), "switch in its off state")
    put(MENU, "MenuTitlePlate", title_plate(), "plate behind the menu's and how-to's heading")
    glyphs = (("GlyphSound", glyph_sound, "sound"), ("GlyphBell", glyph_bell, "reminders"),
              ("GlyphHowTo", glyph_question, "how to play"), ("GlyphBook", glyph_book,
                                                              "picture book"),
              ("GlyphApps", glyph_apps, "other apps"), ("GlyphSocial", glyph_social,
                                                        "social account"),
              ("GlyphPrivacy", glyph_shield, "privacy policy"), ("GlyphBack", glyph_back,
                                                                 "back"),
              ("GlyphStar", glyph_star, "store review"))
    for name, draw, what in glyphs:
        put(MENU, name, glyph_doc(draw), f"white glyph for a button: {what}")
    put(MENU, "ButtonNextPage", arrow_button(1), "how-to view: next page")
    put(MENU, "ButtonPrevPage", arrow_button(-1), "how-to view: previous page")
    put(MENU, "PageDot", page_dot(), "*tintable* page dot of the how-to view")
    put(MENU, "StepArrow", how_to_arrow(), "arrow between the steps on a how-to page")
    put(MENU, "ClipFrame", clip_frame(), "frame laid over the how-to view's 520 x 380 clip")
    put(ENDING, "EndBanner", end_banner(), "ribbon banner of the end animation; words at y 60..120")
    put(ENDING, "Petal", petal(), "*tintable* petal of the end animation")
    put(ICONS, "icon_large", icon_large(), "large icon of a reminder notification")
    put(ICONS, "icon_small", icon_small(), "small (monochrome) icon of a reminder notification")
    return entries
