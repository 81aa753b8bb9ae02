#!/usr/bin/env python3
"""Random player actions through the game's driver, across every scene and popup.

Each round starts a game (a new player in the tutorial, or a garden already under way) and plays
random actions as a finger and a keyboard could: taps on the buttons of every screen and popup
(only where a finger can reach: the driver refuses what is off the screen), taps anywhere on the
screen, flicks, drags, pinches, Esc, waiting and the clock moving on. Every few actions it checks
that coins and stocks stay at 0 or above and that at most one popup is open; at the end of a round
Esc and waiting must lead back to a garden that takes a tap. A crash, a sanitizer's report, a hang
or a failed check is a fault.

    monkey.py --game build-asan/mirumoa --actions 500000

prints the rounds and actions run and the faults found, and exits non-zero on any fault.
"""

import concurrent.futures
import glob
import json
import os
import random
import sys
import tempfile

from game_driver import GameFault, Game, campaign_arguments, game_and_assets

CHECK_EVERY = 25
LOOK_EVERY = 4
STOCK_KEYS = (["Coin"] + [f"SeedCount{i}" for i in range(1, 81)]
              + [f"Item{i}" for i in range(1, 31)])
# Rows made at run time, which no data file names.
ROW_NAMES = ([f"Seed{i}" for i in range(1, 81)] + [f"ShopList{i}" for i in range(1, 31)]
             + [f"Animal{i}" for i in range(1, 11)] + [f"Plant{i}" for i in range(1, 75)])


def button_names(assets):
    """The names of the objects that carry a button in the game's scenes and templates."""
    names = set()

    def visit(node):
        if isinstance(node, dict):
            components = node.get("components")
            if isinstance(components, list) and isinstance(node.get("name"), str):
                types = {c.get("type") for c in components if isinstance(c, dict)}
                if any(t and ("Button" in t or "Click" in t) for t in types):
                    names.add(node["name"])
            for value in node.values():
                visit(value)
        elif isinstance(node, list):
            for value in node:
                visit(value)

    for file in glob.glob(os.path.join(assets, "Scenes", "*.json")) + glob.glob(
            os.path.join(assets, "Prefabs", "**", "*.json"), recursive=True):
        with open(file, encoding="utf-8") as f:
            visit(json.load(f))
    return sorted(names)


def start_commands(rng):
    """A round's starting point: a new player, or a garden some way along."""
    commands = [f"seed {rng.randrange(1 << 30)}", "clock 2026-05-01T20:00:00+09:00"]
    if rng.random() < 0.2:
        return commands + ["frames 3"]
    commands += ["set-int TutorialEnd 1", "set-int DefaultValue 1",
                 f"set-int Coin {rng.choice([0, 5, 120, 640, 5000, 99999])}"]
    for i in range(1, 21):
        if rng.random() < 0.5:
            commands += [f"set-int OpenSeed{i} 1", f"set-int SeedCount{i} {rng.randrange(4)}"]
    for i in range(1, 25):
        if rng.random() < 0.3:
            commands.append(f"set-int OpenItem{i} 1")
    return commands + ["frames 3", "tap ButtonStart", "wait 1"]


def shown_names(game, names):
    """The names of those shown now, as a player sees the screen before choosing a tap."""
    everything = names[0] + names[1]
    answers = game.ask_many([f"shown {name}" for name in everything])
    return [name for name, answer in zip(everything, answers) if answer == "ok true"]


def action(rng, names, shown):
    buttons, rows = names
    roll = rng.random()
    if roll < 0.45 and shown:
        return f"tap {rng.choice(shown)}"
    if roll < 0.55:
        return f"tap {rng.choice(buttons + rows)}"
    if roll < 0.70:
        return f"tap-at {rng.randrange(720)} {rng.randrange(1280)}"
    if roll < 0.76:
        return f"wait {rng.choice([0.1, 0.3, 0.6, 1, 2])}"
    if roll < 0.81:
        return f"flick {rng.choice(['left', 'right'])}"
    if roll < 0.86:
        return (f"drag {rng.randrange(720)} {rng.randrange(1280)} {rng.randrange(720)} "
                f"{rng.randrange(1280)} {rng.choice([0.1, 0.3, 0.6])}")
    if roll < 0.91:
        return "key Escape"
    if roll < 0.94:
        return f"advance {rng.choice([5, 60, 600, 3600, 86400])}"
    if roll < 0.96:
        return f"ad next {rng.choice(['reward', 'no-fill', 'fail', 'close'])}"
    if roll < 0.98:
        return f"pinch {rng.randrange(720)} {rng.randrange(1280)} {rng.choice([0.5, 1.5])}"
    return f"double-tap {rng.choice(buttons)}"


def check(game):
    """A fault's description, or None."""
    for key in STOCK_KEYS:
        answer = game.ask(f"get {key}")
        if answer.startswith("ok int "):
            if int(answer[len("ok int "):]) < 0:
                return f"{key} is {answer[len('ok int '):]}"
    answer = game.ask("popups")[len("ok "):]
    popups = [] if answer == "none" else answer.split(" ")
    if len(popups) > 1:
        return f"{len(popups)} popups open at once: {popups}"
    return None


# How a player leaves a popup that Esc does not close (it has no × or back button): its own way
# out, in this order. The ones met are counted and printed, not faults.
WAYS_OUT = ["AdVideoClose", "ButtonNo", "ButtonNotShowAd", "ButtonOK", "ButtonOk", "ButtonHarvest",
            "ButtonStart", "GetAdventureReward"]


def back_to_garden(game, not_by_esc):
    """Esc and waiting, as a player who wants the garden back; a fault's description, or None.
    Popups that Esc left open are added to not_by_esc."""
    for _ in range(16):
        # A scene change or a popup's closing under way finishes first.
        game.ask("wait 2")
        scene = game.ask("scene")[len("ok "):]
        popup = game.ask("popup")[len("ok "):]
        if scene == "GameScene" and popup == "none":
            break
        if scene == "TitleScene":
            game.ask("tap ButtonStart")
            game.ask("wait 1")
            continue
        game.ask("key Escape")
        game.ask("wait 1")
        if game.ask("popup")[len("ok "):] != popup or popup == "none":
            continue
        not_by_esc.add(popup)
        for name in WAYS_OUT:
            if game.ask(f"tap {name}") == "ok":
                game.ask("wait 1")
                break
        else:
            game.ask("wait 2")
    game.ask("wait 1")
    scene = game.ask("scene")
    popup = game.ask("popup")
    if game.ask("get TutorialEnd") != "ok int 1" and scene in ("ok GameScene", "ok TitleScene"):
        return None  # the tutorial leads the way in its garden, with its own taps
    if scene != "ok GameScene" or popup != "ok none":
        return f"Esc and waiting end on {scene[3:]} with popup {popup[3:]}, not the garden"
    if game.ask("state showPopup") != "ok false":
        return "back in the garden with no popup, but showPopup is still up"
    # A usable garden: its menu button takes a tap, wherever the garden was scrolled to. A tap in
    # the moment a guard refuses taps (the screens still sliding) is tried again, as a player
    # would; one that never takes is the fault.
    for _ in range(3):
        answer = game.ask("tap ButtonMenu")
        if answer != "ok":
            return f"the garden's menu button cannot be tapped: {answer}"
        game.ask("wait 1.5")
        if game.ask("scene") != "ok GameScene":
            return None
        game.ask("wait 2")
    return "the garden's menu button does nothing: the garden takes no taps"


def play_round(game_path, names, index, seed, actions, work, not_by_esc):
    rng = random.Random(seed * 1000003 + index)
    folder = os.path.join(work, f"round-{index}")
    os.makedirs(folder)
    game = Game(game_path, [], folder)
    done = 0
    last = []
    try:
        for command in start_commands(rng):
            game.ask(command)
        shown = []
        while done < actions:
            if done % LOOK_EVERY == 0:
                shown = shown_names(game, names)
            command = action(rng, names, shown)
            last = (last + [command])[-8:]
            game.ask(command)
            done += 1
            if done % CHECK_EVERY == 0:
                fault = check(game)
                if fault:
                    return index, done, f"{fault} (after {last})"
        fault = back_to_garden(game, not_by_esc) or check(game)
        if fault:
            return index, done, f"{fault} (after {last})"
        status = game.close()
        # 1 is the driver's word for a command answered with an error, as random taps are.
        if status not in (0, 1):
            return index, done, f"the game exited with {status}: {game.stderr()[-600:]}"
        return index, done, None
    except GameFault as e:
        return index, done, f"{e} (after {last})"
    finally:
        if game.process.poll() is None:
            game.process.kill()


def main():
    parser = campaign_arguments(__doc__)
    parser.add_argument("--actions", type=int, default=500000, help="actions in all")
    parser.add_argument("--per-round", type=int, default=2500)
    args = parser.parse_args()
    game, assets = game_and_assets(args)
    names = (button_names(assets), ROW_NAMES)
    rounds = max(1, -(-args.actions // args.per_round))
    faults = []
    played = 0
    not_by_esc = set()
    with tempfile.TemporaryDirectory(prefix="mirumoa-monkey-") as work:
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            runs = [pool.submit(play_round, game, names, i, args.seed,
                                min(args.per_round, args.actions - i * args.per_round), work,
                                not_by_esc)
                    for i in range(rounds)]
            for run in concurrent.futures.as_completed(runs):
                index, done, fault = run.result()
                played += done
                if fault:
                    faults.append((index, fault))
                    print(f"monkey: FAULT in round {index} after {done} actions: {fault}",
                          flush=True)
    if not_by_esc:
        print("monkey: popups Esc did not close, left by their own buttons: "
              + ", ".join(sorted(not_by_esc)))
    print(f"monkey: {rounds} rounds, {played} actions, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
