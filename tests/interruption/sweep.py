#!/usr/bin/env python3
"""The interruption sweep: plays the driver scripts that play the game and interrupts them.

Kill rounds: after the answer of command N of a script, the game is killed (SIGKILL; its save is a
file) and started again on that save, with the fake clock where the killed game left it; the
restarted game is then checked. Ending rounds: a growth or trip is made to end at a chosen moment
(while its hurry popup is open, at every second of its video, at the video's close), the game is
checked at once, the script is played on to its end, and the game is killed, restarted and checked.

What is checked (see `check_garden`): each grow place is exactly one of empty, growing or grown,
in its keys and on screen, and answers as such (Grow opens the start popup; the balloon the
shortening popup with a price; Harvest a popup naming the plant, and harvests); the cat's state
leads on through a tap or a timer; no follow-up flag is left without the growth or trip it belongs
to; no count or coin is below 0; at most one popup is open; nothing paid for or earned before the
kill is lost.

  sweep.py --game build/mirumoa [--sample] [--jobs N] [--scripts-dir tests/driver] [NAME ...]

Prints the rounds run and the faults found; exits 1 when any fault was found.
"""

import argparse
import concurrent.futures
import json
import os
import shutil
import signal
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                                "robustness"))
import game_driver  # noqa: E402
from game_driver import GameFault as GameDied  # noqa: E402

# The scripts that play the game: the tutorial, a growth hurried by coins and by a video, trips
# called back by coins and by a video, a purchase, the bird's video, the 74th harvest, and the
# endings under popups and videos.
SCRIPTS = [
    "tutorial",
    "shortening",
    "adventure",
    "trip_by_video",
    "shop",
    "fertilizer_videos",
    "last_harvest",
    "ending",
    "handover_video_endings",
]

PLACE_INTS = ["GrowPlantNumber", "UseSeedNumber", "UseAnimalNumber", "PlantStep", "GrowSeconds",
              "GrowRemainingTime", "ShortTime"]
PLACE_FLAGS = ["GrowCultivating", "GrowFinish", "UpdateGrowFinish", "UseCoinGrow",
               "ShowMovieGrowShortened", "ShowAdGrow", "GrowStart", "Hearvest"]
TRIP_KEYS = ["AdventerState", "AdventureTime", "GetSeedNumber", "UseCoinAdventerReturn",
             "ShowMovieAdventerReturn", "AdFinishAdventure"]
COUNTS = ["Coin", "FertilizerCount", "PlantKindCount", "GoAdventureCount"] + [
    f"SeedCount{i}" for i in range(1, 21)]
OTHER = ["TutorialEnd", "ShowEnding", "ShowBird", "OpenItem20"]
TRIP_STATES = {"Wait", "Ready", "Now", "Finish", "ShowFinishAnimation", "GetReward"}
COMMAND_TIMEOUT = 120
# The sample `make test` runs: a round in so many of each kind, a different one in each script.
SAMPLE_KILLS = 25
SAMPLE_ENDINGS = 8


class Game(game_driver.Game):
    """One game process on a save file, driven a command at a time, that can be killed."""

    def __init__(self, exe, save, work):
        super().__init__(exe, ["--save", save, "--lang", "Japanese"], work,
                         answer_timeout=COMMAND_TIMEOUT)

    def kill(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
        self.process.wait()

    # Typed questions.
    def get(self, key):
        answer = self.ask(f"get {key}")
        if answer == "ok absent":
            return None
        if answer.startswith("ok int "):
            return int(answer[7:])
        if answer.startswith("ok text "):
            return json.loads(answer[8:])
        return answer[3:] if answer.startswith("ok ") else None

    def count(self, key):
        """An int key, 0 when absent or not an int."""
        value = self.get(key)
        return value if isinstance(value, int) else 0

    def shown(self, name):
        return self.ask(f"shown {name}") == "ok true"

    def state(self, field):
        answer = self.ask(f"state {field}")
        value = answer[3:] if answer.startswith("ok ") else answer
        return json.loads(value) if value.startswith('"') else value


def commands_of(path, work):
    with open(path, encoding="utf-8") as f:
        lines = [line.rstrip("\n").replace("%WORK%", work) for line in f]
    return [line for line in lines if line.strip() and not line.lstrip().startswith("#")]


def popups(game):
    answer = game.ask("popups")
    if answer.startswith("error"):  # a game from before the command: its newest popup only
        answer = game.ask("popup")
    return answer[3:]


def snapshot(game):
    """The save's keys that the checks compare, and the shared state a kill loses."""
    keys = {}
    for p in (1, 2):
        for family in PLACE_INTS + PLACE_FLAGS:
            keys[f"{family}{p}"] = game.get(f"{family}{p}")
        keys[f"GrowStartDT{p}"] = game.get(f"GrowStartDT{p}")
    for key in TRIP_KEYS + COUNTS + OTHER:
        keys[key] = game.get(key)
    keys["@watchMovie"] = game.state("watchMovie")
    keys["@movieFinishAction"] = game.state("movieFinishAction")
    keys["@isRewardedAd"] = game.state("isRewardedAd")
    keys["@popups"] = popups(game)
    keys["@scene"] = game.ask("scene")[3:]
    return keys


def flag(keys, key):
    return keys.get(key) == 1


def number(keys, key):
    value = keys.get(key)
    return value if isinstance(value, int) else 0


def phase(keys, p):
    if number(keys, f"GrowPlantNumber{p}") == 0:
        return "empty"
    return "grown" if flag(keys, f"GrowFinish{p}") else "growing"


def shown_phase(game, p):
    looks = {"empty": game.shown(f"Grow{p}"), "growing": game.shown(f"PlantFukidashi{p}"),
             "grown": game.shown(f"Harvest{p}")}
    on = [name for name, shown in looks.items() if shown]
    return on[0] if len(on) == 1 else "+".join(on) or "nothing"


def check_save(keys, faults, settled):
    """What the save alone must satisfy. `settled`: no video on screen and the set-up done."""
    for key in COUNTS:
        if number(keys, key) < 0:
            faults.append(f"{key} is {keys[key]}")
    popups = keys["@popups"].split() if keys["@popups"] != "none" else []
    if len(popups) > 1:
        faults.append(f"{len(popups)} popups open: {keys['@popups']}")
    if keys.get("TutorialEnd") != 1:
        return
    state = keys.get("AdventerState")
    if state not in TRIP_STATES:
        faults.append(f"AdventerState {state!r}")
    for p in (1, 2):
        ph = phase(keys, p)
        if ph == "empty":
            for family in ("GrowCultivating", "GrowFinish", "UpdateGrowFinish", "UseCoinGrow",
                           "ShowMovieGrowShortened", "ShowAdGrow"):
                if flag(keys, f"{family}{p}") and not flag(keys, f"Hearvest{p}"):
                    faults.append(f"place {p} is empty but {family}{p} is set")
        if settled and ph != "growing" and flag(keys, f"ShowMovieGrowShortened{p}"):
            faults.append(f"place {p} is {ph} but ShowMovieGrowShortened{p} is set")
        if settled and ph == "growing" and flag(keys, f"UseCoinGrow{p}"):
            faults.append(f"place {p} was paid for with coins but still grows")
        if settled and ph == "growing" and flag(keys, f"ShowMovieGrowShortened{p}"):
            faults.append(f"place {p}'s video reward is not applied")
    if settled and flag(keys, "ShowMovieAdventerReturn"):
        faults.append(f"ShowMovieAdventerReturn is set in state {state}")
    if flag(keys, "UseCoinAdventerReturn") and state in ("Wait", "Ready") or (
            settled and flag(keys, "UseCoinAdventerReturn") and state == "Now"):
        faults.append(f"UseCoinAdventerReturn is set in state {state}")
    if flag(keys, "AdFinishAdventure") and state == "Wait":
        faults.append("AdFinishAdventure is set with the cat at home")


def check_display(game, keys, faults):
    """The garden as shown agrees with its save."""
    for p in (1, 2):
        ph, looks = phase(keys, p), shown_phase(game, p)
        if ph != looks:
            faults.append(f"place {p} is {ph} but shows {looks}")
    state = keys.get("AdventerState")
    if game.shown("ComeBackTime") != (state == "Now"):
        faults.append(f"the return time is {'shown' if state != 'Now' else 'hidden'} in {state}")


def check_lost(before, after, faults):
    """Nothing paid for or earned before the kill is lost by the restart."""
    if before.get("TutorialEnd") != 1:
        return  # an unfinished tutorial starts over, by design
    for key in COUNTS:
        if key != "GoAdventureCount" and number(after, key) < number(before, key):
            faults.append(f"{key} fell from {before[key]} to {after[key]}")
    for p in (1, 2):
        plant = number(before, f"GrowPlantNumber{p}")
        if plant and flag(before, f"Hearvest{p}"):
            if number(after, f"GrowPlantNumber{p}") or number(after, "Coin") <= number(before, "Coin"):
                faults.append(f"place {p}'s pending harvest was not paid")
        elif plant and number(after, f"GrowPlantNumber{p}") != plant:
            faults.append(f"place {p}'s plant {plant} became {after[f'GrowPlantNumber{p}']}")
        elif (not plant and flag(before, f"GrowStart{p}") and number(before, f"UseSeedNumber{p}")
              and not number(after, f"GrowPlantNumber{p}")):
            faults.append(f"place {p}'s requested growth was not started")
        growing = plant and phase(before, p) == "growing" and not flag(before, f"Hearvest{p}")
        if growing and flag(before, f"UseCoinGrow{p}") and phase(after, p) != "grown":
            faults.append(f"place {p}'s growth paid for with coins is {phase(after, p)}")
        if (growing and flag(before, f"ShowMovieGrowShortened{p}") and phase(after, p) != "grown"
                and number(after, f"GrowSeconds{p}") >= number(before, f"GrowSeconds{p}")):
            faults.append(f"place {p}'s earned video reward was lost")
    state, now = before.get("AdventerState"), after.get("AdventerState")
    if state in ("Ready", "Now", "Finish", "ShowFinishAnimation") and now in ("Wait", "GetReward"):
        faults.append(f"the trip in state {state} was lost")
    if state == "Now" and now == "Now" and (flag(before, "UseCoinAdventerReturn")
                                            or flag(before, "ShowMovieAdventerReturn")):
        faults.append("the trip called back before the kill is still under way")
    owed = before["@movieFinishAction"] in ("bird", "shop") and (
        before["@watchMovie"] == "true" or "Popup_GetFertilizerAfter" in before["@popups"])
    if owed and number(after, "FertilizerCount") <= number(before, "FertilizerCount") and \
            "Popup_GetFertilizerAfter" not in after["@popups"]:
        faults.append(f"the fertilizer earned by the {before['@movieFinishAction']} video was lost")
    if (number(before, "PlantKindCount") >= 74 and not flag(before, "ShowEnding")
            and before["@scene"] == "GameScene" and not after.get("@ending")):
        faults.append("the ending owed by the 74th plant was not shown")


def close_popups(game, faults=None):
    for _ in range(3):
        open_now = popups(game)
        if open_now == "none":
            break
        if open_now == "Popup_GetFertilizerAfter":
            # A video's reward waits on its popup, which only its OK closes: it pays.
            before = game.count("FertilizerCount")
            game.ask("tap ButtonOk")
            game.ask("wait 1")
            if faults is not None and game.count("FertilizerCount") <= before:
                faults.append("the fertilizer popup's OK pays nothing")
            continue
        game.ask("key Escape")
        game.ask("wait 1")
    game.ask("wait 0.6")


def screen(game, number_):
    # The garden's screens: 1 the cat's corner, 2 grow place 1, 3 grow place 2.
    current = int(game.state("screenNumber"))
    while current < number_:
        game.ask("flick left")
        game.ask("wait 0.8")
        current += 1
    while current > number_:
        game.ask("flick right")
        game.ask("wait 0.8")
        current -= 1


def leads_on(game, faults):
    """Taps and timers as a player meets them: every place and the cat answer and move on."""
    close_popups(game, faults)
    screen(game, 1)
    state = game.get("AdventerState")
    if state == "Wait":
        game.ask("tap Cat")
        game.ask("wait 0.5")
        if "ok " + popups(game) != "ok Popup_AdventureStart":
            faults.append("a tap on the cat at home opens no start popup")
        close_popups(game)
    else:
        if state == "Now":
            game.ask(f"advance {max(game.count('AdventureTime'), 0) + 2}")
        game.ask("wait 5")
        state = game.get("AdventerState")
        if state != "ShowFinishAnimation":
            faults.append(f"the cat stays in {state} after its trip's time")
        else:
            game.ask("tap Cat")
            game.ask("wait 0.5")
            if "ok " + popups(game) != "ok Popup_AdventureFinish":
                faults.append("a tap on the returned cat opens no finish popup")
            else:
                game.ask("tap GetAdventureReward")
                game.ask("wait 1")
                close_popups(game)
                game.ask("wait 1")
                if game.get("AdventerState") != "Wait":
                    faults.append(f"collecting leaves the cat in {game.get('AdventerState')}")
    places = (1, 2) if game.get("OpenItem20") == 1 else (1,)
    for p in places:
        screen(game, p + 1)
        keys = {f"GrowPlantNumber{p}": game.get(f"GrowPlantNumber{p}"),
                f"GrowFinish{p}": game.get(f"GrowFinish{p}")}
        ph = phase(keys, p)
        if ph == "growing":
            game.ask(f"tap PlantFukidashi{p}")
            game.ask("wait 0.5")
            price = game.ask("text UseCoinText")
            if "ok " + popups(game) != "ok Popup_GrowShortened" or not price[4:5].isdigit() \
                    or price[4:6] == "0個":
                faults.append(f"place {p}'s balloon opens no shortening popup with a price ({price})")
            close_popups(game)
            game.ask(f"advance {max(game.count(f'GrowRemainingTime{p}'), 0) + 2}")
            game.ask("wait 1")
            if shown_phase(game, p) != "grown":
                faults.append(f"place {p} shows {shown_phase(game, p)} after its time")
                continue
            ph = "grown"
        if ph == "grown":
            plant = game.get(f"GrowPlantNumber{p}")
            game.ask(f"tap Harvest{p}")
            game.ask("wait 0.5")
            name = game.ask("text PlantNumberText")
            if "ok " + popups(game) != "ok Popup_Harvest" or not name.startswith('ok "No.'):
                faults.append(f"place {p}'s Harvest opens no popup naming plant {plant} ({name})")
                close_popups(game)
                continue
            game.ask("tap ButtonHarvest")
            game.ask("wait 1.5")
            if game.shown("AllPlantAnimation"):
                return  # the last plant: the ending's overlay holds the garden
            close_popups(game)
            if shown_phase(game, p) != "empty" or game.get(f"GrowCultivating{p}") == 1:
                faults.append(f"place {p} is not empty after its harvest")
                continue
        start_growth(game, p, faults)


# The choices of a Start: seed 1 with animal 1, which every new install owns.
START_TAPS = ["tap ListSeed", "wait 0.5", "tap Seed1", "tap ButtonOk", "wait 0.5",
              "tap ListAnimal", "wait 0.5", "tap Animal1", "tap ButtonOk", "wait 0.5"]


def start_growth(game, p, faults):
    """An empty place takes a Start, and then grows."""
    game.ask(f"tap Grow{p}")
    game.ask("wait 0.5")
    if popups(game) != "Popup_GrowStart":
        faults.append(f"place {p}'s Grow opens no start popup")
        close_popups(game)
        return
    if game.count("SeedCount1") < 1 or game.get("OpenAnimal1") != 1:
        close_popups(game)  # a save made without the first-run values owns nothing to plant
        return
    for command in START_TAPS:
        game.ask(command)
    game.ask("tap ButtonStart")
    game.ask("wait 1")
    if shown_phase(game, p) != "growing" or not game.count(f"GrowPlantNumber{p}"):
        faults.append(f"place {p}'s Start is not taken: it shows {shown_phase(game, p)}")
    close_popups(game)


def restart_and_check(exe, save, work, clock, before):
    faults = []
    game = Game(exe, save, work)
    try:
        game.ask(f"clock {clock}")
        game.ask("frames 3")
        game.ask("tap ButtonStart")
        game.ask("wait 3")
        after = snapshot(game)
        after["@ending"] = game.shown("AllPlantAnimation")
        check_save(after, faults, settled=True)
        check_lost(before, after, faults)
        if after.get("TutorialEnd") == 1:
            if after["@scene"] != "GameScene":
                faults.append(f"the restart reached {after['@scene']}, not the garden")
            else:
                check_display(game, after, faults)
                if not after["@ending"]:
                    leads_on(game, faults)
                    check_save(snapshot(game), faults, settled=True)
    except GameDied as e:
        faults.append(f"the restarted game died: {e}")
    finally:
        game.kill()
    return faults


def play(exe, work, commands, stop_at, insert=None):
    """Plays commands[:stop_at] on a fresh save; `insert` (index, steps) runs steps after that
    command (-1: before the first). Returns the game, still running."""
    save = os.path.join(work, "save.db")
    game = Game(exe, save, work)
    if insert and insert[0] < 0:
        insert[1](game)
    for i, command in enumerate(commands[:stop_at]):
        if command.split()[0] == "quit":
            break
        game.ask(command)
        if insert and insert[0] == i:
            insert[1](game)
    return game, save


# The commands that run frames. The save reaches its file at the end of a frame, so after any
# other command (a question, the tester's own write to the save, a clock set) the file is the one
# the last of these left: that is what a kill keeps, and what the restart is compared with.
FRAME_COMMANDS = {"frames", "wait", "tap", "tap-at", "flick", "double-tap", "drag", "pinch", "key",
                  "restart"}


def kill_round(exe, root, name, commands, k):
    work = tempfile.mkdtemp(dir=root)
    flushed = max([i + 1 for i, c in enumerate(commands[:k]) if c.split()[0] in FRAME_COMMANDS],
                  default=0)
    before = {}

    def keep(game):
        before.update(snapshot(game))

    try:
        game, save = play(exe, work, commands, k, insert=(flushed - 1, keep))
        try:
            clock = game.ask("clock")[3:]
        finally:
            game.kill()
        return restart_and_check(exe, save, work, clock, before)
    except GameDied as e:
        return [f"the game died: {e}"]
    finally:
        shutil.rmtree(work, ignore_errors=True)


def ending_round(exe, root, name, commands, at, target, wait):
    """Ends the growth or trip `target` `wait` s after command `at`, checks, plays on, kills,
    restarts and checks."""
    work = tempfile.mkdtemp(dir=root)
    faults = []

    def end_now(game):
        if wait:
            game.ask(f"wait {wait}")
        key = "AdventureTime" if target == "trip" else f"GrowRemainingTime{target}"
        game.ask(f"advance {max(game.count(key), 0) + 1}")
        game.ask("frames 3")
        keys = snapshot(game)
        check_save(keys, faults, settled=keys["@isRewardedAd"] != "true")
        if keys["@scene"] == "GameScene" and keys.get("TutorialEnd") == 1:
            check_display(game, keys, faults)

    try:
        game, save = play(exe, work, commands, len(commands), insert=(at, end_now))
        try:
            before = snapshot(game)
            clock = game.ask("clock")[3:]
        finally:
            game.kill()
        faults += restart_and_check(exe, save, work, clock, before)
    except GameDied as e:
        faults.append(f"the game died: {e}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return faults


def ending_moments(commands):
    """(command index, target, wait) for every moment a hurried growth or trip is ended at: its
    popup open, every second of its video's 5 s, and the video's close."""
    moments = []
    target = None
    for i, command in enumerate(commands):
        words = command.split()
        if words[:1] != ["tap"] or len(words) < 2:
            continue
        if words[1] in ("PlantFukidashi1", "PlantFukidashi2"):
            target = int(words[1][-1])
            moments.append((i, target, 0.5))
        elif words[1] == "ComeBackTime":
            target = "trip"
            moments.append((i, target, 0.5))
        elif words[1] == "ShowAd" and target is not None:
            moments += [(i, target, s) for s in range(0, 6)]
        elif words[1] == "AdVideoClose" and target is not None:
            moments.append((i, target, 0))
            target = None
    return moments


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--scripts-dir", default=os.path.join(here, "..", "driver"))
    parser.add_argument("--sample", action="store_true",
                        help=f"a sample: every {SAMPLE_KILLS}th boundary and every "
                        f"{SAMPLE_ENDINGS}th ending moment of each script")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    parser.add_argument("--work", default=None, help="folder for the rounds' saves")
    parser.add_argument("names", nargs="*", default=SCRIPTS)
    args = parser.parse_args()
    exe = os.path.abspath(args.game)
    if args.work:
        os.makedirs(args.work, exist_ok=True)
    root = tempfile.mkdtemp(prefix="sweep-", dir=args.work)

    rounds = []
    for n, name in enumerate(args.names):
        commands = commands_of(os.path.join(args.scripts_dir, name + ".script"), root)
        for k in range(len(commands) + 1):
            if not args.sample or k % SAMPLE_KILLS == (7 * n) % SAMPLE_KILLS:
                rounds.append((f"{name}: killed after command {k}"
                               + (f" ({commands[k - 1]})" if k else ""),
                               kill_round, (exe, root, name, commands, k)))
        for j, (at, target, wait) in enumerate(ending_moments(commands)):
            if not args.sample or j % SAMPLE_ENDINGS == n % SAMPLE_ENDINGS:
                what = "the trip" if target == "trip" else f"place {target}'s growth"
                rounds.append((f"{name}: {what} ended {wait} s after command {at + 1} "
                               f"({commands[at]})", ending_round,
                               (exe, root, name, commands, at, target, wait)))

    found = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = {pool.submit(run, *arguments): what for what, run, arguments in rounds}
        for future in concurrent.futures.as_completed(futures):
            for fault in future.result():
                found.append(f"{futures[future]}: {fault}")
    shutil.rmtree(root, ignore_errors=True)
    for fault in sorted(found):
        print(f"fault: {fault}")
    print(f"interruption sweep{' (sample)' if args.sample else ''}: {len(rounds)} rounds, "
          f"{len(found)} faults")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
