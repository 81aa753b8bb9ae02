"""Our own house ads (Images/HouseAds): the cards the desktop's ad layer shows in the sizes of
real banners, and the pieces of the rewarded video. They advertise the game itself, so they
are small nights of the same garden: a deep sky, a moon, a few stars and a hill; the plant and
the words are laid over them by the layer's template.
"""

import os

import night
from svgkit import Doc, circle, group, rect

ADS = "Images/HouseAds"
EDGE = "#cbbcff"


def card(name, w, h, r, moon_at, plant_room, starry_left=False):
    """A night sky card with rounded corners; `plant_room` keeps the left part calm for a
    plant picture (its stars too, unless `starry_left`), `moon_at` is the moon's centre as a
    share of the card."""
    doc = Doc(w, h)
    rng = night.seeded(name)
    clip = doc.clip(rect(2, 2, w - 4, h - 4, r))
    sky = night.sky(doc, 0, 0, w, h, ["#141641", "#221e58", "#3a2f72"])
    star_x = 0 if starry_left else plant_room
    stars = night.stars(rng, star_x, 4, w - star_x, h * 0.7, max(6, w * h // 6000),
                        twinkles=0.1)
    mx, my = moon_at
    mr = min(min(w, h) * 0.16, 40)
    moon = group([night.glow_orb(doc, w * mx, h * my, mr * 3, night.MOON_GLOW, 0.55),
                  night.crescent(w * mx, h * my, mr, "#fff1bf", opacity=0.95)])
    hills = night.periodic_hill(-10, w + 10, h * 0.8, [(h * 0.05, w * 0.5, 0.4),
                                                       (h * 0.03, w * 0.23, 1.7)])
    ground = night.hill(doc, hills, h + 10, night.HILL_NEAR, rim_opacity=0.5)
    glow = night.glow_orb(doc, plant_room * 0.55, h * 0.62, h * 0.45, "#a98cff", 0.5)
    doc.add(group([sky, stars, moon, ground, glow], clip_path=clip))
    doc.add(rect(2, 2, w - 4, h - 4, r, fill="none", stroke=EDGE, stroke_width=3, opacity=0.85))
    return doc


def tag(w, h):
    """The small "ad" tag's plate: a soft pill the layer writes 広告 on."""
    doc = Doc(w, h)
    doc.add(rect(1, 1, w - 2, h - 2, (h - 2) / 2, fill="#0c0a26", opacity=0.55,
                 stroke="#ffffff", stroke_width=1.5))
    return doc


def progress_track(w, h):
    """The video's progress bar: a dim track with a lit rim; the fill is a tinted copy."""
    doc = Doc(w, h)
    doc.add(rect(1, 1, w - 2, h - 2, (h - 2) / 2, fill="#ffffff", stroke="#ffffff",
                 stroke_width=1))
    return doc


def glow_spot(size):
    """A soft round light behind the growing plant of the video."""
    doc = Doc(size, size)
    c = size / 2
    paint = doc.radial([(0, "#fff6dc", 0.75), (0.45, "#d8c8ff", 0.35), (1, "#d8c8ff", 0)])
    doc.add(circle(c, c, c, fill=paint))
    return doc


def write(root):
    entries = []

    def put(name, doc, purpose, *border):
        doc.write(os.path.join(root, ADS), name)
        entries.append((ADS, name, doc.width, doc.height, purpose, *border))

    put("BannerBottom", card("BannerBottom", 720, 112, 0, (0.8, 0.34), 150),
        "adaptive bottom banner (full width): plant field x 0..150, words from x = 160")
    put("BannerRectangle", card("BannerRectangle", 600, 500, 28, (0.9, 0.12), 300),
        "300 x 250 medium rectangle at 2x: plant field centred (150, 300), words on the right")
    put("BannerCompany", card("BannerCompany", 640, 100, 18, (0.76, 0.35), 130),
        "the second network's 320 x 50 banner at 2x: plant field x 0..130")
    put("FullScreenCard", card("FullScreenCard", 600, 960, 44, (0.8, 0.075), 600, starry_left=True),
        "the second network's full-screen card: plant centred near (300, 560)")
    put("AdTag", tag(96, 40), "plate of the small 広告 tag on every house ad")
    put("ProgressTrack", progress_track(600, 16),
        "*tintable* the video's progress bar, track and fill", (8, 8, 8, 8))
    put("GlowSpot", glow_spot(420), "soft light behind the plant growing in the video")
    return entries
