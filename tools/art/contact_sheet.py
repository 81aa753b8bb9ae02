#!/usr/bin/env python3
"""Contact sheets: every picture of an atlas folder on one labelled PNG, to look at a set at once.

    python3 tools/art/contact_sheet.py [OUT_DIR] [--scale 0.5] [--folder Images/UITexture ...]

Makes one sheet per folder of SVGs under assets/svg (Images/ObjectTexture, Images/Plant1Texture,
..., Images/Scenes/Garden), named after it (Scenes_Garden.png), in OUT_DIR (default
/tmp/mirumoa_sheets). Each picture is shown at its canvas size times --scale and labelled with
its name and canvas size; full-screen backdrops are shrunk by a further --backdrop-scale so a
sheet stays viewable. Development aid only: needs rsvg-convert and ImageMagick, which the build
does not.
"""

import argparse
import concurrent.futures
import os
import re
import subprocess
import tempfile

SVG_ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                         "assets", "svg"))
NIGHT = "#1c1942"  # the garden's night, which every picture is drawn to sit on
LABEL = "#e6e0ff"
GAP = 8
SCREEN_WIDE = 700  # canvas units; pictures this wide are backdrops


def natural_key(name):
    """Seed2 before Seed10."""
    return [int(t) if t.isdigit() else t for t in re.split(r"(\d+)", name)]


def atlas_folders(root):
    """Every folder under root that holds SVGs, relative to root."""
    found = [os.path.relpath(d, root) for d, _, files in os.walk(root)
             if any(f.endswith(".svg") for f in files)]
    return sorted(found, key=natural_key)


def canvas_size(svg_file):
    with open(svg_file, encoding="utf-8") as f:
        head = f.read(1000)
    m = re.search(r'<svg\b[^>]*?\bwidth="([\d.]+)"[^>]*?\bheight="([\d.]+)"', head)
    if not m:
        raise SystemExit(f"{svg_file}: no width and height on the svg element")
    return float(m.group(1)), float(m.group(2))


def tile(svg_file, out_png, opts):
    """Renders one picture with its label underneath; returns the tile's width in pixels."""
    name = os.path.splitext(os.path.basename(svg_file))[0]
    w, h = canvas_size(svg_file)
    zoom = opts.scale * (opts.backdrop_scale if w >= SCREEN_WIDE else 1)
    caption = f"{name}  {w:g}x{h:g}" + (f"  (x{zoom:g})" if zoom != opts.scale else "")
    subprocess.run(["rsvg-convert", "-z", f"{zoom:g}", "-o", out_png, svg_file], check=True)
    width = subprocess.run(
        ["convert", out_png, "-background", opts.background, "-fill", LABEL, "-pointsize", "13",
         f"label:{caption}", "-gravity", "center", "-append", "-bordercolor", opts.background,
         "-border", str(GAP), "-write", out_png, "-format", "%w", "info:"],
        check=True, capture_output=True, text=True).stdout
    return int(width)


def rows(tiles, max_width, columns):
    """Tiles (png, width) in reading order, cut into rows no wider than max_width."""
    out, row, used = [], [], 0
    for png, width in tiles:
        full = len(row) == columns if columns else row and used + width > max_width
        if full:
            out.append(row)
            row, used = [], 0
        row.append(png)
        used += width
    return out + [row] if row else out


def sheet(folder, opts):
    src = os.path.join(opts.root, folder)
    svgs = sorted((f for f in os.listdir(src) if f.endswith(".svg")), key=natural_key)
    if not svgs:
        raise SystemExit(f"no SVG files in {src}")
    target = os.path.join(opts.out_dir, folder.replace(os.sep, "_").removeprefix("Images_") + ".png")
    with tempfile.TemporaryDirectory() as tmp, concurrent.futures.ThreadPoolExecutor() as pool:
        pngs = [os.path.join(tmp, f"{i}.png") for i in range(len(svgs))]
        widths = pool.map(lambda job: tile(os.path.join(src, job[0]), job[1], opts),
                          zip(svgs, pngs))
        command = ["convert", "-background", opts.background, "-gravity", "North"]
        for row in rows(zip(pngs, widths), opts.max_width, opts.columns):
            command += ["(", *row, "+append", ")"]
        command += ["-gravity", "West", "-append", "-gravity", "NorthWest", "-splice", "0x34",
                    "-fill", LABEL, "-pointsize", "18", "-annotate", f"+{GAP}+{GAP}", folder,
                    "-alpha", "remove", "+repage", "-depth", "8", target]
        subprocess.run(command, check=True)
    return target


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out_dir", nargs="?", default="/tmp/mirumoa_sheets")
    parser.add_argument("--folder", action="append", dest="folders",
                        help="a folder under assets/svg (repeatable; default: every atlas)")
    parser.add_argument("--root", default=SVG_ROOT, help="where the SVG folders are")
    parser.add_argument("--scale", type=float, default=1.0, help="1 = canvas size")
    parser.add_argument("--backdrop-scale", type=float, default=0.25,
                        help="further shrinking of full-screen pictures")
    parser.add_argument("--max-width", type=int, default=1800, help="a sheet's width in pixels")
    parser.add_argument("--columns", type=int, help="pictures per row instead of --max-width")
    parser.add_argument("--background", default=NIGHT,
                        help="e.g. '#535382' to see pictures on the list rows' colour")
    opts = parser.parse_args()
    os.makedirs(opts.out_dir, exist_ok=True)
    for folder in opts.folders or atlas_folders(opts.root):
        print(sheet(os.path.normpath(folder), opts))


if __name__ == "__main__":
    main()
