"""The night garden's shared look: palette, sky, moon, stars, hills and glowing plants.

All scenes draw from these pieces so the title, the garden and the other screens read as one
world. Randomness is seeded per picture, so regenerating gives the same files.
"""

import math
import random

from common.paths import smooth, twinkle
from common.svg import num
from svgkit import circle, ellipse, group, path, rect

# Sky from zenith to horizon.
SKY = ["#0c0f2e", "#1a1a4c", "#2c2566", "#4a3a86", "#6c54a0"]
MOON = "#fff6dc"
MOON_SHADE = "#f1dfb6"
MOON_GLOW = "#d8c8ff"
HILL_FAR = "#3a2f72"
HILL_MID = "#2a2358"
HILL_NEAR = "#1c1942"
GROUND = "#161536"
RIM = "#8a78d0"  # moonlight catching the top edge of silhouettes
OUTLINE = "#2a2150"  # soft outline, never black

GLOW = {
    "mint": ("#b6ffe9", "#5fe0c0"),
    "pink": ("#ffd3ea", "#ff8cc6"),
    "lilac": ("#e6dcff", "#a98cff"),
    "gold": ("#fff1bf", "#ffc85a"),
    "sky": ("#d4f2ff", "#6cc8ff"),
}
GLOW_NAMES = list(GLOW)


def sky(doc, x, y, w, h, stops=None):
    colours = stops or SKY
    n = len(colours) - 1
    paint = doc.linear([(i / n, c) for i, c in enumerate(colours)], 0, y, 0, y + h,
                       user_space=True)
    return rect(x, y, w, h, fill=paint)


def moon(doc, cx, cy, r, glow=2.6):
    """A big soft moon: wide violet halo, warm disc, a few faint maria."""
    edge = 1 / glow
    halo = doc.radial([(0, MOON_GLOW, 0.6), (edge, MOON_GLOW, 0.42), (edge + 0.12, MOON_GLOW, 0.2),
                       (1, MOON_GLOW, 0)], cx, cy, r * glow, user_space=True)
    disc = doc.radial([(0, "#fffdf2"), (0.7, MOON), (1, MOON_SHADE)], cx - r * 0.25,
                      cy - r * 0.25, r * 1.3, user_space=True)
    rim = doc.radial([(0.82, "#ffffff", 0), (1, "#ffffff", 0.5)], cx, cy, r, user_space=True)
    maria = [(-0.3, -0.1, 0.22), (0.25, 0.2, 0.16), (0.05, -0.4, 0.1), (0.35, -0.25, 0.08),
             (-0.15, 0.38, 0.12)]
    soft = doc.blur(r * 0.04)
    spots = group([ellipse(cx + dx * r, cy + dy * r, s * r * 1.2, s * r, fill=MOON_SHADE,
                           opacity=0.5) for dx, dy, s in maria], filter=soft,
                  clip_path=doc.clip(circle(cx, cy, r * 0.97)))
    return group([circle(cx, cy, r * glow, fill=halo), circle(cx, cy, r, fill=disc), spots,
                  circle(cx, cy, r, fill=rim)])


def crescent(cx, cy, r, fill, **attrs):
    """A crescent inside the circle (cx, cy, r), lit on its left like the waxing moon's twin."""
    top = (cx + r * 0.5, cy - r * 0.866)
    bottom = (cx + r * 0.5, cy + r * 0.866)
    return path(f"M{num(top[0])},{num(top[1])} A{num(r)},{num(r)} 0 1 0 {num(bottom[0])},"
                f"{num(bottom[1])} A{num(r * 0.9)},{num(r * 0.9)} 0 0 1 {num(top[0])},"
                f"{num(top[1])} Z", fill=fill, **attrs)


def star_shape(x, y, r, fill, opacity=1.0):
    return path(twinkle(x, y, r), fill=fill, opacity=opacity)


def stars(rng, x, y, w, h, count, avoid=None, twinkles=0.08):
    """Dots scattered over a band, denser and brighter near the top; avoid is (cx, cy, r)."""
    out = []
    for _ in range(count):
        sx = x + rng.random() * w
        t = rng.random() ** 1.6
        sy = y + t * h
        if avoid and math.hypot(sx - avoid[0], sy - avoid[1]) < avoid[2]:
            continue
        bright = 1 - 0.7 * t
        if rng.random() < twinkles:
            size = 5 + rng.random() * 6
            out.append(circle(sx, sy, size * 1.3, fill="#cbbcff", opacity=0.12 * bright))
            out.append(star_shape(sx, sy, size, "#fffaf0", 0.9 * bright))
        else:
            out.append(circle(sx, sy, 0.8 + rng.random() * 1.6, fill="#fff8e8",
                              opacity=(0.35 + rng.random() * 0.6) * bright))
    return group(out)


def hill_line(rng, x0, x1, base, amplitude, bumps):
    """Top edge points of a gentle rolling hill between x0 and x1."""
    pts = []
    step = (x1 - x0) / bumps
    for i in range(bumps + 1):
        pts.append((x0 + i * step, base - amplitude * (0.4 + 0.6 * rng.random())))
    return pts


def hill(doc, points, bottom, fill, rim=RIM, rim_opacity=0.5):
    """A filled silhouette under a smooth top edge, with moonlight along that edge."""
    top = smooth(points, closed=False)
    x0, x1 = points[0][0], points[-1][0]
    body = path(top + f" L{num(x1)},{num(bottom)} L{num(x0)},{num(bottom)} Z", fill=fill)
    edge = path(top, fill="none", stroke=rim, stroke_width=3, stroke_linecap="round",
                opacity=rim_opacity)
    return group([body, edge])


def periodic_hill(x0, x1, base, waves):
    """A hill edge built from sines, so its height matches wherever two screens meet."""
    pts = []
    n = int((x1 - x0) / 24) + 1
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        y = base + sum(a * math.sin(2 * math.pi * x / period + phase)
                       for a, period, phase in waves)
        pts.append((x, y))
    return pts


def glow_orb(doc, cx, cy, r, colour, strength=1.0):
    paint = doc.radial([(0, colour, 0.55 * strength), (0.4, colour, 0.22 * strength),
                        (1, colour, 0)], cx, cy, r, user_space=True)
    return circle(cx, cy, r, fill=paint)


def leaf(x, y, length, width, angle, fill, opacity=1.0):
    """A rounded leaf rooted at (x, y), pointing along angle (degrees, 0 = up)."""
    d = (f"M0,0 C{num(width)},{num(-length * 0.3)} {num(width * 0.6)},{num(-length * 0.85)} "
         f"0,{num(-length)} C{num(-width * 0.6)},{num(-length * 0.85)} {num(-width)},"
         f"{num(-length * 0.3)} 0,0 Z")
    return path(d, fill=fill, opacity=opacity,
                transform=f"translate({num(x)},{num(y)}) rotate({num(angle)})")


def glow_plant(doc, rng, x, y, height, kind, glow, silhouette=HILL_NEAR, lit=1.0):
    """A silhouetted plant whose flower or bulbs shine; (x, y) is the root."""
    light, core = GLOW[glow]
    lean = (rng.random() - 0.5) * height * 0.35
    tip = (x + lean, y - height)
    stem = path(f"M{num(x)},{num(y)} Q{num(x - lean * 0.4)},{num(y - height * 0.5)} "
                f"{num(tip[0])},{num(tip[1])}", fill="none", stroke=silhouette,
                stroke_width=max(2.5, height * 0.035), stroke_linecap="round")
    parts = []
    for i in range(2 + int(height > 90)):
        t = 0.25 + 0.22 * i
        lx = x + (lean * 0.2) * t
        side = -1 if i % 2 else 1
        parts.append(leaf(lx, y - height * t, height * 0.32, height * 0.1, side * (50 + 15 * i),
                          silhouette))
    parts.append(stem)
    flower = []
    tx, ty = tip
    if kind == "bulb":
        flower += [glow_orb(doc, tx, ty, height * 0.5, core, lit),
                   circle(tx, ty, height * 0.11, fill=light, opacity=0.95 * lit + 0.05)]
    elif kind == "bell":
        for j, dx in enumerate((-1, 1)):
            bx, by = tx + dx * height * 0.15, ty + height * 0.12
            flower.append(path(f"M{num(tx)},{num(ty)} Q{num(bx)},{num(ty - height * 0.05)} "
                               f"{num(bx)},{num(by - height * 0.05)}", fill="none",
                               stroke=silhouette, stroke_width=2.5))
            flower.append(glow_orb(doc, bx, by, height * 0.32, core, lit))
            flower.append(path(_bell(bx, by, height * 0.09), fill=light, opacity=0.9 * lit + 0.1))
    elif kind == "tulip":
        s = height * 0.12
        flower += [glow_orb(doc, tx, ty - s * 0.5, height * 0.5, core, lit),
                   path(f"M{num(tx - s)},{num(ty - s * 1.6)} L{num(tx - s * 0.45)},{num(ty - s)} "
                        f"L{num(tx)},{num(ty - s * 1.8)} L{num(tx + s * 0.45)},{num(ty - s)} "
                        f"L{num(tx + s)},{num(ty - s * 1.6)} Q{num(tx + s * 1.1)},{num(ty)} "
                        f"{num(tx)},{num(ty + s * 0.1)} Q{num(tx - s * 1.1)},{num(ty)} "
                        f"{num(tx - s)},{num(ty - s * 1.6)} Z", fill=light,
                        opacity=0.9 * lit + 0.1, stroke_linejoin="round")]
    else:  # "berry": a spray of small lights
        for j in range(5):
            a = -math.pi / 2 + (j - 2) * 0.5
            bx, by = tx + math.cos(a) * height * 0.16, ty + math.sin(a) * height * 0.16
            flower.append(path(f"M{num(tx)},{num(ty)} L{num(bx)},{num(by)}", stroke=silhouette,
                               stroke_width=2))
            flower.append(glow_orb(doc, bx, by, height * 0.16, core, lit))
            flower.append(circle(bx, by, height * 0.04, fill=light, opacity=0.9 * lit + 0.1))
    return group(parts + flower)


def _bell(x, y, s):
    return (f"M{num(x - s)},{num(y + s)} Q{num(x - s)},{num(y - s * 1.1)} {num(x)},"
            f"{num(y - s * 1.1)} Q{num(x + s)},{num(y - s * 1.1)} {num(x + s)},{num(y + s)} "
            f"Q{num(x + s * 0.5)},{num(y + s * 0.6)} {num(x)},{num(y + s)} "
            f"Q{num(x - s * 0.5)},{num(y + s * 0.6)} {num(x - s)},{num(y + s)} Z")


def plant_row(doc, rng, x0, x1, base, min_h, max_h, count, silhouette=HILL_NEAR, lit=1.0,
              gap=None):
    """A scatter of glowing plants along a ground line; gap is an (x0, x1) span kept clear."""
    out = []
    kinds = ["bulb", "bell", "tulip", "berry"]
    for i in range(count):
        x = x0 + (x1 - x0) * (i + 0.2 + 0.6 * rng.random()) / count
        if gap and gap[0] < x < gap[1]:
            continue
        h = min_h + (max_h - min_h) * rng.random()
        out.append(glow_plant(doc, rng, x, base + rng.random() * 10, h, rng.choice(kinds),
                              rng.choice(GLOW_NAMES), silhouette, lit))
    return group(out)


def grass_tufts(rng, x0, x1, base, count, fill, height=18):
    out = []
    for _ in range(count):
        x = x0 + rng.random() * (x1 - x0)
        y = base + rng.random() * 6
        h = height * (0.6 + 0.6 * rng.random())
        blades = []
        for k in (-1, 0, 1):
            blades.append(f"M{num(x + k * 4)},{num(y)} Q{num(x + k * 5)},{num(y - h * 0.6)} "
                          f"{num(x + k * 9)},{num(y - h * (1 - 0.2 * abs(k)))}")
        out.append(path(" ".join(blades), fill="none", stroke=fill, stroke_width=3,
                        stroke_linecap="round"))
    return group(out)


def fireflies(doc, rng, x, y, w, h, count, colour="#fff1a8"):
    out = []
    for _ in range(count):
        fx, fy = x + rng.random() * w, y + rng.random() * h
        r = 2 + rng.random() * 2.5
        out.append(glow_orb(doc, fx, fy, r * 6, "#ffe27a", 0.9))
        out.append(circle(fx, fy, r, fill=colour, opacity=0.95))
    return group(out)


def cat_silhouette(x, y, s, fill, rim=None):
    """A sitting cat seen from behind, (x, y) the middle of its base; s is its height."""
    body = ellipse(x, y - s * 0.3, s * 0.28, s * 0.32, fill=fill)
    head = circle(x, y - s * 0.72, s * 0.2, fill=fill)
    ears = path(f"M{num(x - s * 0.19)},{num(y - s * 0.78)} L{num(x - s * 0.16)},{num(y - s * 1.0)} "
                f"L{num(x - s * 0.04)},{num(y - s * 0.88)} Z M{num(x + s * 0.19)},"
                f"{num(y - s * 0.78)} L{num(x + s * 0.16)},{num(y - s * 1.0)} L{num(x + s * 0.04)},"
                f"{num(y - s * 0.88)} Z", fill=fill, stroke=fill, stroke_width=s * 0.03,
                stroke_linejoin="round")
    tail = path(f"M{num(x + s * 0.2)},{num(y - s * 0.05)} Q{num(x + s * 0.6)},{num(y)} "
                f"{num(x + s * 0.5)},{num(y - s * 0.35)}", fill="none", stroke=fill,
                stroke_width=s * 0.09, stroke_linecap="round")
    parts = [tail, body, head, ears]
    if rim:
        # Moonlight from above catches the crown, an ear and one shoulder.
        lit = dict(fill="none", stroke=rim, stroke_width=s * 0.03, stroke_linecap="round",
                   opacity=0.85)
        parts.append(path(f"M{num(x - s * 0.12)},{num(y - s * 0.88)} A{num(s * 0.2)},{num(s * 0.2)} "
                          f"0 0 1 {num(x + s * 0.17)},{num(y - s * 0.8)}", **lit))
        parts.append(path(f"M{num(x + s * 0.06)},{num(y - s * 0.9)} L{num(x + s * 0.16)},"
                          f"{num(y - s * 0.99)} L{num(x + s * 0.18)},{num(y - s * 0.8)}", **lit))
        parts.append(path(f"M{num(x + s * 0.12)},{num(y - s * 0.56)} A{num(s * 0.28)},{num(s * 0.32)} "
                          f"0 0 1 {num(x + s * 0.27)},{num(y - s * 0.3)}", **lit))
    return group(parts)


def seeded(name):
    """One random generator per picture, seeded by its name, so output is reproducible."""
    return random.Random(sum((i + 1) * ord(c) for i, c in enumerate(name)))
