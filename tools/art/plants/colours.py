"""The garden's fixed colours and the plants' own tints.

Outlines are the fill pulled towards the night's ink rather than black, so edges stay soft
against the blue-violet garden.
"""

from common.colour import mix, rgb

INK = "#2a2150"  # the darkest thing in the garden; outlines lean towards it
SPINE = "#fff6da"  # cactus spines catch the moonlight
STEM = "#4fb894"
LEAF = "#63cfa2"


def dark(c, t):
    return mix(c, INK, t)


def outline(c):
    return mix(c, INK, 0.55)


def brightness(c):
    r, g, b = rgb(c)
    return (0.3 * r + 0.59 * g + 0.11 * b) / 255
