"""Title screen: night backdrop with the moon, the logo picture and the start button."""

import os

import night
from svgkit import Doc, ellipse, group, label, rect, text

FOLDER = "Images/Scenes/Title"
ICON_FOLDER = "Images/Icon"
LOGO_FACE = "#fffaf2"
LOGO_EDGE = "#7b5cd6"


NOTES = [
    "Title: TitleLogo goes centred at (360, 560), over the moon's foot, with open sky below it "
    "down to y = 830; ButtonStart sits on the dark ground band at the bottom, centred near "
    "(360, 1190). ButtonStart carries its own label, so its pulse fades the text with it.",
]


def backdrop():
    doc = Doc(720, 1280)
    rng = night.seeded("TitleBackdrop")
    doc.add(night.sky(doc, 0, 0, 720, 1280,
                      ["#0b0d2a", "#171847", "#282262", "#433683", "#6a52a2", "#8a6cb4"]))
    doc.add(night.stars(rng, 0, 0, 720, 900, 230, avoid=(360, 330, 240)))
    doc.add(night.moon(doc, 360, 330, 190))
    # A thin veil of cloud drifting over the moon's foot keeps it soft.
    veil = doc.blur(14)
    doc.add(ellipse(200, 520, 230, 28, fill="#b8a6ea", opacity=0.18, filter=veil),
            ellipse(560, 560, 200, 22, fill="#b8a6ea", opacity=0.14, filter=veil))
    # Horizon light behind the hills.
    doc.add(rect(0, 760, 720, 300, fill=doc.linear([(0, "#b28be0", 0), (0.6, "#b28be0", 0.25),
                                                    (1, "#b28be0", 0)])))
    doc.add(night.hill(doc, night.hill_line(rng, -40, 760, 900, 70, 6), 1280, night.HILL_FAR,
                       rim_opacity=0.35))
    mid = night.periodic_hill(-20, 740, 975, [(26, 520, 0.4), (12, 230, 2.0)])
    doc.add(night.hill(doc, mid, 1280, night.HILL_MID))
    doc.add(night.plant_row(doc, rng, 10, 710, 990, 40, 70, 9, night.HILL_MID, 0.75,
                            gap=(250, 470)))
    # The cat on the near rise, looking up at the moon: the game in one glance.
    near = [(-20, 1090), (120, 1070), (250, 1040), (330, 1035), (420, 1050), (560, 1075),
            (740, 1060)]
    doc.add(night.cat_silhouette(330, 1042, 96, night.HILL_NEAR, rim=night.RIM))
    doc.add(night.hill(doc, near, 1280, night.HILL_NEAR))
    doc.add(night.plant_row(doc, rng, -10, 240, 1100, 90, 170, 4, night.HILL_NEAR))
    doc.add(night.plant_row(doc, rng, 470, 730, 1100, 90, 180, 4, night.HILL_NEAR))
    doc.add(night.grass_tufts(rng, 0, 720, 1090, 26, night.HILL_NEAR, 20))
    doc.add(night.fireflies(doc, rng, 40, 700, 640, 300, 12))
    # Foreground: the darkest band where the start button sits.
    doc.add(rect(0, 1150, 720, 130, fill=doc.linear([(0, night.GROUND, 0), (1, night.GROUND, 0.9)])))
    return doc


def logo():
    """The name as a picture: rounded letters, a violet outline and a moonlit glow."""
    w, h = 600, 230
    doc = Doc(w, h)
    glow = doc.blur(10)
    face = doc.linear([(0, "#ffffff"), (0.55, LOGO_FACE), (1, "#ffe3b8")])
    y = 150
    size = 132
    doc.add(text(w / 2, y, "ミルモア", size, fill="#c5b2ff", stroke="#c5b2ff", stroke_width=22,
                 stroke_linejoin="round", opacity=0.6, filter=glow))
    doc.add(text(w / 2, y, "ミルモア", size, fill=LOGO_EDGE, stroke=LOGO_EDGE, stroke_width=20,
                 stroke_linejoin="round"))
    doc.add(text(w / 2, y, "ミルモア", size, fill=face, stroke=face, stroke_width=4,
                 stroke_linejoin="round"))
    # Little lights around the name: a crescent top left and two twinkles.
    doc.add(night.crescent(40, 40, 22, "#fff1bf"))
    doc.add(night.star_shape(574, 30, 16, "#fffaf0"), night.star_shape(548, 214, 10, "#ffe9a8"),
            night.star_shape(36, 206, 9, "#d8ccff"))
    return doc


def start_button():
    """The pulsing start button, label included, so its fade carries the text along."""
    w, h = 380, 120
    doc = Doc(w, h)
    glow = doc.blur(8)
    body = doc.linear([(0, "#7fd6d8"), (1, "#3f93a6")])
    doc.add(rect(12, 14, w - 24, h - 26, (h - 26) / 2, fill="#8ef0e6", opacity=0.55, filter=glow))
    doc.add(rect(14, 16, w - 28, h - 30, (h - 30) / 2, fill=body, stroke="#e4fffb",
                 stroke_width=4))
    doc.add(rect(34, 24, w - 68, 26, 13, fill="#ffffff", opacity=0.22))
    doc.add(label(w / 2, h / 2 + 12, "タップしてスタート", 34, "#2f6f80"))
    return doc


def icon():
    """The game's icon: the title's moon and the cat on its hill, in a rounded night square.
    Few, large shapes, so the moon and the cat still read at 16 pixels."""
    size = 256
    doc = Doc(size, size)
    frame = doc.clip(rect(8, 8, 240, 240, 52))
    rng = night.seeded("AppIcon")
    parts = [night.sky(doc, 0, 0, size, size, ["#0b0d2a", "#1c1a52", "#3b2f7a", "#6a52a2"]),
             night.stars(rng, 16, 14, 224, 110, 14, avoid=(128, 104, 92), twinkles=0.3),
             night.moon(doc, 128, 104, 66, glow=1.7)]
    parts.append(night.hill(doc, [(-10, 206), (60, 192), (118, 184), (176, 190), (266, 204)], 256,
                            night.HILL_NEAR, rim_opacity=0.8))
    parts.append(night.cat_silhouette(118, 192, 78, night.HILL_NEAR, rim=night.RIM))
    parts.append(night.glow_plant(doc, rng, 200, 196, 58, "bell", "mint"))
    parts.append(night.glow_plant(doc, rng, 44, 200, 40, "bulb", "pink"))
    doc.add(group(parts, clip_path=frame),
            rect(9, 9, 238, 238, 51, fill="none", stroke="#b8a6ea", stroke_width=2, opacity=0.6))
    return doc


def write(root):
    folder = os.path.join(root, FOLDER)
    backdrop().write(folder, "TitleBackdrop")
    logo().write(folder, "TitleLogo")
    start_button().write(folder, "ButtonStart")
    icon().write(os.path.join(root, ICON_FOLDER), "AppIcon")
    return [
        (FOLDER, "TitleBackdrop", 720, 1280, "full-canvas night backdrop; moon centred at (360, 330)"),
        (FOLDER, "TitleLogo", 600, 230, "the game's name; place centred near y = 560"),
        (FOLDER, "ButtonStart", 380, 120, "start button with its label; place centred near y = 1190"),
        (ICON_FOLDER, "AppIcon", 256, 256, "the game's icon: window, desktop menu (installed in "
         "the hicolor sizes)"),
    ]
