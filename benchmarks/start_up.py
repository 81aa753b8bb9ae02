#!/usr/bin/env python3
"""Cold start to the title's first drawn frame, side by side with the least SDL program that shows
one frame (benchmarks/minimal_sdl.cpp), both on SDL's dummy video and audio drivers.

    python3 benchmarks/start_up.py [--build build] [--runs 60]

First it checks that the frame the game draws is the real title: the driver reports the title's
scene with its logo and start button shown, and a screenshot of that same frame is lit nearly
everywhere with many colours (a missing backdrop or a black frame fails). Then hyperfine times both
programs, interleaved, and the medians and their ratio are printed, with the number of shared
objects each one loads. Needs hyperfine (Debian package "hyperfine").
"""

import argparse
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
FIRST_FRAME = os.path.join(HERE, "first_frame.script")


def decode_png(path):
    """(width, height, channels, rows of bytes) of an 8-bit, non-interlaced RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG")
    pos, idat, width = 8, b"", None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos : pos + 4])
        kind, body = data[pos + 4 : pos + 8], data[pos + 8 : pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"{path}: unsupported PNG layout")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
    raw, stride, rows, previous = zlib.decompress(idat), width * channels, [], bytes(width * channels)
    for y in range(height):
        at = y * (stride + 1)
        kind, line = raw[at], bytearray(raw[at + 1 : at + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, upleft = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - upleft
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upleft)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else upleft)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def check_title_frame(game, env):
    with tempfile.TemporaryDirectory() as folder:
        shot = os.path.join(folder, "first.png")
        with open(FIRST_FRAME) as f:
            commands = [line for line in f.read().splitlines() if line and not line.startswith("#")]
        commands = [c for c in commands if c != "quit"]
        commands += ["scene", "shown Logo", "shown ButtonStart", f"screenshot {shot}", "quit"]
        answers = subprocess.run([game, "--drive"], input="\n".join(commands) + "\n", env=env,
                                 capture_output=True, text=True, check=False).stdout.splitlines()
        expected = ["ok"] * (len(commands) - 5) + ["ok TitleScene", "ok true", "ok true", "ok", "ok"]
        if answers != expected:
            sys.exit(f"the first frame is not the title: {answers}")
        width, height, channels, rows = decode_png(shot)
    lit, colours = 0, set()
    for row in rows[::2]:
        for x in range(0, width * channels, channels * 2):
            r, g, b = row[x], row[x + 1], row[x + 2]
            if max(r, g, b) > 24:
                lit += 1
            colours.add((r >> 2, g >> 2, b >> 2))
    share = lit / (len(rows[::2]) * len(range(0, width * channels, channels * 2)))
    if share < 0.95 or len(colours) < 500:
        sys.exit(f"the first frame looks blank: {share:.0%} lit, {len(colours)} colours")
    return share, len(colours)


def shared_objects(command, env):
    """How many shared objects the dynamic loader starts for one run."""
    result = subprocess.run(command, env=dict(env, LD_DEBUG="libs"), capture_output=True, text=True,
                            check=False)
    return sum(1 for line in result.stderr.splitlines() if "calling init:" in line)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--runs", type=int, default=60)
    options = parser.parse_args()
    if not shutil.which("hyperfine"):
        sys.exit("needs hyperfine: apt-get install hyperfine")
    game = os.path.join(options.build, "mirumoa")
    minimal = os.path.join(options.build, "benchmarks", "minimal_sdl")
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")

    share, colours = check_title_frame(game, env)
    print(f"first frame: the title ({share:.0%} of it lit, {colours} colours)")

    commands = {"minimal SDL program": [minimal],
                "game, title's first frame": [game, "--drive", "--script", FIRST_FRAME]}
    with tempfile.NamedTemporaryFile(suffix=".json") as report:
        timed = subprocess.run(["hyperfine", "-N", "--style", "none", "--warmup", "10", "--runs",
                                str(options.runs), "--export-json", report.name]
                               + [" ".join(c) for c in commands.values()], env=env,
                               capture_output=True, text=True, check=False)
        if timed.returncode != 0:
            sys.exit(timed.stderr)
        results = json.load(open(report.name))["results"]
    medians = [r["median"] * 1000 for r in results]
    for (name, command), median in zip(commands.items(), medians):
        print(f"{name:28} median {median:6.2f} ms, {shared_objects(command, env):3} shared objects")
    print(f"ratio (game / minimal): {medians[1] / medians[0]:.2f}")


if __name__ == "__main__":
    main()
