#!/usr/bin/env python3
"""The browser build as a player meets it, in headless Chromium laid out as a phone.

The player's page (no ?drive) runs on the real clock with the browser's own input: the tests
touch its canvas with the browser's touch events and read what the game shows through
window.mirumoa.look, the driver's questions. They cover the touch path (the title's button, a
flick between the garden's screens, a two-finger pinch in the picture book), the save kept in
IndexedDB across a reload in the middle of a growth and of a purchase, the refusal of a second
tab, and the title and the garden drawn as the native build draws them.

    player_page.py --web build-web --native build/mirumoa [-k NAME]

Every wait is on a condition with a generous limit, never a fixed pause: a slow machine only
takes longer.
"""
import argparse
import base64
import io
import json
import pathlib
import subprocess
import sys
import tempfile
import time
import unittest

from PIL import Image, ImageChops  # python3-pil

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from browser import Browser, BrowserError, Server  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
ARGS = argparse.Namespace(web="build-web", native="build/mirumoa", work=None)
CANVAS = (720, 1280)  # the driver's canvas units
PATIENCE = 120  # seconds any one condition may take on a slow machine


def native_save(commands) -> bytes:
    """A save made by the native driver from COMMANDS, as the bytes of its store."""
    with tempfile.TemporaryDirectory() as folder:
        save = pathlib.Path(folder) / "save.db"
        script = "\n".join(list(commands) + ["frames 1", "quit"]) + "\n"
        done = subprocess.run([ARGS.native, "--drive", "--save", str(save)], input=script,
                              capture_output=True, text=True, timeout=PATIENCE)
        if done.returncode != 0:
            raise AssertionError(f"the native driver failed: {done.stdout}{done.stderr}")
        return save.read_bytes()


def native_screenshots(commands) -> list:
    """The pictures of the screenshot commands among COMMANDS, from the native driver."""
    with tempfile.TemporaryDirectory() as folder:
        lines, files = [], []
        for command in commands:
            if command == "screenshot":
                files.append(pathlib.Path(folder) / f"{len(files)}.png")
                command = f"screenshot {files[-1]}"
            lines.append(command)
        done = subprocess.run([ARGS.native, "--drive"], input="\n".join(lines) + "\n",
                              capture_output=True, text=True, timeout=PATIENCE)
        if done.returncode != 0:
            raise AssertionError(f"the native driver failed: {done.stdout}{done.stderr}")
        return [Image.open(f).convert("RGB") for f in files]


def answered(question: str, answer: str) -> str:
    """JavaScript for: the game answers QUESTION with ANSWER."""
    return (f"window.mirumoa.look({json.dumps(question)})"
            f".then((a) => a === {json.dumps(answer)})")


class PlayerPage:
    """One tab of the player's page, phone-sized, touched through the browser's touch events."""

    def __init__(self, browser: Browser, url: str, width=360, height=640, scale=2.0):
        self.url = url
        self.page = browser.new_page()
        self.page.as_phone(width, height, scale)
        # As a page added to the home screen: kept storage, so no notice covers the canvas.
        self.page.send("Browser.grantPermissions", origin=url.rstrip("/"),
                       permissions=["durableStorage"])

    def seed(self, store: bytes):
        """Puts STORE in IndexedDB as the page keeps its save there (emscripten's IDBFS: one
        database named after the folder, one record a file), before the game has started."""
        self.page.navigate(self.url + "manifest.webmanifest")
        data = base64.b64encode(store).decode()
        self.page.evaluate("""new Promise((done, fail) => {
          const open = indexedDB.open('/save', 21);
          open.onupgradeneeded = () => open.result.createObjectStore('FILE_DATA')
              .createIndex('timestamp', 'timestamp', { unique: false });
          open.onerror = () => fail(open.error);
          open.onsuccess = () => {
            const t = open.result.transaction(['FILE_DATA'], 'readwrite');
            const contents = Uint8Array.from(atob('%s'), (c) => c.charCodeAt(0));
            t.objectStore('FILE_DATA').put(
                { timestamp: new Date(), mode: 0o100644, contents: contents }, '/save/save.db');
            t.oncomplete = () => { open.result.close(); done(true); };
            t.onerror = () => fail(t.error);
          };
        })""" % data)

    def open(self):
        self.page.navigate(self.url + "index.html?lang=Japanese")
        self.started()

    def reload(self):
        self.page.reload()
        self.started()

    def started(self):
        self.page.wait_for("window.Module && Module.mirumoaPage && Module.mirumoaPage.driverIsReady",
                           timeout=PATIENCE, what="the game to start")
        self.until("scene", "ok TitleScene")

    def until(self, question: str, answer: str):
        """Waits until the game answers QUESTION with ANSWER."""
        try:
            self.page.wait_for(answered(question, answer), timeout=PATIENCE)
        except BrowserError as error:
            raise AssertionError(f"{question!r} never answered {answer!r} (last "
                                 f"{self.page.look(question)!r}): {error}") from None

    def look(self, question: str) -> str:
        return self.page.look(question)

    def to_page(self, x: float, y: float):
        """A canvas point in CSS pixels of the page: the game letterboxes its portrait frame in
        the middle of the canvas."""
        box = self.page.evaluate("(() => { const r = document.getElementById('canvas')"
                                 ".getBoundingClientRect(); return [r.left, r.top, r.width, "
                                 "r.height]; })()")
        left, top, width, height = box
        scale = min(width / CANVAS[0], height / CANVAS[1])
        return (left + (width - CANVAS[0] * scale) / 2 + x * scale,
                top + (height - CANVAS[1] * scale) / 2 + y * scale)

    def centre(self, name: str):
        """Where a finger touches NAME, once it has stopped moving (popups slide in)."""
        before = None
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            answer = self.look(f"centre {name}")
            if answer.startswith("ok ") and answer == before:
                x, y = answer.split()[1:]
                return float(x), float(y)
            before = answer
            self.page.frames(3)
        raise AssertionError(f"{name} never came to rest on the screen: {answer}")

    def stroke(self, points, fingers=1):
        """Fingers put down at the first points, moved a frame apart and lifted: POINTS is a
        list of frames, each a list of canvas points, one a finger."""
        for index, frame in enumerate(points):
            kind = "touchStart" if index == 0 else "touchMove"
            self.page.touch(kind, [(i + 1, *self.to_page(*p)) for i, p in enumerate(frame)])
            self.page.frames(1)
        self.page.touch("touchEnd", [])
        self.page.frames(1)

    def tap(self, name: str, question: str, answer: str):
        """A finger's tap on NAME, until QUESTION answers ANSWER (an answer the tap's own frame
        gives: a popup opened, a value saved)."""
        x, y = self.centre(name)
        self.touch_until([[(x, y)]], answered(question, answer), f"tapping {name}: {question}")

    def tap_to(self, name: str, scene: str):
        """A finger's tap on NAME that fades to SCENE: the fade starts on the tap's own frame."""
        x, y = self.centre(name)
        self.touch_until([[(x, y)]], f"Promise.all([{answered('scene', f'ok {scene}')}, "
                         f"{answered('state isBlackOuting', 'ok true')}]).then((a) => a[0] || a[1])",
                         f"tapping {name} for {scene}")
        self.until("scene", f"ok {scene}")
        self.until("state isBlackOuting", "ok false")

    def flick(self, direction: str, screen: int):
        """A thumb's flick through the middle of the screen, 300 units over two frames (a flick
        is quick: the game takes none that lasts half a second, and a slow machine's frames
        each count up to a tenth), until the garden shows SCREEN."""
        sign = -1 if direction == "left" else 1
        start = 510 if direction == "left" else 210
        self.touch_until([[(start + sign * 150 * i, 640)] for i in range(3)],
                         answered("state screenNumber", f"ok {screen}"), f"a flick {direction}")

    def touch_until(self, points, done: str, what: str):
        """The stroke of POINTS, until the JavaScript DONE is true. A touch the game refuses (a
        popup that has just opened or closed ignores taps for a moment of real time, a screen
        fading ignores them all) is made again, but only once the game has run two seconds and
        sixty frames since the last one without answering: DONE holds from the touch's own frame,
        so a touch that was taken is never made twice."""
        for _ in range(5):
            self.stroke(points)
            since = time.monotonic()
            frames = 0
            while frames < 60 or time.monotonic() - since < 2:
                if self.page.evaluate(done):
                    return
                self.page.frames(6)
                frames += 6
                if time.monotonic() - since > PATIENCE:
                    break
        raise AssertionError(f"{what}: never taken")

    def kept(self):
        """Waits until the save of the frames drawn so far is in IndexedDB."""
        for _ in range(PATIENCE * 10):
            self.page.frames(2)
            if not self.page.evaluate("Module.mirumoaPage.saving"):
                return
        raise AssertionError("the save never reached IndexedDB")


class PlayerPageTests(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server(str(ROOT), ARGS.web)

    @classmethod
    def tearDownClass(cls):
        cls.server.close()

    def setUp(self):
        # A fresh profile each time: a new install, with nothing kept from another test.
        self.browser = Browser()
        self.addCleanup(self.browser.close)

    def player(self, save_commands=None, **layout) -> PlayerPage:
        page = PlayerPage(self.browser, self.server.url, **layout)
        if save_commands is not None:
            page.seed(native_save(save_commands))
        page.open()
        return page

    def into_garden(self, page: PlayerPage):
        page.tap_to("ButtonStart", "GameScene")

    def test_the_title_button_opens_the_garden_and_the_tutorial(self):
        # A new player, in a page wider than the game: the letterboxed frame takes the touch.
        page = self.player(width=900, height=700, scale=1)
        page.tap_to("ButtonStart", "GameScene")
        page.until("state tutorialStep", "ok 1")

    def test_a_flick_moves_between_the_garden_screens(self):
        page = self.player(["set-int TutorialEnd 1"])
        self.into_garden(page)
        page.until("state screenNumber", "ok 1")
        page.flick("left", 2)
        page.flick("right", 1)
        page.flick("left", 2)

    def test_two_fingers_pinch_the_picture_book(self):
        page = self.player(["set-int TutorialEnd 1"])
        self.into_garden(page)
        page.tap_to("ButtonMenu", "MenuScene")
        page.tap_to("ButtonDictionary", "DictionaryScene")

        def apart():
            (x1, y1), (x2, y2) = page.centre("BookPlant2"), page.centre("BookPlant3")
            return ((x2 - x1) ** 2 + (y2 - y1) ** 2) ** 0.5

        before = apart()
        # Two fingers 100 units apart about the book's middle spread to 160, a frame a step.
        steps = 18
        spread = [[(360 - d / 2, 640), (360 + d / 2, 640)]
                  for d in (100 + 60 * i / steps for i in range(steps + 1))]
        page.stroke(spread)
        # The grid grows with the fingers' spread (its gaps do not: 1.56 natively).
        self.assertAlmostEqual(apart() / before, 1.56, delta=0.08)
        # A pinch is no tap: no entry opened under the fingers.
        self.assertEqual(page.look("shown BookPicture"), "ok false")

    def test_a_reload_keeps_a_growth_under_way(self):
        page = self.player(["set-int TutorialEnd 1"])
        self.into_garden(page)
        page.flick("left", 2)
        page.tap("Grow1", "popup", "ok Popup_GrowStart")
        page.tap("ListSeed", "popup", "ok Popup_SelectSeed")
        page.tap("Seed1", "state useSeedNumber", "ok 1")
        page.tap("ButtonOk", "popup", "ok Popup_GrowStart")
        page.tap("ListAnimal", "popup", "ok Popup_SelectAnimal")
        page.tap("Animal1", "shown Animal1/Ring", "ok true")
        page.tap("ButtonOk", "popup", "ok Popup_GrowStart")
        page.tap("ButtonStart", "get GrowPlantNumber1", "ok int 1")
        started = page.look("get GrowStart1")
        page.kept()

        page.reload()
        self.assertEqual(page.look("get GrowStart1"), started)
        self.assertEqual(page.look("get GrowPlantNumber1"), "ok int 1")
        self.into_garden(page)
        page.flick("left", 2)
        page.until("shown PlantFukidashi1", "ok true")
        self.assertEqual(page.look("shown Harvest1"), "ok false")

    def test_a_reload_keeps_a_purchase(self):
        page = self.player(["set-int TutorialEnd 1", "set-int DefaultValue 1",
                            "set-int Coin 640"])
        self.into_garden(page)
        page.tap_to("ShopBack", "ShopScene")
        page.tap("ShopList2", "popup", "ok Popup_BuyItem")
        # Reloaded under the purchase's notice, before the player has closed it.
        page.tap("BuyItem", "popup", "ok Popup_BuyItemAfter")
        page.kept()

        page.reload()
        self.assertEqual(page.look("get Coin"), "ok int 620")
        self.assertEqual(page.look("get OpenItem2"), "ok int 1")

    def test_a_second_tab_on_the_same_save_is_refused(self):
        first = self.player()
        second = PlayerPage(self.browser, self.server.url)
        second.page.navigate(self.server.url + "index.html?lang=Japanese")
        second.page.wait_for("!document.getElementById('problem').hidden", timeout=PATIENCE,
                             what="the second tab's message")
        message = second.page.evaluate("document.getElementById('problem').textContent")
        self.assertIn("ほかのタブですでに開いています", message)
        self.assertIn("already open in another tab", message)
        # The second tab never loads the game, so it cannot write the save.
        self.assertFalse(second.page.evaluate("!!document.querySelector('script[src=\"mirumoa.js\"]')"))
        self.assertEqual(first.look("scene"), "ok TitleScene")

    def test_the_title_and_the_garden_are_drawn_as_natively(self):
        commands = ["clock 2026-12-24T21:00:00+09:00", "set-int TutorialEnd 1", "frames 3",
                    "screenshot", "tap ButtonStart", "wait 1", "screenshot"]
        native = native_screenshots(commands)
        page = self.browser.new_page(self.server.url + "index.html?drive&lang=Japanese")
        page.wait_for("typeof window.mirumoa === 'object'", what="the page's driver")
        web = []
        for command in commands:
            if command == "screenshot":
                command = "screenshot /tmp/work/shot.png"
            answer = page.evaluate(f"window.mirumoa.drive({json.dumps(command)})")
            self.assertTrue(answer.startswith("ok"), f"{command}: {answer}")
            if answer.startswith("ok data:image/png;base64,"):
                png = base64.b64decode(answer.split(",", 1)[1])
                web.append(Image.open(io.BytesIO(png)).convert("RGB"))
        # The same picture, told apart from what the browser's own encodings do to it: each 4 by
        # 4 block of pixels averaged, every channel within 24 levels of 255. Measured here, the
        # title differs by at most 2 levels pixel by pixel, the garden by 13 in its blocks (its
        # pictures travel at their size on the canvas, as lossy WebP; the desktop's are twice
        # that); the same garden a pixel to the side differs by 58, and a text drawn in another
        # face, larger, or not at all by 188 and more.
        for name, want, got in zip(["title", "garden"], native, web):
            with self.subTest(name):
                self.assertEqual(want.size, got.size)
                pixels = ImageChops.difference(want, got)
                share = sum(pixels.convert("L").histogram()[1:]) / (want.size[0] * want.size[1])
                blocks = (want.size[0] // 4, want.size[1] // 4)
                worst = max(high for _, high in ImageChops.difference(
                    want.resize(blocks, Image.BOX), got.resize(blocks, Image.BOX)).getextrema())
                if ARGS.work:
                    folder = pathlib.Path(ARGS.work)
                    folder.mkdir(parents=True, exist_ok=True)
                    want.save(folder / f"{name}-native.png")
                    got.save(folder / f"{name}-web.png")
                print(f"\n  {name}: {share:.2%} of the pixels differ, by at most "
                      f"{max(high for _, high in pixels.getextrema())}; its 4 x 4 blocks by at "
                      f"most {worst} of 255", file=sys.stderr)
                self.assertLessEqual(worst, 24)


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--web", default="build-web")
    parser.add_argument("--native", default="build/mirumoa")
    parser.add_argument("--work", default=None, help="keeps the compared pictures there")
    parser.add_argument("-k", dest="names", action="append", default=[])
    args = parser.parse_args()
    ARGS.web, ARGS.native, ARGS.work = args.web, str(pathlib.Path(args.native).resolve()), args.work
    loader = unittest.TestLoader()
    if args.names:
        loader.testNamePatterns = [f"*{n}*" for n in args.names]
    suite = loader.loadTestsFromTestCase(PlayerPageTests)
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
