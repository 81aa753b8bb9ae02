#!/usr/bin/env python3
"""What idle screens cost in a window without a GPU, side by side with a bare SDL loop that
presents 60 frames a second in a window of the same size (benchmarks/idle_sdl.cpp), and the
game's peak memory after a walk through every screen against that bare window's.

    python3 benchmarks/idle_cpu.py [--build build] [--game GAME] [--game-env NAME=VALUE]
                                   [--seconds 10] [--rounds 3]
                                   [--screens title,garden,garden-resting,how-to,all-plants,list-drag]

Everything runs on the virtual X server of benchmarks/window_support.py (1280 x 1400, two
rasteriser threads, dummy audio). Each round runs the bare loop, then the game left on each screen
in turn (reached by taps in its window at the points the driver has checked first), and last the
game walked through every screen. A screen is measured for --seconds once it has settled (for
garden-resting, once it has been left alone past the 30 s after which ambient motion is shown less
often; list-drag is measured while the plant list is dragged up and down, frames drawn in full):
the share of one core used (user + system time of all threads over wall time, read from /proc),
the frames presented a second (counted by preloading libcount_presents.so), and their quotient,
the CPU time a present costs. Medians over the rounds
are printed, each screen beside the bare loop of the same rounds. --game runs another build's
game (its assets beside it), to compare before and after.
Needs Xvfb and xdotool (Debian packages "xvfb", "xdotool").
"""

import argparse
import os
import signal
import statistics
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import window_support as ws  # noqa: E402

SETTLED = 2.0  # seconds after the last step before a screen is measured
RESTING = 32.0  # past the 30 s without input after which ambient motion is shown less often

# The save it starts from, the walk from the title, the seconds it is left before it is measured,
# and what the player does while it is measured: nothing, or "drag" (strokes up and down the
# plant list, whose frames are drawn in full at 60 a second).
SCREENS = {
    "title": ("played", [], SETTLED, None),
    "garden": ("played", ws.TO_GARDEN, SETTLED, None),
    "garden-resting": ("played", ws.TO_GARDEN, RESTING, None),
    "how-to": ("played", ws.TO_HOW_TO, SETTLED, None),
    "all-plants": ("all-plants", ws.TO_GARDEN, SETTLED, None),
    "list-drag": ("played", ws.TO_LIST, SETTLED, "drag"),
}


def measure(running, seconds, display=None, action=None):
    """(share of a core, presents a second) over the next `seconds`, while `action` is played."""
    def presents_now():
        running.process.send_signal(signal.SIGUSR1)
        return int(running.next_line("presents-now ").split()[1])

    stop = threading.Event()

    def drag():
        while not stop.is_set():
            running.drag(display, 360, 1000, 500)
            running.drag(display, 360, 500, 1000)

    player = threading.Thread(target=drag) if action == "drag" else None
    if player:
        player.start()
        time.sleep(0.5)
    cpu, presents, wall = running.cpu(), presents_now(), time.monotonic()
    time.sleep(seconds)
    cpu, presents, wall = (running.cpu() - cpu, presents_now() - presents, time.monotonic() - wall)
    stop.set()
    if player:
        player.join()
    return cpu / wall, presents / wall


def run_bare(build, env, seconds):
    bare = ws.Running([os.path.join(build, "benchmarks", "idle_sdl"), "100000"], env)
    bare.wait_for("first-present")
    time.sleep(SETTLED)
    result = measure(bare, seconds)
    memory = bare.peak_memory_mb()
    bare.stop()
    return result, memory


def run_game(game, env, folder, save_kind, steps, settle, action, seconds, display):
    save = os.path.join(folder, "save.db")
    ws.make_save(game, save_kind, save)
    running = ws.Running([game, "--save", save], env)
    running.wait_for("first-lit-present")
    running.walk(display, steps)
    time.sleep(settle)
    result = measure(running, seconds, display, action) if seconds else None
    memory = running.peak_memory_mb()
    if running.stop() != 0:
        sys.exit(f"the game failed ({running.process.returncode}):\n{''.join(l for l in running.lines if l)}")
    return result, memory


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--game", help="the game to run (default: the build's)")
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--screens", default=",".join(SCREENS))
    parser.add_argument("--game-env", action="append", default=[], metavar="NAME=VALUE",
                        help="set for the game only (SDL_RENDER_DRIVER=opengl draws it through GL)")
    options = parser.parse_args()
    ws.need("xdotool", "xdotool")
    build = os.path.abspath(options.build)
    game = os.path.abspath(options.game or os.path.join(build, "mirumoa"))
    screens = options.screens.split(",")
    for name in screens:
        ws.check_walk(game, *SCREENS[name][:2])
    ws.check_walk(game, "played", ws.TOUR)
    counter = os.path.join(build, "benchmarks", "libcount_presents.so")

    bare, idle, bare_memory, tour_memory = [], {name: [] for name in screens}, [], []
    with ws.XServer() as x, tempfile.TemporaryDirectory() as folder:
        env = ws.environment(x.display, folder, counter)
        game_env = dict(env, **dict(v.split("=", 1) for v in options.game_env))
        for _ in range(options.rounds):
            result, memory = run_bare(build, env, options.seconds)
            bare.append(result)
            bare_memory.append(memory)
            for name in screens:
                idle[name].append(run_game(game, game_env, folder, *SCREENS[name], options.seconds,
                                           x.display)[0])
            tour_memory.append(run_game(game, game_env, folder, "played", ws.TOUR, SETTLED, None,
                                        0, x.display)[1])

    bare_cpu = statistics.median(r[0] for r in bare)
    print(f"{'bare SDL loop, 60 a second':30} median {bare_cpu:6.1%} of a core, "
          f"{statistics.median(r[1] for r in bare):5.1f} presents a second")
    for name, runs in idle.items():
        cpu = statistics.median(r[0] for r in runs)
        fps = statistics.median(r[1] for r in runs)
        what = ("game, " if SCREENS[name][3] else "game, idle ") + name
        print(f"{what:30} median {cpu:6.1%} of a core, {fps:5.1f} presents a second,"
              f" {cpu / bare_cpu:4.2f}x the bare loop, {cpu / max(fps, 0.1) * 1000:5.2f} ms a present")
    bare_mb, tour_mb = statistics.median(bare_memory), statistics.median(tour_memory)
    print(f"peak memory after every screen: game {tour_mb:.0f} MB, bare window {bare_mb:.0f} MB "
          f"(+{tour_mb - bare_mb:.0f} MB)")


if __name__ == "__main__":
    main()
