#!/usr/bin/env python3
"""What an idle title costs in a window without a GPU, side by side with a bare SDL loop that
presents 60 frames a second in a window of the same size (benchmarks/idle_sdl.cpp).

    python3 benchmarks/idle_cpu.py [--build build] [--game GAME] [--seconds 15] [--rounds 3]

Both run on a virtual X server (Xvfb, 1080 x 1920, so the game's window is 720 x 1280) with SDL's
dummy audio, one after the other, for the same time; rounds alternate between them. For each the
share of one core used (user + system time over wall time, threads included) and the frames
presented a second (counted by preloading libcount_presents.so) are printed as medians over the
rounds. The game (the build's, or another build's given with --game, to compare) is left on its
title and is stopped with an interrupt, as a window is closed.
Needs Xvfb (Debian package "xvfb").
"""

import argparse
import os
import resource
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def start_x_server():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1080x1920x24",
                               "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        display = f.readline().strip()
    if not display:
        sys.exit("Xvfb did not start")
    return server, ":" + display


def run(command, env, seconds, stop_with_interrupt):
    """(share of a core, presents a second) for one run of `seconds`."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    started = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               text=True)
    if stop_with_interrupt:
        time.sleep(seconds)
        process.send_signal(signal.SIGINT)
    stderr = process.communicate(timeout=seconds + 30)[1]
    wall = time.monotonic() - started
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    presents = [int(line.split()[1]) for line in stderr.splitlines() if line.startswith("presents ")]
    if process.returncode != 0 or not presents:
        sys.exit(f"{command[0]} failed or reported no presents:\n{stderr}")
    return cpu / wall, presents[-1] / wall


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--game", help="the game to run (default: the build's)")
    parser.add_argument("--seconds", type=float, default=15)
    parser.add_argument("--rounds", type=int, default=3)
    options = parser.parse_args()
    if not shutil.which("Xvfb"):
        sys.exit("needs Xvfb: apt-get install xvfb")
    build = os.path.abspath(options.build)
    counter = os.path.join(build, "benchmarks", "libcount_presents.so")
    server, display = start_x_server()
    try:
        with tempfile.TemporaryDirectory() as folder:
            env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", LD_PRELOAD=counter,
                       XDG_DATA_HOME=folder)
            programs = {
                "bare SDL loop, 60 a second": (
                    [os.path.join(build, "benchmarks", "idle_sdl"), str(options.seconds)], False),
                "game, idle title": (
                    [options.game or os.path.join(build, "mirumoa"), "--save", os.path.join(folder, "save.db")],
                    True),
            }
            results = {name: [] for name in programs}
            for _ in range(options.rounds):
                for name, (command, interrupt) in programs.items():
                    results[name].append(run(command, env, options.seconds, interrupt))
    finally:
        server.terminate()
        server.wait()
    for name, runs in results.items():
        cpu = statistics.median(r[0] for r in runs)
        fps = statistics.median(r[1] for r in runs)
        print(f"{name:28} median {cpu:6.1%} of a core, {fps:5.1f} frames presented a second")


if __name__ == "__main__":
    main()
