"""The game's automation driver as a child process, for the robustness tools.

One game process answers one line per command. A crash, a sanitizer's report, a hang or an
answer that is not the driver's is a fault the tools report with what the game said.
"""

import argparse
import os
import queue
import subprocess
import threading

def campaign_arguments(doc):
    """The options every campaign takes (the game, its assets, the seed, the jobs); a campaign adds
    its own before parsing."""
    parser = argparse.ArgumentParser(description=doc.split("\n\n")[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--assets", help="the game's assets (default: beside the game)")
    parser.add_argument("--seed", type=int, default=23)
    parser.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1))
    return parser


def game_and_assets(args):
    """The game's and its assets' absolute paths from the parsed options."""
    game = os.path.abspath(args.game)
    return game, os.path.abspath(args.assets or os.path.join(os.path.dirname(game), "assets"))


SANITIZER_MARKS = ("ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer",
                   "terminate called", "Segmentation fault")


def sanitizer_report(text):
    """The first line of a sanitizer's or the runtime's report in text, or None."""
    for line in text.splitlines():
        if any(mark in line for mark in SANITIZER_MARKS):
            return line.strip()
    return None


def game_environment(work):
    """The environment of a headless game whose own files stay under work."""
    env = dict(os.environ)
    env.update({
        "XDG_DATA_HOME": os.path.join(work, "data"),
        "XDG_CONFIG_HOME": os.path.join(work, "config"),
        "SDL_VIDEODRIVER": "dummy",
        "SDL_AUDIODRIVER": "dummy",
        # A report, not a pause: the tools read the exit status and stderr.
        "ASAN_OPTIONS": "abort_on_error=0:detect_leaks=0:halt_on_error=1",
        "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1",
    })
    return env


def run_script(game, args, script, work, timeout):
    """Runs the driver on a whole script at once. Answers (status, stdout, stderr); a status of
    None means it did not end within timeout seconds and was killed."""
    try:
        done = subprocess.run([game, "--drive", *args], input=script, capture_output=True,
                              text=True, errors="replace", timeout=timeout,
                              env=game_environment(work), cwd=work)
        return done.returncode, done.stdout, done.stderr
    except subprocess.TimeoutExpired as expired:
        out = expired.stdout or ""
        err = expired.stderr or ""
        if isinstance(out, bytes):
            out = out.decode(errors="replace")
        if isinstance(err, bytes):
            err = err.decode(errors="replace")
        return None, out, err


class GameFault(Exception):
    """The game ended, hung or answered out of turn; the message says which and why."""


class Game:
    """A driven game kept open between commands."""

    def __init__(self, game, args, work, answer_timeout=120):
        self.answer_timeout = answer_timeout
        self.stderr_lines = []
        self.process = subprocess.Popen([game, "--drive", *args], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                        text=True, errors="replace", bufsize=1,
                                        env=game_environment(work), cwd=work)
        self.answers = queue.Queue()
        threading.Thread(target=self._read_answers, daemon=True).start()
        threading.Thread(target=self._read_errors, daemon=True).start()

    def _read_answers(self):
        for line in self.process.stdout:
            self.answers.put(line.rstrip("\n"))
        self.answers.put(None)

    def _read_errors(self):
        for line in self.process.stderr:
            self.stderr_lines.append(line.rstrip("\n"))

    def stderr(self):
        return "\n".join(self.stderr_lines)

    def ask(self, command):
        """The answer line to command; GameFault when the game ended, hung or answered with a
        line that is not the driver's."""
        answer = self.ask_many([command])[0]
        if not (answer == "ok" or answer.startswith("ok ") or answer.startswith("error ")):
            raise GameFault(f"{command!r} answered {answer!r}, not a driver's answer")
        return answer

    def ask_many(self, commands):
        """The answers to commands, sent together: one round trip instead of one each."""
        try:
            self.process.stdin.write("".join(c + "\n" for c in commands))
            self.process.stdin.flush()
        except (BrokenPipeError, OSError):
            raise GameFault(self._ended(commands[0])) from None
        answers = []
        for command in commands:
            try:
                answer = self.answers.get(timeout=self.answer_timeout)
            except queue.Empty:
                self.process.kill()
                raise GameFault(f"no answer to {command!r} within {self.answer_timeout} s") from None
            if answer is None:
                raise GameFault(self._ended(command))
            answers.append(answer)
        return answers

    def _ended(self, command):
        status = self.process.wait(timeout=30)
        report = sanitizer_report(self.stderr()) or self.stderr()[-600:]
        return f"the game ended (status {status}) at {command!r}: {report}"

    def close(self):
        """Quits the game; answers its exit status."""
        try:
            self.process.stdin.write("quit\n")
            self.process.stdin.flush()
            self.process.stdin.close()
        except (BrokenPipeError, OSError):
            pass
        try:
            return self.process.wait(timeout=60)
        except subprocess.TimeoutExpired:
            self.process.kill()
            return self.process.wait()
