"""Colour arithmetic and the garden's fixed colours.

Outlines are the fill pulled towards the night's ink rather than black, so edges stay soft
against the blue-violet garden.
"""

INK = "#2a2150"  # the darkest thing in the garden; outlines lean towards it
SPINE = "#fff6da"  # cactus spines catch the moonlight
STEM = "#4fb894"
LEAF = "#63cfa2"


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c))):02x}" for c in rgb)


def mix(a, b, t):
    """t = 0 gives a, t = 1 gives b."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex(x + (y - x) * t for x, y in zip(ra, rb))


def light(c, t=0.5):
    return mix(c, "#ffffff", t)


def dark(c, t=0.35):
    return mix(c, INK, t)


def outline(c):
    return mix(c, INK, 0.55)


def brightness(c):
    r, g, b = _rgb(c)
    return (0.3 * r + 0.59 * g + 0.11 * b) / 255
