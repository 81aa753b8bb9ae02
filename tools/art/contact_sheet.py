#!/usr/bin/python3
"""Development aid: one contact sheet per picture folder, to look at a whole atlas at once.

    python3 tools/art/contact_sheet.py assets/svg/Images/Plant1Texture /tmp/sheets [--scale 0.5]

Each picture is rendered the way the build renders it (rsvg-convert at 2x), then laid out on the
garden's night colour with its name underneath, at its on-screen size times --scale. Needs
rsvg-convert and ImageMagick's montage; neither is part of the build.
"""

import argparse
import glob
import os
import re
import subprocess
import tempfile

NIGHT = "#1c1942"


def natural_key(name):
    return [int(t) if t.isdigit() else t for t in re.split(r"(\d+)", name)]


def sheet(folder, out_dir, scale, columns):
    svgs = sorted(glob.glob(os.path.join(folder, "*.svg")),
                  key=lambda p: natural_key(os.path.basename(p)))
    if not svgs:
        raise SystemExit(f"no SVG files in {folder}")
    os.makedirs(out_dir, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        pngs = []
        for svg in svgs:
            name = os.path.splitext(os.path.basename(svg))[0]
            png = os.path.join(tmp, name + ".png")
            subprocess.run(["rsvg-convert", "-z", "2", "-o", png, svg], check=True)
            pngs.append(png)
        size = subprocess.run(["identify", "-format", "%w", pngs[0]], check=True,
                              capture_output=True, text=True).stdout
        tile = max(1, round(int(size) / 2 * scale))
        target = os.path.join(out_dir, os.path.basename(os.path.normpath(folder)) + ".png")
        subprocess.run(["montage", "-background", NIGHT, "-fill", "#e6e0ff", "-pointsize", "14",
                        "-label", "%t", *pngs, "-tile", f"{columns}x",
                        "-geometry", f"{tile}x{tile}+6+6", target], check=True)
    return target


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folders", nargs="+", help="picture folders, then the output folder")
    parser.add_argument("--scale", type=float, default=1.0)
    parser.add_argument("--columns", type=int, default=8)
    args = parser.parse_args()
    *folders, out_dir = args.folders
    for folder in folders:
        print(sheet(folder, out_dir, args.scale, args.columns))


if __name__ == "__main__":
    main()
