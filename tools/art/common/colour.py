"""Colour arithmetic on "#rrggbb" strings."""

WHITE = "#ffffff"


def rgb(colour):
    c = colour.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """t = 0 gives a, t = 1 gives b."""
    return "#" + "".join(f"{max(0, min(255, round(x + (y - x) * t))):02x}"
                         for x, y in zip(rgb(a), rgb(b)))


def lighten(colour, t):
    return mix(colour, WHITE, t)
