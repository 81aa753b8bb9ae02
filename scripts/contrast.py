#!/usr/bin/env python3
"""Measures the contrast of every text on a set of screens against what is drawn behind it.

The game is driven headless through the screens of scripts/contrast_screens.script; at each
`shot NAME` it saves a screenshot and lists the texts on screen (the driver's `texts`). For each
text the measurement finds the glyphs' pixels in its box (those of the text's own colour) and
compares that colour with what is behind it: the outline where the text has one, else the middle
of the box's other pixels. Body text needs 4.5:1, button labels and large titles (32 units and
more) 3:1. Texts whose colours are fixed by the game's design (the disabled looks, the palette)
are listed in EXEMPT and reported without failing. A text with too few of its own pixels on
screen (covered by a popup's backdrop, scrolled out of sight) is not measured.

  python3 scripts/contrast.py [--build build] [--keep DIR]

Exits non-zero when a text falls short, after printing every measurement.
"""
import argparse
import json
import os
import struct
import subprocess
import sys
import tempfile
import zlib

BODY = 4.5
LARGE = 3.0
LARGE_SIZE = 32  # canvas units; the titles and names of the game

# (screen, text object name): why its colours stay as they are.
EXEMPT = {
    ("grow_start", "ButtonStartText"): "the disabled look, until a seed and an animal are chosen",
    ("seed_picker", "ButtonOkText"): "the disabled look, until a row is chosen",
    ("item_picker", "ButtonOkText"): "the disabled look, until a row is chosen",
}
# Labels of what a player taps that the driver does not see as buttons (the house ads answer taps
# on their own).
BUTTON_LABELS = {"AdRectanglePlayText"}


def read_png(path):
    """The pixels of an 8-bit RGB or RGBA PNG: (width, height, bytes per pixel, rows)."""
    data = open(path, "rb").read()
    pos, chunks = 8, []
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError(f"{path}: only 8-bit RGB(A) pictures are read")
        elif kind == b"IDAT":
            chunks.append(body)
    raw = zlib.decompress(b"".join(chunks))
    bpp = 4 if colour == 6 else 3
    stride = width * bpp
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        if kind == 1:
            for x in range(bpp, stride):
                line[x] = (line[x] + line[x - bpp]) & 255
        elif kind == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, prev))
        elif kind == 3:
            for x in range(stride):
                left = line[x - bpp] if x >= bpp else 0
                line[x] = (line[x] + (left + prev[x]) // 2) & 255
        elif kind == 4:
            for x in range(stride):
                a = line[x - bpp] if x >= bpp else 0
                b, c = prev[x], prev[x - bpp] if x >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, bpp, rows


def hex_colour(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in range(0, len(text), 2))


def luminance(rgb):
    def channel(v):
        v /= 255
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in rgb[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def distance(a, b):
    return max(abs(x - y) for x, y in zip(a[:3], b[:3]))


def measure(text, picture):
    """(ratio, what it was measured against) or None when the text is not on screen enough."""
    width, height, bpp, rows = picture
    x, y, w, h = text["rect"]
    left, top = max(0, int(x)), max(0, int(y))
    right, bottom = min(width, int(x + w)), min(height, int(y + h))
    if right - left < 4 or bottom - top < 4:
        return None
    fill = hex_colour(text["color"])
    alpha = fill[3] / 255 if len(fill) > 3 else 1
    outline = hex_colour(text["outline"]) if text["outline"] else None
    glyphs, others = 0, []
    for row in rows[top:bottom]:
        for px in range(left, right):
            pixel = tuple(row[px * bpp:px * bpp + 3])
            if alpha >= 0.99 and distance(pixel, fill) <= 12:
                glyphs += 1
            elif outline and distance(pixel, outline) <= 24:
                continue
            else:
                others.append(pixel)
    if outline:
        if glyphs < 20:
            return None
        return ratio(fill, outline), "outline"
    if not others:
        return None
    # Behind the text: the middle of the box's pixels by brightness, the glyphs' edges aside.
    others.sort(key=luminance)
    behind = others[len(others) // 2]
    shown = tuple(round(alpha * f + (1 - alpha) * b) for f, b in zip(fill[:3], behind))
    if alpha >= 0.99 and glyphs < 20:
        return None
    return ratio(shown, behind), "#%02x%02x%02x" % behind


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--build", default=os.path.join(here, "..", "build"))
    parser.add_argument("--keep", help="keep the screenshots in this folder")
    args = parser.parse_args()

    folder = args.keep or tempfile.mkdtemp(prefix="contrast-")
    os.makedirs(folder, exist_ok=True)
    commands, shots = [], []
    for line in open(os.path.join(here, "contrast_screens.script"), encoding="utf-8"):
        line = line.strip()
        if line.startswith("shot "):
            name = line.split()[1]
            shots.append(name)
            commands.append(f"screenshot {os.path.join(folder, name + '.png')}")
            commands.append("texts")
        elif line and not line.startswith("#"):
            commands.append(line)
    run = subprocess.run([os.path.join(args.build, "mirumoa"), "--drive"], input="\n".join(commands),
                         capture_output=True, text=True, timeout=600)
    answers = run.stdout.splitlines()
    failed = [f"{c} -> {a}" for c, a in zip(commands, answers) if a.startswith("error")]
    if run.returncode != 0 or failed or len(answers) != len(commands):
        print("the screens could not be reached:", *failed, run.stderr[-2000:], sep="\n")
        return 2

    texts = [json.loads(a[3:]) for c, a in zip(commands, answers) if c == "texts"]
    short = 0
    for name, shown in zip(shots, texts):
        picture = read_png(os.path.join(folder, name + ".png"))
        print(f"== {name}")
        for text in shown:
            found = measure(text, picture)
            if found is None:
                continue
            value, against = found
            large = text["button"] or text["name"] in BUTTON_LABELS or text["size"] >= LARGE_SIZE
            need = LARGE if large else BODY
            words = text["text"].replace("\n", " ")[:24]
            mark = "ok"
            if value < need:
                why = EXEMPT.get((name, text["name"]))
                mark = f"exempt: {why}" if why else "TOO LOW"
                short += 0 if why else 1
            print(f"  {value:5.2f}:1 (needs {need}) {text['name']:<22} {words} [{against}] {mark}")
    print(f"{short} text(s) below their contrast" if short else "every text reaches its contrast")
    return 1 if short else 0


if __name__ == "__main__":
    sys.exit(main())
