#!/usr/bin/env python3
"""Every driver script of tests/driver/ played in the browser build, answer by answer.

Each script runs in a fresh tab opened with ?drive (the driver's fake clock and devices, no
player's save), through window.mirumoa.drive, and its answers must be those of its .expected,
as tests/run_driver_script.cmake asks of the native build. One answer differs by design: a
screenshot answers "ok" natively and "ok data:image/png;base64,…" in a browser, which has no
folder to leave the picture in; it counts as "ok", and the picture is kept in the work folder.

    run_driver_scripts.py --web build-web [--work DIR] [NAME ...]
"""
import argparse
import base64
import json
import pathlib
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from browser import Browser, BrowserError, Server  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
PAGE_WORK = "/tmp/work"  # the page's folder for %WORK%


def is_command(line: str) -> bool:
    return line.strip(" \t\r") != "" and not line.startswith("#")


def play(browser: Browser, url: str, script: pathlib.Path, work: pathlib.Path):
    page = browser.new_page(url + "index.html?drive&lang=Japanese")
    try:
        page.wait_for("typeof window.mirumoa === 'object'", what="the page's driver")
        answers = []
        for raw in script.read_bytes().split(b"\n"):
            line = raw.decode("utf-8", errors="replace")
            if not is_command(line):
                continue
            command = line.replace("%WORK%", PAGE_WORK)
            try:
                raw.decode("utf-8")
                argument = json.dumps(command)
            except UnicodeDecodeError:
                # Bytes that are not UTF-8 go as they are, as the native driver reads them.
                data = base64.b64encode(raw.replace(b"%WORK%", PAGE_WORK.encode())).decode()
                argument = f"Uint8Array.from(atob('{data}'), (c) => c.charCodeAt(0))"
            answer = page.evaluate(f"window.mirumoa.drive({argument})")
            if answer.startswith("ok data:image/png;base64,"):
                name = command.split()[-1].rsplit("/", 1)[-1]
                (work / f"{script.stem}-{name}").write_bytes(
                    base64.b64decode(answer.split(",", 1)[1]))
                answer = "ok"
            answers.append(answer)
            if command.strip() == "quit":
                break
        return answers, page.console
    finally:
        page.close()


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--web", default="build-web")
    parser.add_argument("--work", default=None)
    parser.add_argument("names", nargs="*")
    args = parser.parse_args()
    work = pathlib.Path(args.work or pathlib.Path(args.web) / "test-work")
    work.mkdir(parents=True, exist_ok=True)
    scripts = sorted((ROOT / "tests" / "driver").glob("*.script"))
    if args.names:
        scripts = [s for s in scripts if s.stem in args.names]

    server = Server(str(ROOT), args.web)
    browser = Browser()
    failed = []
    try:
        for script in scripts:
            start = time.monotonic()
            expected = script.with_suffix(".expected").read_text(encoding="utf-8").splitlines()
            try:
                answers, console = play(browser, server.url, script, work)
            except BrowserError as error:
                print(f"FAIL {script.stem}: {error}")
                failed.append(script.stem)
                continue
            (work / f"{script.stem}.answers").write_text("\n".join(answers) + "\n")
            seconds = time.monotonic() - start
            if answers == expected:
                print(f"ok   {script.stem} ({seconds:.1f} s)")
                continue
            failed.append(script.stem)
            print(f"FAIL {script.stem} ({seconds:.1f} s)")
            for i, (want, got) in enumerate(zip(expected + [""] * len(answers), answers + [""] * len(expected))):
                if want != got:
                    print(f"  answer {i + 1}: expected {want!r}\n            got      {got!r}")
                    break
            print("  console: " + "\n  console: ".join(console[-10:]))
    finally:
        browser.close()
        server.close()
    print(f"{len(scripts) - len(failed)} of {len(scripts)} driver scripts give their answers in the browser")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
