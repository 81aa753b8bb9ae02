"""The shared interface kit (Images/GenericUITexture) and the shop's row cards (Images/UITexture).

Pieces the engine tints (buttons, rows, slots) are drawn in white and light greys only: the
palette colour multiplies them, so any shading here must stay colourless.
"""

import math
import os

import night
from common.svg import num
from svgkit import Doc, circle, ellipse, group, label, path, rect, text

KIT = "Images/GenericUITexture"
SHOP = "Images/UITexture"

PANEL = "#2b2360"
PANEL_DEEP = "#1d1846"
PANEL_EDGE = "#cbbcff"
INK = "#3a2f72"  # outline behind white text
GOLD = "#ffd86b"
GOLD_DEEP = "#e0a43a"


# --- tintable shapes -------------------------------------------------------------------------

def tintable_body(doc, x, y, w, h, r, shade=True):
    """White face, a light-grey lower half and a soft rim: reads as round under any tint."""
    face = doc.linear([(0, "#ffffff"), (0.5, "#f2f2f5"), (1, "#cdcdd6")])
    parts = [rect(x, y + 3, w, h, r, fill="#bdbdc8", opacity=0.55),  # drop under the edge
             rect(x, y, w, h, r, fill=face, stroke="#e6e6ec", stroke_width=3)]
    if shade:
        parts.append(rect(x + r * 0.5, y + h * 0.1, w - r, h * 0.26, h * 0.13, fill="#ffffff",
                          opacity=0.7))
    return group(parts)


def pill(w, h):
    doc = Doc(w, h)
    doc.add(tintable_body(doc, 3, 2, w - 6, h - 8, (h - 8) / 2))
    return doc


def card(w, h, r):
    doc = Doc(w, h)
    doc.add(tintable_body(doc, 3, 2, w - 6, h - 8, r, shade=False))
    doc.add(rect(12, 10, w - 24, h - 26, r * 0.7, fill="none", stroke="#ffffff", stroke_width=3,
                 opacity=0.9))
    return doc


def frame_off(w, h, r):
    """An undiscovered entry: a dimmer card with a dashed border and a soft question mark.

    Drawn in muted greys so that it still reads when the row's tint multiplies it.
    """
    doc = Doc(w, h)
    doc.add(rect(3, 5, w - 6, h - 8, r, fill="#8d8ca6", opacity=0.6))
    doc.add(rect(3, 2, w - 6, h - 8, r, fill=doc.linear([(0, "#b4b3c8"), (1, "#9c9bb4")]),
                 stroke="#c6c5d6", stroke_width=3))
    doc.add(rect(14, 12, w - 28, h - 30, r * 0.7, fill="none", stroke="#d2d1e0", stroke_width=3,
                 stroke_dasharray="10 9", stroke_linecap="round"))
    cx, cy = w / 2, h * 0.42
    glow = doc.blur(6)
    doc.add(circle(cx, cy, min(w, h) * 0.26, fill="#c9c8da", opacity=0.55, filter=glow))
    doc.add(text(cx, cy + min(w, h) * 0.15, "?", min(w, h) * 0.46, fill="#dcdbe8",
                 font_weight="bold", opacity=0.85))
    return doc


# --- coloured pieces ------------------------------------------------------------------------

def popup_frame(w, h, header=True):
    """The popup window: deep violet panel, soft light border, a faint moonlit top (without
    `header`, the plain panel that windows lay their own header on)."""
    doc = Doc(w, h)
    glow = doc.blur(10)
    r = 44
    doc.add(rect(10, 14, w - 20, h - 20, r, fill="#0c0a26", opacity=0.45, filter=glow))
    doc.add(rect(8, 6, w - 16, h - 18, r, fill=doc.linear([(0, PANEL), (1, PANEL_DEEP)]),
                 stroke=PANEL_EDGE, stroke_width=5))
    doc.add(rect(22, 20, w - 44, h - 46, r - 14, fill="none", stroke="#8f7fe0", stroke_width=2,
                 opacity=0.6))
    if header:
        moonlit_top(doc, w, h * 0.32, 22)
    doc.add(night.star_shape(62, h - 64, 9, "#d8ccff", 0.7))
    return doc


def moonlit_top(doc, w, h, top):
    """The glow and stars at the top of a window that has a title."""
    shine = doc.radial([(0, "#b9a8ff", 0.28), (1, "#b9a8ff", 0)], 0.5, 0, 0.7)
    doc.add(rect(24, top, w - 48, h, 28, fill=shine))
    rng = night.seeded("PopupFrame")
    for _ in range(10):
        x, y = 50 + rng.random() * (w - 100), 40 + rng.random() * 760 * 0.12
        doc.add(circle(x, y - 22 + top, 1.2 + rng.random() * 1.5, fill="#fff8e8", opacity=0.5))
    doc.add(night.star_shape(w - 70, 44 - 22 + top, 12, "#fff1bf", 0.9))


def popup_header(w, h):
    """A window's moonlit top on its own, laid at the top of the plain panel under the title."""
    doc = Doc(w, h)
    moonlit_top(doc, w, h, 0)
    return doc


def close_button(size):
    doc = Doc(size, size)
    c, r = size / 2, size / 2 - 6
    doc.add(circle(c, c + 3, r, fill="#120f33", opacity=0.4))
    doc.add(circle(c, c, r, fill=doc.linear([(0, "#7d68d6"), (1, "#5442a8")]), stroke="#efe9ff",
                   stroke_width=4))
    k = r * 0.38
    doc.add(path(f"M{num(c - k)},{num(c - k)} L{num(c + k)},{num(c + k)} M{num(c + k)},"
                 f"{num(c - k)} L{num(c - k)},{num(c + k)}", stroke="#ffffff",
                 stroke_width=r * 0.2, stroke_linecap="round"))
    return doc


def select_ring(size):
    doc = Doc(size, size)
    glow = doc.blur(5)
    m, r = 10, 28
    doc.add(rect(m, m, size - 2 * m, size - 2 * m, r, fill="none", stroke="#fff3b0",
                 stroke_width=12, opacity=0.7, filter=glow))
    doc.add(rect(m, m, size - 2 * m, size - 2 * m, r, fill="none", stroke="#fffbe6",
                 stroke_width=6))
    for x, y, s in ((m + 4, m + 4, 14), (size - m - 6, size - m - 4, 11)):
        doc.add(night.star_shape(x, y, s, "#ffffff"))
    return doc


def check_mark(size):
    doc = Doc(size, size)
    c, r = size / 2, size / 2 - 4
    doc.add(circle(c, c + 2, r, fill="#1f5f58", opacity=0.45))
    doc.add(circle(c, c, r, fill=doc.linear([(0, "#8ff0d0"), (1, "#3fbfa0")]), stroke="#ffffff",
                   stroke_width=3))
    doc.add(path(f"M{num(c - r * 0.45)},{num(c + r * 0.02)} L{num(c - r * 0.1)},{num(c + r * 0.38)} "
                 f"L{num(c + r * 0.5)},{num(c - r * 0.32)}", fill="none", stroke="#ffffff",
                 stroke_width=r * 0.24, stroke_linecap="round", stroke_linejoin="round"))
    return doc


def new_mark(w, h):
    doc = Doc(w, h)
    glow = doc.blur(4)
    doc.add(rect(4, 4, w - 8, h - 8, (h - 8) / 2, fill="#ff8cc6", opacity=0.6, filter=glow))
    doc.add(rect(4, 4, w - 8, h - 10, (h - 10) / 2, fill=doc.linear([(0, "#ff9fd0"),
                                                                      (1, "#f0609f")]),
                 stroke="#ffffff", stroke_width=3))
    doc.add(label(w / 2, h / 2 + 8, "NEW", h * 0.46, "#b8306e"))
    return doc


def coin_art(doc, cx, cy, r):
    """A gold coin stamped with a crescent, so money belongs to the night too."""
    parts = [circle(cx, cy + r * 0.08, r, fill="#a8691f"),
             circle(cx, cy, r, fill=doc.linear([(0, "#fff0a0"), (0.5, GOLD), (1, GOLD_DEEP)]),
                    stroke="#fff6cc", stroke_width=max(1.5, r * 0.07)),
             circle(cx, cy, r * 0.72, fill="none", stroke=GOLD_DEEP, stroke_width=r * 0.06,
                    opacity=0.7)]
    parts.append(night.crescent(cx, cy, r * 0.46, "#c98a2a"))
    parts.append(ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.22, r * 0.12, fill="#ffffff",
                         opacity=0.7, transform=f"rotate(-35 {num(cx - r * 0.35)} "
                                                f"{num(cy - r * 0.45)})"))
    return group(parts)


def coin(size):
    doc = Doc(size, size)
    doc.add(coin_art(doc, size / 2, size / 2 - 2, size / 2 - 5))
    return doc


def arrow(size):
    """Points down, at what it announces."""
    doc = Doc(size, size)
    c = size / 2
    glow = doc.blur(5)
    shape = path(f"M{num(c - 18)},10 L{num(c + 18)},10 L{num(c + 18)},{num(size * 0.45)} "
                 f"L{num(size - 12)},{num(size * 0.45)} L{num(c)},{num(size - 10)} "
                 f"L12,{num(size * 0.45)} L{num(c - 18)},{num(size * 0.45)} Z",
                 stroke_linejoin="round")
    doc.add(group(shape, fill="#ffe27a", opacity=0.6, filter=glow, stroke="#ffe27a",
                  stroke_width=10))
    doc.add(group(shape, fill=doc.linear([(0, "#fff6c8"), (1, "#ffc24a")]), stroke="#ffffff",
                  stroke_width=5))
    return doc


def hand(size):
    """The tutorial's pointing hand: index finger up at the far left, thumb folded across."""
    doc = Doc(size, size)
    s = size / 120

    def d(commands):
        # Path numbers are drawn on a 120 grid and scaled to the picture.
        out = []
        for token in commands.split():
            if token[0].isalpha():
                out.append(token[0] + (_scaled(token[1:], s) if len(token) > 1 else ""))
            else:
                out.append(_scaled(token, s))
        return " ".join(out)

    outline = dict(stroke="#6c5aa8", stroke_width=4 * s, stroke_linejoin="round")
    fill = doc.linear([(0, "#ffffff"), (1, "#e6e0f4")])
    fist = d("M34,58 C34,50 44,48 50,52 C52,45 62,44 66,50 C69,44 79,44 82,51 C86,46 96,48 96,58 "
             "L96,88 C96,104 84,114 68,114 L56,114 C42,114 34,104 34,92 Z")
    finger = d("M34,70 L34,18 C34,8 50,8 50,18 L50,62 Z")
    thumb = d("M50,74 C40,68 24,70 22,80 C20,88 30,92 40,90 L58,88 C64,86 64,76 58,74 Z")
    doc.add(path(fist, fill="#1a1540", opacity=0.35,
                 transform=f"translate({num(3 * s)},{num(4 * s)})"))
    doc.add(path(fist, fill=fill, **outline))
    doc.add(path(finger, fill=fill, **outline))
    doc.add(path(thumb, fill=fill, **outline))
    doc.add(path(d("M66,52 L66,62 M82,53 L82,63"), fill="none", stroke="#a294d0",
                 stroke_width=3 * s, stroke_linecap="round"))
    doc.add(ellipse(40 * s, 22 * s, 3 * s, 6 * s, fill="#ffffff"))
    return doc


def _scaled(token, s):
    return ",".join(num(float(v) * s) for v in token.split(","))


def sparkle(size):
    doc = Doc(size, size)
    c = size / 2
    doc.add(night.glow_orb(doc, c, c, c, "#fff3b0", 1.2))
    doc.add(night.star_shape(c, c, c * 0.85, "#fffbe8"))
    doc.add(night.star_shape(c, c, c * 0.35, "#ffffff"))
    return doc


def grow_mark(size):
    """Marks an empty grow place: a sprout in a round mint badge with a plus."""
    doc = Doc(size, size)
    c, r = size / 2, size / 2 - 8
    glow = doc.blur(5)
    doc.add(circle(c, c, r + 2, fill="#7fffd8", opacity=0.5, filter=glow))
    doc.add(circle(c, c, r, fill=doc.linear([(0, "#7fe6c8"), (1, "#2f9f8f")]), stroke="#ffffff",
                   stroke_width=4))
    base = c + r * 0.5
    doc.add(path(f"M{num(c)},{num(base)} L{num(c)},{num(c - r * 0.05)}", stroke="#ffffff",
                 stroke_width=r * 0.12, stroke_linecap="round"))
    doc.add(night.leaf(c, c + r * 0.05, r * 0.55, r * 0.22, -55, "#ffffff"),
            night.leaf(c, c - r * 0.05, r * 0.62, r * 0.24, 50, "#ffffff"))
    doc.add(ellipse(c, base + 1, r * 0.42, r * 0.1, fill="#1f6f62", opacity=0.6))
    pc, pr = c + r * 0.62, c - r * 0.62
    doc.add(circle(pc, pr, r * 0.3, fill="#ff8cc6", stroke="#ffffff", stroke_width=3))
    doc.add(path(f"M{num(pc - r * 0.14)},{num(pr)} L{num(pc + r * 0.14)},{num(pr)} M{num(pc)},"
                 f"{num(pr - r * 0.14)} L{num(pc)},{num(pr + r * 0.14)}", stroke="#ffffff",
                 stroke_width=r * 0.08, stroke_linecap="round"))
    return doc


def balloon(w, h, tail=True, icon=None):
    """A speech balloon for white text: violet body, light rim, the tail under the middle."""
    doc = Doc(w, h)
    tail_h = 24 if tail else 0
    body_h = h - tail_h - 8
    r = min(36, body_h / 2)
    c = w / 2
    outline = path(
        f"M{num(4 + r)},4 L{num(w - 4 - r)},4 A{num(r)},{num(r)} 0 0 1 {num(w - 4)},{num(4 + r)} "
        f"L{num(w - 4)},{num(4 + body_h - r)} A{num(r)},{num(r)} 0 0 1 {num(w - 4 - r)},"
        f"{num(4 + body_h)} L{num(c + 18)},{num(4 + body_h)} "
        + (f"Q{num(c + 6)},{num(4 + body_h + tail_h * 0.6)} {num(c)},{num(h - 4)} "
           f"Q{num(c - 4)},{num(4 + body_h + tail_h * 0.5)} {num(c - 18)},{num(4 + body_h)} "
           if tail else "")
        + f"L{num(4 + r)},{num(4 + body_h)} A{num(r)},{num(r)} 0 0 1 4,{num(4 + body_h - r)} "
        f"L4,{num(4 + r)} A{num(r)},{num(r)} 0 0 1 {num(4 + r)},4 Z")
    doc.add(group(outline, fill="#0c0a26", opacity=0.35, transform="translate(0,4)"))
    doc.add(group(outline, fill=doc.linear([(0, "#4a3c96"), (1, "#30276e")]), stroke="#e6deff",
                  stroke_width=4, stroke_linejoin="round"))
    if icon == "clock":
        cx, cy, cr = 4 + r * 0.95, 4 + body_h / 2, min(24, body_h * 0.26)
        doc.add(circle(cx, cy, cr, fill="#fff3c4", stroke="#ffffff", stroke_width=3))
        doc.add(path(f"M{num(cx)},{num(cy - cr * 0.6)} L{num(cx)},{num(cy)} L{num(cx + cr * 0.45)},"
                     f"{num(cy + cr * 0.2)}", fill="none", stroke="#6a52a2", stroke_width=3.5,
                     stroke_linecap="round", stroke_linejoin="round"))
    return doc


def balloon_tail(w, h, up=False):
    """The tail of a tail-less balloon, laid over its rim where it faces what it talks about: the
    top band is the body's own colour (it covers the rim there), the two sides carry the rim."""
    doc = Doc(w, h)
    c = w / 2
    band = 12
    fill = "#4a3c96" if up else "#30276e"
    # Drawn pointing down; the upward one is the same shape turned over.
    sides = (f"M{num(c - 20)},{band} Q{num(c - 4)},{num(band + (h - band) * 0.5)} {num(c)},{num(h - 4)} "
             f"Q{num(c + 6)},{num(band + (h - band) * 0.6)} {num(c + 20)},{band}")
    turn = {"transform": f"rotate(180 {num(c)} {num(h / 2)})"} if up else {}
    doc.add(group(path(sides + f" L{num(c + 20)},0 L{num(c - 20)},0 Z"), fill=fill, **turn))
    doc.add(group(path(sides), fill="none", stroke="#e6deff", stroke_width=4,
                  stroke_linejoin="round", stroke_linecap="round", **turn))
    return doc


def shop_row(w, h, tint):
    """A shop row card: soft coloured paper with a lighter inner field for the item picture.

    No rule runs between the description and the price: it read as a progress bar."""
    light, mid, _ = tint
    doc = Doc(w, h)
    r = 30
    doc.add(rect(4, 8, w - 8, h - 10, r, fill="#120f33", opacity=0.35))
    doc.add(rect(4, 3, w - 8, h - 10, r, fill=doc.linear([(0, light), (1, mid)]), stroke="#ffffff",
                 stroke_width=3, stroke_opacity=0.8))
    pic = h - 34
    doc.add(rect(18, 14, pic, pic, 22, fill="#ffffff", opacity=0.35, stroke="#ffffff",
                 stroke_width=2, stroke_opacity=0.6))
    for i, (x, y, s) in enumerate(((w - 40, 26, 9), (w - 64, 40, 5))):
        doc.add(night.star_shape(x, y, s, "#ffffff", 0.8 - 0.2 * i))
    return doc


SHOP_TINTS = {
    # Deep enough that white names and prices read on them.
    "Shop_ListBaseYellow": (("#d6b264", "#a9823f", "#f8e3a6"), "destination maps (type stage)"),
    "Shop_ListBaseGreen": (("#6cb494", "#3f8470", "#c8f0dc"), "food to take along (type option)"),
    "Shop_ListBasePink": (("#d27ea8", "#a4527f", "#ffd0e6"),
                          "fertilizer, second grow place, bag and feather"),
}


def write(root):
    entries = []

    def put(folder, name, doc, purpose, *border):
        doc.write(os.path.join(root, folder), name)
        entries.append((folder, name, doc.width, doc.height, purpose, *border))

    put(KIT, "PopupFrame", popup_frame(640, 760),
        "popup window panel; keep content 40 px inside", (64, 64, 64, 64))
    put(KIT, "PopupPanel", popup_frame(640, 760, header=False),
        "the popup window's plain panel (popups: PopupHeader lies on it under a title)",
        (64, 64, 64, 64))
    put(KIT, "PopupHeader", popup_header(640, 240),
        "a titled popup's moonlit top, laid at the panel's top edge, as wide as the panel")
    put(KIT, "ButtonBase", pill(300, 100),
        "*tintable* pill button (buttons #4292a1, disabled #646464)", (48, 48, 48, 48))
    put(KIT, "ButtonSmall", pill(200, 76), "*tintable* small pill button", (36, 36, 36, 36))
    put(KIT, "ButtonClose", close_button(88), "close (x) button for popups and list screens")
    put(KIT, "Slot", card(160, 160, 30),
        "*tintable* slot frame (#535382, disabled #2e2e47)", (40, 40, 40, 40))
    put(KIT, "RowFrame", card(200, 240, 28),
        "*tintable* list entry frame (#535382, selected #818181)", (40, 40, 40, 40))
    put(KIT, "frame_off", frame_off(200, 240, 28), "undiscovered list entry, same size as RowFrame")
    put(KIT, "RowFrameWide", card(660, 140, 30),
        "*tintable* wide row (item list, pickers)", (40, 40, 40, 40))
    put(KIT, "SelectRing", select_ring(180), "glowing ring laid over a chosen Slot")
    put(KIT, "CheckMark", check_mark(64), "chosen / owned mark")
    put(KIT, "NewMark", new_mark(96, 48), "NEW badge for entries whose detail was never opened")
    put(KIT, "Coin", coin(64), "coin icon; also the flying harvest coin")
    put(KIT, "Arrow", arrow(96), "arrow pointing down (new grow place)")
    put(KIT, "Hand", hand(120), "tutorial hand, finger tip at (42, 8)")
    put(KIT, "Sparkle", sparkle(64), "sparkle that fades in and out")
    put(KIT, "GrowMark", grow_mark(96), "shown on an empty grow place")
    put(KIT, "Balloon", balloon(240, 130), "small speech balloon, tail bottom centre")
    put(KIT, "BalloonWide", balloon(440, 150), "wide speech balloon, tail bottom centre")
    put(KIT, "BalloonWideBody", balloon(440, 126, tail=False),
        "wide speech balloon without its tail (the tutorial lays BalloonTail on it)")
    put(KIT, "BalloonTail", balloon_tail(56, 40), "a balloon's tail pointing down, top band over the rim")
    put(KIT, "BalloonTailUp", balloon_tail(56, 40, up=True), "a balloon's tail pointing up")
    put(KIT, "TimeBalloon", balloon(330, 140, icon="clock"),
        "remaining-time balloon; clock at left, text from x = 80, two lines")
    for name, (tint, purpose) in SHOP_TINTS.items():
        put(SHOP, name, shop_row(660, 150, tint),
            f"shop row background: {purpose}; picture field 116 x 116 at (18, 14), name and "
            "description from x = 170, price right-aligned near (630, 130)")
    return entries
