"""Little pictures every skeleton may float above itself: a heart, a sparkle, a note."""

import os

from common.paths import twinkle
from kit import E, P
from rig import Part

ATLAS = "Images/Skeletons/Effects"
FX = {name: f"{ATLAS}/{name}" for name in ("Heart", "Sparkle", "Note")}


def heart():
    p = Part("Heart")
    p.draw(P("M0,9 C-6,4 -13,0 -13,-6 C-13,-11 -9,-14 -5,-14 C-2,-14 0,-12 0,-9 "
             "C0,-12 2,-14 5,-14 C9,-14 13,-11 13,-6 C13,0 6,4 0,9 Z"), "#ff8fb1", width=3)
    p.shine(-6, -8, 3, 2, -30, 0.6)
    return p


def sparkle():
    p = Part("Sparkle")
    p.flat(P(twinkle(0, 0, 15)), "#fff1b8")
    p.flat(P(twinkle(0, 0, 8)), "#ffffff", 0.9)
    return p


def note():
    p = Part("Note")
    colour = "#b8e6ff"
    p.draw(P("M-2,-14 L10,-17 L10,-12 L2,-10 L2,6 C2,10 -2,13 -6,13 C-10,13 -12,10 -11,7 "
             "C-10,4 -6,2 -2,3 Z"), colour, width=2.5)
    return p


def write(assets):
    folder = os.path.join(assets, "svg", *ATLAS.split("/"))
    os.makedirs(folder, exist_ok=True)
    for part in (heart(), sparkle(), note()):
        part.crop()
        part.write(folder, part.name)
