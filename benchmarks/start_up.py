#!/usr/bin/env python3
"""Cold start to the title's first drawn frame, side by side with the least SDL program that shows
one frame (benchmarks/minimal_sdl.cpp), both on SDL's dummy video and audio drivers; the windowed
start to the first real title frame against a bare GL window's first present; the first draw of
each scene as it opens; and the size of the installed assets and of the package.

    python3 benchmarks/start_up.py [--build build] [--game GAME] [--runs 60] [--no-package]

First it checks that the frame the game draws is the real title: the driver reports the title's
scene with its logo and start button shown, and a screenshot of that same frame is lit nearly
everywhere with many colours (a missing backdrop or a black frame fails). Then hyperfine times both
programs, interleaved, and the medians and their ratio are printed, with the number of shared
objects each one loads. Needs hyperfine (Debian package "hyperfine").

In a window (the virtual X server of benchmarks/window_support.py, alternating rounds): the time
from starting each program to its first present, and for the game to its first present whose
picture is lit nearly everywhere, the title a player waits for (told by libcount_presents.so),
and which present that was.

Scenes opening, headless: the driver walks through every screen (the garden, the plant list, the
menu, the picture book, the how-to page, the shop) and times the first `draw` of each new screen
and the one after it, medians over the rounds. In a window, the same walk tapped as a player taps
(xdotool), with every present's time told by libcount_presents.so: the frames lost from each tap
to the end of the fade into the screen it opens.

Sizes: the game's component installed into a scratch folder (assets only), and the Debian package
built by cpack (skipped with --no-package).
"""

import argparse
import glob
import json
import os
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import time
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import window_support as ws  # noqa: E402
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


def windowed_starts(build, game, rounds):
    """Medians in ms: the bare window's first present, the game's first present, the game's
    first lit present; and the present the game's first lit one was (the first, at best)."""
    counter = os.path.join(build, "benchmarks", "libcount_presents.so")
    bare, first, lit, which = [], [], [], []
    with ws.XServer() as x, tempfile.TemporaryDirectory() as folder:
        env = ws.environment(x.display, folder, counter)
        save = os.path.join(folder, "save.db")
        for _ in range(rounds):
            running = ws.Running([os.path.join(build, "benchmarks", "idle_sdl"), "100000"], env)
            bare.append((int(running.wait_for("first-present").split()[1]) - running.started) / 1e6)
            running.stop()
            ws.make_save(game, "played", save)
            running = ws.Running([game, "--save", save], env)
            shown = running.wait_for("first-lit-present").split()
            first.append((int(running.wait_for("first-present").split()[1]) - running.started) / 1e6)
            lit.append((int(shown[1]) - running.started) / 1e6)
            which.append(int(shown[2]))
            running.stop()
    return (statistics.median(bare), statistics.median(first), statistics.median(lit),
            max(which))


def first_draws(game, env, rounds):
    """For each screen of the walk, the medians in ms of its first draw and of the next one."""
    screens = {}
    for _ in range(rounds):
        driver = subprocess.Popen([game, "--drive"], env=env, stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, text=True)

        def ask(command):
            driver.stdin.write(command + "\n")
            driver.stdin.flush()
            answer = driver.stdout.readline().strip()
            if not answer.startswith("ok"):
                sys.exit(f"the driver answered {command!r} with {answer!r}")
            return answer

        def timed_draw():
            started = time.perf_counter()
            ask("draw")
            return (time.perf_counter() - started) * 1000

        for command in [ws.CLOCK] + ws.SAVES["played"] + ["frames 3"]:
            ask(command)
        names = {}
        for step in ws.TOUR:
            ask(step.driver_command())
            ask(f"wait {ws.SETTLE_SECONDS}")  # headless frames do not draw
            name = step.expected[0].split()[1] + (" how-to page" if step.expected[2] == "ok true" else "")
            opened = name not in names
            names[name] = True
            first = timed_draw()
            ask("frames 1")
            later = timed_draw()
            if opened:
                screens.setdefault(name, []).append((first, later))
        ask("quit")
        driver.wait()
    return {name: (statistics.median(r[0] for r in runs), statistics.median(r[1] for r in runs))
            for name, runs in screens.items()}


# From a tap to the end of the fade into the screen it opens: 14 frames to black, the load, 3 held
# black frames and 14 back, with a little for the tap to arrive.
CHANGE_SECONDS = 0.6
FRAME_NS = 1e9 / 60


def frames_lost_opening(build, game, rounds):
    """For each scene as it first opens in a window, tapped through as a player would: the
    frames lost from the tap to the end of the fade into it (a present later than the next
    frame's time loses the frames between) and the longest time between two presents there, in
    ms; medians over the rounds."""
    ws.check_walk(game, "played", ws.TOUR)
    counter = os.path.join(build, "benchmarks", "libcount_presents.so")
    screens = {}
    with ws.XServer() as x, tempfile.TemporaryDirectory() as folder:
        env = dict(ws.environment(x.display, folder, counter), COUNT_PRESENTS_TIMES="1")
        save = os.path.join(folder, "save.db")
        for _ in range(rounds):
            ws.make_save(game, "played", save)
            running = ws.Running([game, "--save", save], env)
            running.wait_for("first-lit-present")
            time.sleep(1)  # what opens after the title is shown
            opened = set()
            for step in ws.TOUR:
                name = step.expected[0].split()[1]
                tapped = time.monotonic_ns()
                running.walk(x.display, [step])
                # The how-to page opens without a fade, and then presents at its clip's rate.
                if name in opened or step.expected[2] == "ok true":
                    continue
                opened.add(name)
                presents = [int(line.split()[1]) for line in list(running.lines)
                            if line and line.startswith("present ")]
                shown = [p for p in presents if tapped <= p <= tapped + CHANGE_SECONDS * 1e9]
                gaps = [b - a for a, b in zip(shown, shown[1:])]
                lost = sum(max(0, round(g / FRAME_NS) - 1) for g in gaps)
                screens.setdefault(name, []).append((lost, max(gaps, default=0) / 1e6))
            running.stop()
    return {name: (statistics.median(r[0] for r in runs), statistics.median(r[1] for r in runs))
            for name, runs in screens.items()}


def installed_size(build):
    """MB of the assets the game's install puts in place."""
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["cmake", "--install", build, "--prefix", folder, "--component", "game"],
                       check=True, capture_output=True)
        assets = os.path.join(folder, "share", "mirumoa", "assets")
        return sum(os.path.getsize(os.path.join(d, f)) for d, _, files in os.walk(assets)
                   for f in files) / 1e6


def package_size(build):
    """MB of the Debian package cpack builds, and its installed size as it declares it."""
    subprocess.run(["cpack"], cwd=build, check=True, capture_output=True)
    deb = max(glob.glob(os.path.join(build, "package", "*.deb")), key=os.path.getmtime)
    declared = subprocess.run(["dpkg-deb", "-f", deb, "Installed-Size"], capture_output=True,
                              text=True, check=True).stdout.strip()
    return os.path.getsize(deb) / 1e6, int(declared) / 1000


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--game", help="the game to run (default: the build's)")
    parser.add_argument("--runs", type=int, default=60)
    parser.add_argument("--rounds", type=int, default=9, help="rounds of the windowed and scene runs")
    parser.add_argument("--no-package", action="store_true")
    options = parser.parse_args()
    ws.need("hyperfine", "hyperfine")
    game = os.path.abspath(options.game or os.path.join(options.build, "mirumoa"))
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

    bare, first, lit, which = windowed_starts(os.path.abspath(options.build), game, options.rounds)
    print(f"windowed start: bare GL window's first present {bare:.0f} ms; the game's first present "
          f"{first:.0f} ms, its first lit title {lit:.0f} ms (present {which} at worst), "
          f"{lit - bare:+.0f} ms, {lit / bare:.2f}x")

    print("first draw of each screen as it opens, headless (later draw):")
    for name, (opening, later) in first_draws(game, env, options.rounds).items():
        print(f"  {name:28} {opening:6.1f} ms ({later:.1f} ms)")

    print("frames lost opening each screen in a window, from the tap to the end of its fade "
          "(longest time between presents):")
    for name, (lost, longest) in frames_lost_opening(os.path.abspath(options.build), game,
                                                     options.rounds).items():
        print(f"  {name:28} {lost:4.0f} lost ({longest:.0f} ms)")

    if not options.game:
        print(f"assets installed: {installed_size(options.build):.1f} MB")
        if not options.no_package:
            download, declared = package_size(options.build)
            print(f"package: {download:.1f} MB to download, {declared:.1f} MB installed")


if __name__ == "__main__":
    main()
