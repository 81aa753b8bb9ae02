#!/usr/bin/env python3
"""The browser build's figures, each beside its yardstick (`make bench-web`):

- the download of a first visit: every file the page and its service worker fetch, compressed as
  scripts/web/serve.py (and a hosting service) sends them, gzip -6;
- the start: navigation to the title's first real frame in headless Chromium, against a minimal
  SDL page of the same toolchain that shows one frame (benchmarks/web/minimal_sdl_page.cpp), a
  fresh browser each run, medians;
- a frame tick and a draw of the title and of the garden in the browser's driven page, against
  the native build's driver doing the same (both draw with SDL's software renderer), medians.

    web_bench.py --web build-web --native build [--runs 7]
"""
import argparse
import gzip
import json
import pathlib
import statistics
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests" / "web"))
from browser import Browser, Server  # noqa: E402
import runpy  # noqa: E402

# The files a first visit fetches: those the service worker keeps.
PAGE_FILES = runpy.run_path(str(ROOT / "scripts" / "web" / "stamp-worker.py"))["FILES"]

# The screens measured, reached the same way natively and in the browser.
SCREENS = {
    "title": ["clock 2026-12-24T21:00:00+09:00", "frames 3"],
    "garden": ["clock 2026-12-24T21:00:00+09:00", "set-int TutorialEnd 1", "frames 3",
               "tap ButtonStart", "wait 1"],
}
TICKS = 600
DRAWS = 60


def download(web: pathlib.Path):
    rows = []
    for name in PAGE_FILES + ["sw.js"]:
        data = (web / name).read_bytes()
        rows.append((name, len(data), len(gzip.compress(data, 6))))
    return rows


READY = "window.Module && Module.mirumoaPage && Module.mirumoaPage.firstFrameAt > 0"


def first_frame(server_url: str, page_path: str):
    browser = Browser(720, 1280)
    try:
        page = browser.new_page(server_url + page_path)
        page.wait_for(READY, timeout=120, what=page_path + "'s first frame")
        return page.evaluate("Module.mirumoaPage.firstFrameAt")
    finally:
        browser.close()


def starts(server_url: str, runs: int):
    """The game's and the yardstick's, taken in turns so that the machine's load falls alike."""
    game, minimal = [], []
    # The first round only warms the server, which compresses each file once.
    for run in range(runs + 1):
        g = first_frame(server_url, "index.html")
        m = first_frame(server_url, "bench/index.html")
        if run > 0:
            game.append(g)
            minimal.append(m)
    return game, minimal


def browser_frames(server_url: str, runs: int):
    results = {}
    browser = Browser(720, 1280)
    try:
        for screen, setup in SCREENS.items():
            ticks, draws = [], []
            for _ in range(runs):
                page = browser.new_page(server_url + "index.html?drive&lang=Japanese")
                try:
                    page.wait_for("typeof window.mirumoa === 'object'")
                    for command in setup:
                        answer = page.evaluate(f"window.mirumoa.drive({json.dumps(command)})")
                        if not answer.startswith("ok"):
                            raise RuntimeError(f"{command}: {answer}")
                    # Timed inside the page: the protocol's round trip is not the game's.
                    ticks.append(page.evaluate(
                        "(() => { const t = performance.now();"
                        f" Module.ccall('mirumoa_drive', 'string', ['string'], ['frames {TICKS}']);"
                        f" return (performance.now() - t) / {TICKS}; }})()"))
                    draws.append(statistics.median(page.evaluate(
                        f"(() => {{ const d = []; for (let i = 0; i < {DRAWS}; ++i) {{"
                        " const t = performance.now();"
                        " Module.ccall('mirumoa_drive', 'string', ['string'], ['draw']);"
                        " d.push(performance.now() - t); } return d; })()")))
                finally:
                    page.close()
            results[screen] = (ticks, draws)
    finally:
        browser.close()
    return results


def native_frames(game: pathlib.Path, runs: int):
    results = {}
    for screen, setup in SCREENS.items():
        ticks, draws = [], []
        for _ in range(runs):
            process = subprocess.Popen([str(game), "--drive"], stdin=subprocess.PIPE,
                                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                       text=True, bufsize=1, cwd=game.parent)

            def run(command):
                process.stdin.write(command + "\n")
                process.stdin.flush()
                answer = process.stdout.readline().strip()
                if not answer.startswith("ok"):
                    raise RuntimeError(f"{command}: {answer}")

            try:
                for command in setup:
                    run(command)
                start = time.perf_counter()
                run(f"frames {TICKS}")
                ticks.append((time.perf_counter() - start) * 1000 / TICKS)
                each = []
                for _ in range(DRAWS):
                    start = time.perf_counter()
                    run("draw")
                    each.append((time.perf_counter() - start) * 1000)
                draws.append(statistics.median(each))
                run("quit")
            finally:
                process.stdin.close()
                process.wait(timeout=30)
        results[screen] = (ticks, draws)
    return results


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--web", default="build-web")
    parser.add_argument("--native", default="build")
    parser.add_argument("--runs", type=int, default=7)
    args = parser.parse_args()
    web = pathlib.Path(args.web).resolve()
    game = pathlib.Path(args.native).resolve() / "mirumoa"

    rows = download(web)
    print("first visit, gzip -6 as served")
    for name, size, packed in rows:
        print(f"  {name:22} {size / 1e6:8.2f} MB  {packed / 1e6:8.2f} MB")
    print(f"  {'total':22} {sum(r[1] for r in rows) / 1e6:8.2f} MB  "
          f"{sum(r[2] for r in rows) / 1e6:8.2f} MB   (target 15 MB)")

    server = Server(str(ROOT), str(web))
    try:
        game_start, minimal_start = starts(server.url, args.runs)
        in_browser = browser_frames(server.url, args.runs)
    finally:
        server.close()
    native = native_frames(game, args.runs)

    g, m = statistics.median(game_start), statistics.median(minimal_start)
    print(f"\nnavigation to the first real frame, headless Chromium, median of {args.runs}")
    print(f"  the game's title        {g:8.0f} ms")
    print(f"  minimal SDL page        {m:8.0f} ms")
    ratios = sorted(a / b for a, b in zip(game_start, minimal_start))
    print(f"  ratio of the medians    {g / m:8.2f} x   (target at most 3 x)")
    print(f"  ratio run by run        {ratios[0]:.2f} .. {ratios[-1]:.2f} x, median "
          f"{statistics.median(ratios):.2f} x")

    print(f"\nper frame, median of {args.runs} (ticks: {TICKS} in a row; draws: median of {DRAWS})")
    print(f"  {'':14} {'browser':>10} {'native':>10} {'ratio':>7}")
    for screen in SCREENS:
        for i, what in enumerate(("tick", "draw")):
            b = statistics.median(in_browser[screen][i])
            n = statistics.median(native[screen][i])
            print(f"  {screen + ' ' + what:14} {b:8.3f}ms {n:8.3f}ms {b / n:6.2f}x")
    return 0


if __name__ == "__main__":
    sys.exit(main())
