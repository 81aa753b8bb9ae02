"""What the window benchmarks share: a virtual X server of a fixed size, the environment both the
game and the bare loops run in, saves made through the driver, and a tour of the game's screens
that a player's taps in a window follow (xdotool) after the driver has checked each step.

Every program runs on Xvfb `-screen 0 1280x1400x24` (the game's window is 720 x 1280 there, one
window pixel to a canvas unit), with Mesa's software rasteriser held to two threads
(LP_NUM_THREADS=2) and SDL's dummy audio, so figures compare across machines as ratios.
"""

import os
import shutil
import signal
import subprocess
import sys
import threading
import time

SCREEN = "1280x1400x24"
HERE = os.path.dirname(os.path.abspath(__file__))

# Saves by name: the driver commands that make them. "fresh" is a first start; the others have
# finished the tutorial; "all-plants" is one harvest short of every plant, so the all-plant
# overlay rises as the garden opens.
SAVES = {
    "fresh": [],
    "played": ["set-int TutorialEnd 1"],
    "all-plants": ["set-int TutorialEnd 1", "set-int DefaultValue 1", 'set-text AdventerState "Wait"',
                   "set-int PlantKindCount 73", "set-int UseSeedNumber1 20",
                   "set-int UseAnimalNumber1 18", "set-int GrowPlantNumber1 74",
                   "set-int GrowSeconds1 900", "set-int PlantStep1 4", "set-int Hearvest1 1"],
}

# A step of a walk through the screens: a tap at a point of the canvas (the named object's, as
# the driver checks) or a key, then what the driver answers to `scene`, `popup` and
# `shown HowTo` once it has settled.
class Step:
    def __init__(self, action, expected, tap_at=None):
        self.action, self.expected, self.tap_at = action, expected, tap_at

    def driver_command(self):
        return f"tap-at {self.tap_at[0]} {self.tap_at[1]}" if self.tap_at else self.action


def tap(name, x, y, scene, how_to=False):
    return Step(f"tap {name}", [f"ok {scene}", "ok none", f"ok {str(how_to).lower()}"], (x, y))


def key(name, scene, how_to=False):
    return Step(f"key {name}", [f"ok {scene}", "ok none", f"ok {str(how_to).lower()}"])


TO_GARDEN = [tap("ButtonStart", 380, 1180, "GameScene")]
TO_LIST = TO_GARDEN + [tap("ButtonListPlant", 220, 1180, "ListPlantScene")]
TO_HOW_TO = TO_GARDEN + [tap("ButtonMenu", 340, 1180, "MenuScene"),
                         tap("ButtonHowTo", 220, 540, "MenuScene", how_to=True)]
# Every screen once: the garden, the plant list, the menu, the picture book, the how-to page and
# the shop.
TOUR = TO_GARDEN + [
    tap("ButtonListPlant", 220, 1180, "ListPlantScene"), key("Escape", "GameScene"),
    tap("ButtonMenu", 340, 1180, "MenuScene"), tap("ButtonDictionary", 500, 540, "DictionaryScene"),
    key("Escape", "MenuScene"), tap("ButtonHowTo", 220, 540, "MenuScene", how_to=True),
    key("Escape", "MenuScene"), key("Escape", "GameScene"),
    tap("ShopBack", 620, 1180, "ShopScene"), key("Escape", "GameScene")]
SETTLE_SECONDS = 1.5
CHECKS = ["scene", "popup", "shown HowTo"]
CLOCK = "clock 2026-12-24T21:00:00+09:00"


def need(program, package):
    if not shutil.which(program):
        sys.exit(f"needs {program}: apt-get install {package}")


def drive(game, commands, save=None):
    """The driver's answers to `commands` (quit excluded)."""
    command = [game, "--drive"] + (["--save", save] if save else [])
    answers = subprocess.run(command, input="\n".join(commands + ["quit"]) + "\n",
                             capture_output=True, text=True, check=False).stdout.splitlines()
    return answers[:-1]


def make_save(game, kind, path):
    if os.path.exists(path):
        os.remove(path)
    answers = drive(game, [CLOCK] + SAVES[kind], save=path)
    if any(a != "ok" for a in answers):
        sys.exit(f"cannot make the {kind} save: {answers}")


def check_walk(game, save_kind, steps):
    """Plays the walk in the driver by the points the window will be tapped at, and stops the
    benchmark if a point no longer does what tapping the named object does."""
    commands = [CLOCK] + SAVES[save_kind] + ["frames 3"]
    for step in steps:
        commands += [step.driver_command(), f"wait {SETTLE_SECONDS}"] + CHECKS
    answers = drive(game, commands)[len(SAVES[save_kind]) + 2:]
    for i, step in enumerate(steps):
        got = answers[i * 5 + 2: i * 5 + 5]
        if answers[i * 5] != "ok" or got != step.expected:
            sys.exit(f"the walk's step {i + 1} ({step.action} at {step.tap_at}) gave {got}, "
                     f"expected {step.expected}: the layout moved; update benchmarks/window_support.py")


class XServer:
    def __enter__(self):
        need("Xvfb", "xvfb")
        read, write = os.pipe()
        self.process = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", SCREEN,
                                         "-nolisten", "tcp"], pass_fds=[write],
                                        stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            display = f.readline().strip()
        if not display:
            sys.exit("Xvfb did not start")
        self.display = ":" + display
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()


def environment(display, folder, counter):
    return dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", LP_NUM_THREADS="2",
                LD_PRELOAD=counter, XDG_DATA_HOME=folder, XDG_CONFIG_HOME=folder)


def cpu_seconds(pid):
    """User and system time of a running process, threads included."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


class Running:
    """A program started in the virtual display, its stderr read as it comes (by a thread, so a
    talkative program never blocks on a full pipe)."""

    def __init__(self, command, env):
        self.started = time.monotonic_ns()
        # An interrupt ends a program as a closed window does; a harness started in the background
        # of a shell has interrupts ignored, and the programs would inherit that.
        self.process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, text=True,
                                        preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL))
        self.lines, self.read = [], 0
        self.arrived = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stderr:
            with self.arrived:
                self.lines.append(line)
                self.arrived.notify_all()
        with self.arrived:
            self.lines.append(None)
            self.arrived.notify_all()

    def _find(self, prefix, start, timeout):
        deadline = time.monotonic() + timeout
        at = start
        with self.arrived:
            while True:
                while at < len(self.lines):
                    line = self.lines[at]
                    at += 1
                    if line is None:
                        break
                    if line.startswith(prefix):
                        self.read = at
                        return line
                else:
                    left = deadline - time.monotonic()
                    if left > 0 and self.arrived.wait(left):
                        continue
                break
        text = "".join(l for l in self.lines if l)
        sys.exit(f"{self.process.args[0]} never wrote {prefix!r}:\n{text}")

    def wait_for(self, prefix, timeout=30):
        """The first stderr line starting with `prefix`, waiting for it."""
        return self._find(prefix, 0, timeout)

    def next_line(self, prefix, timeout=30):
        """The next stderr line starting with `prefix` after the last one found."""
        return self._find(prefix, self.read, timeout)

    def window(self, display):
        for _ in range(100):
            found = subprocess.run(["xdotool", "search", "--pid", str(self.process.pid), "--onlyvisible",
                                    "--name", "."], env=dict(os.environ, DISPLAY=display),
                                   capture_output=True, text=True).stdout.split()
            if found:
                return found[0]
            time.sleep(0.1)
        sys.exit("the game's window did not appear")

    def walk(self, display, steps):
        window = self.window(display)
        env = dict(os.environ, DISPLAY=display)
        for step in steps:
            if step.tap_at:
                subprocess.run(["xdotool", "mousemove", "--window", window, str(step.tap_at[0]),
                                str(step.tap_at[1]), "click", "1"], env=env, check=True)
            else:
                # Without a window manager the keyboard goes to the window under the pointer.
                subprocess.run(["xdotool", "mousemove", "--window", window, "360", "40", "key",
                                step.action.split()[1]], env=env, check=True)
            time.sleep(SETTLE_SECONDS)

    def drag(self, display, x, y_from, y_to, steps=30):
        """A finger (the mouse's button) pressed at (x, y_from), drawn to y_to over `steps` frames
        of 1/60 s, and lifted."""
        window = self.window(display)
        command = ["xdotool", "mousemove", "--window", window, str(x), str(y_from), "mousedown", "1"]
        for i in range(1, steps + 1):
            y = y_from + (y_to - y_from) * i // steps
            command += ["sleep", "0.016", "mousemove", "--window", window, str(x), str(y)]
        subprocess.run(command + ["mouseup", "1"], env=dict(os.environ, DISPLAY=display), check=True)

    def peak_memory_mb(self):
        """The most resident memory the program has held so far."""
        with open(f"/proc/{self.process.pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) / 1024
        return None

    def cpu(self):
        return cpu_seconds(self.process.pid)

    def stop(self):
        """Ends the program as a closed window does."""
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGINT)
        try:
            code = self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            # A machine under load may take long to tear a window down; what was measured stands.
            self.process.kill()
            code = self.process.wait()
        with self.arrived:
            self.arrived.wait_for(lambda: self.lines and self.lines[-1] is None, timeout=10)
        return code

    def presents(self):
        found = [int(l.split()[1]) for l in self.lines if l and l.startswith("presents ")]
        return found[-1] if found else None
