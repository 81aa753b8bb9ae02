#!/usr/bin/env python3
"""The browser's own copies of the pictures and the music, smaller than the desktop's.

    web-assets.py NATIVE_BUILD OUT_FOLDER FILE...      (FILE: a native asset, as assets/...)

A page is downloaded before it plays, so what the desktop keeps for sharpness and headroom costs
every first visit: the pictures travel at their size on the canvas (the engine's browser build
draws them at one pixel a canvas unit), lossy with their transparency kept, or lossless where
that is no larger; the music at a lower Ogg Vorbis quality. They are made from the sources, the
SVG pictures and the synthesized music, so they do not depend on how the desktop's copies are
encoded or which sizes it keeps; a picture without an SVG (the plants' small copies) is made from
the native file, its canvas-size copy when there is one. The pictures the native build packs (the
title's first frame) are packed here too, at the canvas size: they unpack at memory speed, which
the first frame waits for, and cost the download little. Every other file is left to the caller.

OUT_FOLDER keeps what it made; a file is made again only when its source or its options changed.
It prints the native files it replaced, one a line, and what it made goes to OUT_FOLDER/assets.
"""
import concurrent.futures
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
SVG = ROOT / "assets" / "svg"
PICTURES = {".webp", ".pixels", ".png"}
# Lossy pictures look right at this quality at the canvas size; the transparency is kept whole,
# since its edges show against every backdrop.
LOSSY = ["-q", "82", "-m", "6", "-sharp_yuv", "-alpha_q", "100", "-exact"]
LOSSLESS = ["-lossless", "-exact", "-z", "6"]
# Flat interface art is often as small lossless: then it is kept exact.
LOSSLESS_MARGIN = 1.1
MUSIC = ["-q", "2"]
VERSION = 1  # made again when this changes


def say(text):
    print(f"web: {text}", file=sys.stderr, flush=True)


def run(command):
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode != 0:
        raise RuntimeError(f"{' '.join(map(str, command))}: {done.stderr.strip()}")


def make_packed(source: pathlib.Path, packer: pathlib.Path, out: pathlib.Path):
    with tempfile.TemporaryDirectory() as tmp:
        png = pathlib.Path(tmp) / "picture.png"
        run(["rsvg-convert", "-z", "1", "-o", png, source])
        out.parent.mkdir(parents=True, exist_ok=True)
        run([packer, png, out])


def make_picture(source: pathlib.Path, half: bool, out: pathlib.Path):
    with tempfile.TemporaryDirectory() as tmp:
        tmp = pathlib.Path(tmp)
        resize = []
        if source.suffix == ".svg":
            png = tmp / "picture.png"
            run(["rsvg-convert", "-z", "1", "-o", png, source])
            source = png
        elif half:
            width, height = picture_size(source)
            resize = ["-resize", str(max(1, width // 2)), str(max(1, height // 2))]
        lossy, lossless = tmp / "lossy.webp", tmp / "lossless.webp"
        run(["cwebp", "-quiet", *LOSSY, *resize, source, "-o", lossy])
        run(["cwebp", "-quiet", *LOSSLESS, *resize, source, "-o", lossless])
        best = lossless if lossless.stat().st_size <= lossy.stat().st_size * LOSSLESS_MARGIN \
            else lossy
        out.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(best, out)


def picture_size(file: pathlib.Path):
    """A PNG's or WebP's size in pixels, from its header."""
    data = file.read_bytes()[:30]
    if data[:8] == b"\x89PNG\r\n\x1a\n":
        return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")
    if data[:4] == b"RIFF" and data[8:12] == b"WEBP":
        chunk = data[12:16]
        if chunk == b"VP8X":
            return (int.from_bytes(data[24:27], "little") + 1,
                    int.from_bytes(data[27:30], "little") + 1)
        if chunk == b"VP8L":
            bits = int.from_bytes(data[21:25], "little")
            return (bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1
        if chunk == b"VP8 ":
            return (int.from_bytes(data[26:28], "little") & 0x3FFF,
                    int.from_bytes(data[28:30], "little") & 0x3FFF)
    raise RuntimeError(f"{file}: neither PNG nor WebP")


def make_music(native: pathlib.Path, synthesized: pathlib.Path, out: pathlib.Path):
    out.parent.mkdir(parents=True, exist_ok=True)
    if synthesized.is_file():
        run(["oggenc", "--quiet", *MUSIC, "-o", out, synthesized])
        return
    with tempfile.TemporaryDirectory() as tmp:
        wav = pathlib.Path(tmp) / "music.wav"
        run(["oggdec", "--quiet", "-o", wav, native])
        run(["oggenc", "--quiet", *MUSIC, "-o", out, wav])


def plan(native: pathlib.Path, files):
    """What to make: {output relative path: (kind, source, half, replaced native files)}."""
    jobs = {}
    by_stem = {}
    for name in files:
        path = pathlib.PurePosixPath(name)
        if path.suffix in PICTURES:
            stem = str(path.with_suffix("").relative_to("assets"))
            by_stem.setdefault(stem.removesuffix("@1x"), []).append(name)
        elif path.suffix == ".ogg":
            rel = str(path.relative_to("assets"))
            synth = native / "synth" / pathlib.Path(rel).with_suffix(".wav")
            jobs[rel] = ("music", native / name, synth, [name])
    for stem, names in by_stem.items():
        svg = SVG / f"{stem}.svg"
        if svg.is_file() and any(n.endswith(".pixels") for n in names):
            jobs[f"{stem}.pixels"] = ("packed", svg, native / "tools/pictures/mirumoa_pack_pictures",
                                      names)
            continue
        if svg.is_file():
            jobs[f"{stem}.webp"] = ("picture", svg, False, names)
            continue
        small = [n for n in names if pathlib.PurePosixPath(n).stem.endswith("@1x")]
        # Of the full files, the preferred kind (the engine's order); a canvas-size copy first.
        full = sorted((n for n in names if n not in small),
                      key=lambda n: [".webp", ".pixels", ".png"].index(pathlib.PurePosixPath(n).suffix))
        if small:
            jobs[f"{stem}.webp"] = ("picture", native / small[0], False, names)
        else:
            jobs[f"{stem}.webp"] = ("picture", native / full[0], True, names)
    return jobs


def main() -> int:
    native = pathlib.Path(sys.argv[1]).resolve()
    out = pathlib.Path(sys.argv[2]).resolve()
    files = sys.argv[3:]
    jobs_count = int(os.environ.get("JOBS", "4"))
    made = out / "assets"
    stamps_file = out / "stamps.json"
    try:
        stamps = json.loads(stamps_file.read_text())
    except (OSError, ValueError):
        stamps = {}

    jobs = plan(native, files)
    todo = {}
    for rel, (kind, source, extra, _) in jobs.items():
        options = {"picture": LOSSY + LOSSLESS + [str(LOSSLESS_MARGIN)], "packed": [],
                   "music": MUSIC}[kind]
        if kind == "music" and extra.is_file():
            source = extra
        stat = source.stat()
        stamp = [VERSION, str(source), stat.st_mtime_ns, stat.st_size, options, str(extra)]
        if stamps.get(rel) != stamp or not (made / rel).is_file():
            todo[rel] = stamp
    if todo:
        say(f"{len(todo)} of {len(jobs)} pictures and sounds for the browser")
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs_count) as pool:
        futures = {}
        for rel in todo:
            kind, source, extra, _ = jobs[rel]
            if kind == "picture":
                futures[pool.submit(make_picture, source, extra, made / rel)] = rel
            elif kind == "packed":
                futures[pool.submit(make_packed, source, extra, made / rel)] = rel
            else:
                futures[pool.submit(make_music, source, extra, made / rel)] = rel
        failed = []
        for future in concurrent.futures.as_completed(futures):
            rel = futures[future]
            try:
                future.result()
                stamps[rel] = todo[rel]
                # Kept as it goes, so that a stopped run resumes where it was.
                stamps_file.write_text(json.dumps(stamps))
            except (RuntimeError, OSError) as error:
                failed.append(f"{rel}: {error}")
    stamps = {rel: s for rel, s in stamps.items() if rel in jobs}
    stamps_file.write_text(json.dumps(stamps))
    for rel in set(p.relative_to(made).as_posix() for p in made.rglob("*") if p.is_file()) - set(jobs):
        (made / rel).unlink()
    if failed:
        for line in failed:
            print(f"web: cannot make {line}", file=sys.stderr)
        return 1
    for _, _, _, replaced in jobs.values():
        for name in replaced:
            print(name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
