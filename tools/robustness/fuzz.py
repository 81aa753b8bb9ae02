#!/usr/bin/env python3
"""Mutated saves and data files, each started by the game's driver.

A round is one file: a save the game last wrote, mutated (bytes flipped, cut short, its log
damaged, its table reshaped, another program's database in its place), or one of the game's data
files mutated (a field of another type, a key removed or added, the text cut). Every round must
end in a clear state: the game plays, or it refuses the file in a message that names it; a save it
refuses is kept aside exactly as it was found, its log beside it. A crash, a sanitizer's report, a
hang, a refusal that names no file or a kept-aside save that differs is a fault.

    fuzz.py --game build-asan/mirumoa --rounds 5000

prints the rounds run and the faults found, and exits non-zero on any fault.
"""

import concurrent.futures
import glob
import hashlib
import json
import os
import random
import shutil
import sqlite3
import sys
import tempfile

from game_driver import (GameFault, Game, campaign_arguments, game_and_assets, run_script,
                         sanitizer_report)

SAVE_SCRIPT = "frames 3\nscene\nget Coin\nlog\nquit\n"
DATA_SCRIPT = ("set-int TutorialEnd 1\nframes 3\nscene\ntap ButtonStart\nwait 1\nscene\n"
               "flick left\nwait 1\ntap Grow1\nwait 0.5\nkey Escape\nwait 0.6\nflick right\n"
               "wait 1\ntap ShopBack\nwait 1\nscene\nlog\nquit\n")
TIMEOUT = 120


def ended_badly(status, err):
    """A crash, a sanitizer's report or a hang, described; None for an orderly end."""
    if status is None:
        return "hung"
    if sanitizer_report(err):
        return sanitizer_report(err)
    if status < 0 or status >= 128:
        return f"ended with status {status}: {err[-400:]}"
    return None


def digest(path):
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


# --- The saves mutated: a few real ones, as the game left them -----------------------------------

def make_base_saves(game, work):
    """Real saves: closed (all in the file) and killed mid-session (commits still in the log)."""
    bases = []
    played = ("set-int TutorialEnd 1\nset-int Coin 640\nset-text AdventerState \"Wait\"\n"
              + "".join(f"set-int OpenSeed{i} 1\nset-int SeedCount{i} {i}\n" for i in range(1, 30))
              + "frames 3\n")
    closed = os.path.join(work, "base-closed")
    os.makedirs(closed)
    status, _, err = run_script(game, ["--save", os.path.join(closed, "save.db")],
                                played + "quit\n", closed, TIMEOUT)
    if status != 0:
        sys.exit(f"fuzz: cannot make a base save: {err[-800:]}")
    bases.append(closed)

    killed = os.path.join(work, "base-killed")
    os.makedirs(killed)
    running = Game(game, ["--save", os.path.join(killed, "save.db")], killed)
    for command in played.splitlines():
        running.ask(command)
    running.ask("set-int Coin 641")
    running.ask("frames 2")
    running.process.kill()
    running.process.wait()
    if not os.path.exists(os.path.join(killed, "save.db-wal")):
        sys.exit("fuzz: the killed game left no write-ahead log to mutate")
    bases.append(killed)
    return bases


def flip_bytes(data, rng, count, lo=0, hi=None):
    data = bytearray(data)
    hi = len(data) if hi is None else min(hi, len(data))
    for _ in range(count):
        if hi > lo:
            data[rng.randrange(lo, hi)] ^= 1 << rng.randrange(8)
    return bytes(data)


def with_sqlite(path, sql, wal=False):
    db = sqlite3.connect(path, isolation_level=None)
    try:
        if wal:
            db.execute("PRAGMA journal_mode=WAL")
        db.executescript(sql)
    finally:
        db.close()


def with_sqlite_keeping_log(save, sql):
    """Runs sql on the save and leaves its commits in the write-ahead log, as a program killed
    before closing would: the files are copied while another connection still holds them."""
    held = sqlite3.connect(save, isolation_level=None)
    try:
        held.execute("PRAGMA journal_mode=WAL")
        held.execute("SELECT count(*) FROM sqlite_schema").fetchall()
        with_sqlite(save, sql)
        copies = {}
        for suffix in ("", "-wal"):
            if os.path.exists(save + suffix):
                with open(save + suffix, "rb") as f:
                    copies[suffix] = f.read()
    finally:
        held.close()
    for name in (save, save + "-wal", save + "-shm"):
        if os.path.exists(name):
            os.remove(name)
    for suffix, data in copies.items():
        with open(save + suffix, "wb") as f:
            f.write(data)


def mutate_save(folder, rng):
    """Mutates the save in folder in place; answers what was done."""
    save = os.path.join(folder, "save.db")
    log = save + "-wal"
    kind = rng.randrange(12)
    if kind in (0, 1):
        with open(save, "rb") as f:
            data = f.read()
        with open(save, "wb") as f:
            f.write(flip_bytes(data, rng, rng.randint(1, 4), 0, 100))
        return "header bytes flipped"
    if kind in (2, 3):
        with open(save, "rb") as f:
            data = f.read()
        with open(save, "wb") as f:
            f.write(flip_bytes(data, rng, rng.randint(1, 40)))
        return "bytes flipped"
    if kind == 4:
        size = os.path.getsize(save)
        with open(save, "r+b") as f:
            f.truncate(rng.randrange(0, max(size, 1)))
        return "cut short"
    if kind == 5:
        with open(save, "ab") as f:
            f.write(rng.randbytes(rng.randint(1, 5000)))
        return "garbage appended"
    if kind == 6 and os.path.exists(log):
        with open(log, "rb") as f:
            data = f.read()
        with open(log, "wb") as f:
            if rng.random() < 0.5:
                f.write(flip_bytes(data, rng, rng.randint(1, 20)))
            else:
                f.write(data[:rng.randrange(0, max(len(data), 1))])
        return "log damaged"
    if kind == 7:
        for name in (save, log, save + "-shm"):
            if os.path.exists(name):
                os.remove(name)
        sql = "CREATE TABLE scores(x, y); INSERT INTO scores VALUES (1, 'a');"
        if rng.random() < 0.5:
            with_sqlite_keeping_log(save, sql)
            return "another program's database, its commits in its log"
        with_sqlite(save, sql)
        return "another program's database"
    if kind == 8:
        statements = [
            "ALTER TABLE preferences ADD COLUMN note TEXT",
            "PRAGMA user_version=7",
            "PRAGMA application_id=1",
            "DROP TABLE preferences",
            "INSERT OR REPLACE INTO preferences VALUES ('Coin', 99999999999)",
            "INSERT OR REPLACE INTO preferences VALUES ('Coin', 'lots')",
            "INSERT OR REPLACE INTO preferences VALUES ('Coin', -5)",
            "CREATE TABLE extra(x)",
        ]
        statement = rng.choice(statements)
        keep_log = rng.random() < 0.5
        try:
            (with_sqlite_keeping_log if keep_log else with_sqlite)(save, statement + ";")
        except sqlite3.DatabaseError as e:
            return f"reshaped ({statement}) refused by sqlite: {e}"
        return f"reshaped: {statement}" + (", in the log" if keep_log else "")
    if kind == 9:
        with open(save, "wb") as f:
            f.write(b"")
        return "empty file"
    if kind == 10:
        page = 4096
        size = os.path.getsize(save)
        if size >= page:
            with open(save, "r+b") as f:
                f.seek(rng.randrange(size // page) * page)
                f.write(bytes(page))
        return "a page zeroed"
    with open(save, "wb") as f:
        f.write(rng.randbytes(rng.randint(1, 20000)))
    return "random bytes"


def save_round(game, bases, index, seed, work):
    rng = random.Random(seed * 1000003 + index)
    folder = os.path.join(work, f"save-{index}")
    shutil.copytree(rng.choice(bases), folder)
    what = mutate_save(folder, rng)
    save = os.path.join(folder, "save.db")
    before = {suffix: digest(save + suffix) for suffix in ("", "-wal")}
    status, out, err = run_script(game, ["--save", save], SAVE_SCRIPT, folder, TIMEOUT)
    fault = ended_badly(status, err)
    outcome = "played"
    if not fault:
        aside = sorted(p for p in glob.glob(save + ".damaged-*")
                       if not p.endswith(("-wal", "-shm")))
        log = next((line for line in out.splitlines() if line.startswith("ok [")), "")
        if aside:
            outcome = "kept aside as found"
            kept = aside[0]
            if digest(kept) != before[""]:
                fault = f"the save kept aside as {os.path.basename(kept)} differs from the file found"
            elif before["-wal"] and digest(kept + "-wal") != before["-wal"]:
                fault = "the log kept aside differs from the log found"
            elif save not in log:
                fault = f"refused without a message naming {save}: {log[:400]}"
        elif "cannot use" in log or "was read but" in log:
            outcome = "read, not written"
            if save not in log:
                fault = f"refused without a message naming {save}: {log[:400]}"
    shutil.rmtree(folder, ignore_errors=True)
    return index, f"save ({what})", outcome, fault


# --- The data files mutated ---------------------------------------------------------------------

def data_targets(assets):
    files = []
    for pattern in ("Scenes/*.json", "Prefabs/**/*.json", "Config/*.json", "Skeletons/**/*.json"):
        files += glob.glob(os.path.join(assets, pattern), recursive=True)
    return sorted(os.path.relpath(f, assets) for f in files)


def json_nodes(node, path=()):
    yield path, node
    if isinstance(node, dict):
        for key, value in node.items():
            yield from json_nodes(value, path + (key,))
    elif isinstance(node, list):
        for i, value in enumerate(node):
            yield from json_nodes(value, path + (i,))


ODD_VALUES = [None, True, 0, -1, 1e39, -2147483649, "", "x" * 300, [], {}, [1, 2], {"a": 1},
              "#zzzzzz", "../../etc/passwd", 0.5]


def mutate_json(text, rng):
    """Answers the mutated text and what was done."""
    if rng.random() < 0.15:
        cut = rng.randrange(len(text)) if text else 0
        return text[:cut], f"cut at byte {cut}"
    root = json.loads(text)
    nodes = list(json_nodes(root))
    path, _ = rng.choice(nodes[1:] if len(nodes) > 1 else nodes)
    if not path:
        return json.dumps(rng.choice(ODD_VALUES)), "the whole file replaced"
    parent = root
    for step in path[:-1]:
        parent = parent[step]
    last = path[-1]
    action = rng.randrange(3)
    if action == 0 and isinstance(parent, dict):
        del parent[last]
        what = "removed"
    elif action == 1 and isinstance(parent, dict):
        parent["unknownField"] = rng.choice(ODD_VALUES)
        what = "an unknown field added beside"
    else:
        parent[last] = rng.choice(ODD_VALUES)
        what = f"set to {json.dumps(parent[last])[:40]}"
    return json.dumps(root, ensure_ascii=False), f"{'/'.join(map(str, path))} {what}"


def shadow_assets(assets, relative, folder):
    """A folder that shows assets with one file replaced: links to everything else."""
    shadow = os.path.join(folder, "assets")
    source, target = assets, shadow
    parts = relative.split(os.sep)
    for depth, part in enumerate(parts):
        os.makedirs(target, exist_ok=True)
        for entry in os.listdir(source):
            if entry != part:
                os.symlink(os.path.join(source, entry), os.path.join(target, entry))
        source, target = os.path.join(source, part), os.path.join(target, part)
        if depth == len(parts) - 1:
            return shadow, target
    return shadow, target


def data_round(game, assets, targets, index, seed, work):
    rng = random.Random(seed * 1000003 + index)
    relative = rng.choice(targets)
    folder = os.path.join(work, f"data-{index}")
    os.makedirs(folder)
    shadow, file = shadow_assets(assets, relative, folder)
    with open(os.path.join(assets, relative), encoding="utf-8") as f:
        text = f.read()
    mutated, what = mutate_json(text, rng)
    with open(file, "w", encoding="utf-8") as f:
        f.write(mutated)
    status, out, err = run_script(game, ["--assets", shadow], DATA_SCRIPT, folder, TIMEOUT)
    named = relative.rsplit(".", 1)[0]
    outcome = "refused, named" if "cannot start" in err else "played"
    fault = ended_badly(status, err)
    if not fault and "cannot start" in err and named not in err:
        fault = f"refused to start without naming {relative}: {err.strip()[-400:]}"
    shutil.rmtree(folder, ignore_errors=True)
    return index, f"data {relative} ({what})", outcome, fault


def main():
    parser = campaign_arguments(__doc__)
    parser.add_argument("--rounds", type=int, default=5000)
    args = parser.parse_args()
    game, assets = game_and_assets(args)
    targets = data_targets(assets)
    faults = []
    outcomes = {}
    with tempfile.TemporaryDirectory(prefix="mirumoa-fuzz-") as work:
        bases = make_base_saves(game, work)
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            rounds = [pool.submit(save_round, game, bases, i, args.seed, work) if i % 2 == 0 else
                      pool.submit(data_round, game, assets, targets, i, args.seed, work)
                      for i in range(args.rounds)]
            for done in concurrent.futures.as_completed(rounds):
                index, what, outcome, fault = done.result()
                kind = what.split(" ", 1)[0]
                outcomes[(kind, outcome)] = outcomes.get((kind, outcome), 0) + 1
                if fault:
                    faults.append((index, what, fault))
                    print(f"fuzz: FAULT in round {index}, {what}: {fault}", flush=True)
    saves = (args.rounds + 1) // 2
    for (kind, outcome), count in sorted(outcomes.items()):
        print(f"fuzz:   {kind}: {count} {outcome}")
    print(f"fuzz: {args.rounds} rounds ({saves} saves, {args.rounds - saves} data files), "
          f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
