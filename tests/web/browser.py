"""A headless Chromium driven over its DevTools protocol, for the browser build's tests.

Debian's chromium, a fresh profile in a temporary folder each time, and one WebSocket per page
(python3-websocket): no browser is downloaded and no npm package is needed.
"""
import base64
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.parse
import urllib.request

import websocket  # python3-websocket

CHROMIUM = os.environ.get("MIRUMOA_CHROMIUM", "/usr/bin/chromium")


class BrowserError(Exception):
    pass


# What Chromium answers a question asked of a document that is going away.
LEAVING = ("Inspected target navigated or closed", "Cannot find context",
           "Execution context was destroyed")


class Page:
    """One tab: commands in, their results out; the page's console is kept for failures."""

    def __init__(self, ws_url: str):
        self._ws = websocket.create_connection(ws_url, timeout=300, suppress_origin=True)
        self._next = 0
        self._lock = threading.Lock()
        self.console = []
        self.send("Runtime.enable")
        self.send("Page.enable")

    def send(self, method: str, **params):
        with self._lock:
            self._next += 1
            ident = self._next
            self._ws.send(json.dumps({"id": ident, "method": method, "params": params}))
            while True:
                message = json.loads(self._ws.recv())
                if message.get("id") == ident:
                    if "error" in message:
                        raise BrowserError(f"{method}: {message['error'].get('message')}")
                    return message.get("result", {})
                self._event(message)

    def _event(self, message):
        method = message.get("method")
        if method == "Runtime.consoleAPICalled":
            args = message["params"].get("args", [])
            self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
        elif method == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            self.console.append("exception: " + details.get("exception", {}).get(
                "description", details.get("text", "")))

    def evaluate(self, expression: str, timeout: float = 120):
        """The value of a JavaScript expression, awaited when it is a promise."""
        result = self.send("Runtime.evaluate", expression=expression, awaitPromise=True,
                           returnByValue=True, timeout=int(timeout * 1000))
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise BrowserError(details.get("exception", {}).get("description",
                                                                 details.get("text", "")))
        return result["result"].get("value")

    def wait_for(self, expression: str, timeout: float = 120, what: str = ""):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                if self.evaluate(expression):
                    return
            except BrowserError as error:
                # A page that is being replaced (a navigation, a reload) has no document to ask.
                if not any(m in str(error) for m in LEAVING):
                    raise
            time.sleep(0.05)
        raise BrowserError(f"timed out waiting for {what or expression}; console:\n" +
                           "\n".join(self.console[-30:]))

    def navigate(self, url: str):
        """Opens URL in this tab and returns once its document has loaded."""
        self.replace(lambda: self.send("Page.navigate", url=url))

    def reload(self):
        self.replace(lambda: self.send("Page.reload", ignoreCache=False))

    def replace(self, go):
        # The document that was there answers until the new one has replaced it.
        self.evaluate("window.mirumoaLeft = true")
        go()
        self.wait_for("!window.mirumoaLeft && document.readyState === 'complete'",
                      what="the new document")

    def frames(self, count: int = 1):
        """Returns once the page has drawn COUNT more animation frames (the game's frames)."""
        self.evaluate(f"new Promise((done) => {{ let n = {count}; const next = () => "
                      "--n <= 0 ? done(true) : requestAnimationFrame(next); "
                      "requestAnimationFrame(next); })")

    def look(self, question: str) -> str:
        """The game's answer to one of the driver's questions (window.mirumoa.look)."""
        return self.evaluate(f"window.mirumoa.look({json.dumps(question)})")

    def touch(self, kind: str, points):
        """touchStart, touchMove or touchEnd with the fingers on the page after it, as
        [(id, x, y)] in CSS pixels: the browser's own touch events, as a phone sends them."""
        self.send("Input.dispatchTouchEvent", type=kind,
                  touchPoints=[{"id": i, "x": x, "y": y, "radiusX": 5, "radiusY": 5, "force": 1}
                               for i, x, y in points])

    def as_phone(self, width: int, height: int, scale: float):
        """The page laid out as on a phone: its size in CSS pixels, SCALE device pixels to one,
        touch events with several fingers."""
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=scale, mobile=True)
        self.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def screenshot(self) -> bytes:
        return base64.b64decode(self.send("Page.captureScreenshot", format="png")["data"])

    def close(self):
        try:
            self._ws.close()
        except OSError:
            pass


class Browser:
    def __init__(self, width: int = 720, height: int = 1280):
        self._profile = tempfile.mkdtemp(prefix="mirumoa-chromium-")
        self._process = subprocess.Popen(
            [CHROMIUM, "--headless=new", "--no-sandbox", "--disable-gpu", "--use-gl=angle",
             "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-first-run",
             "--no-default-browser-check", "--disable-extensions", "--mute-audio",
             "--autoplay-policy=no-user-gesture-required", f"--window-size={width},{height}",
             f"--user-data-dir={self._profile}", "--remote-debugging-port=0", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self._port = None
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            line = self._process.stderr.readline()
            if not line:
                break
            match = re.search(r"DevTools listening on ws://[^:]+:(\d+)/", line)
            if match:
                self._port = int(match.group(1))
                break
        if not self._port:
            self.close()
            raise BrowserError("chromium did not start")
        # Keep reading its output so that it never blocks on a full pipe.
        threading.Thread(target=self._drain, daemon=True).start()

    def _drain(self):
        for _ in self._process.stderr:
            pass

    def _json(self, path: str, method: str = "GET"):
        request = urllib.request.Request(f"http://127.0.0.1:{self._port}{path}", method=method)
        with urllib.request.urlopen(request, timeout=30) as response:
            return json.loads(response.read())

    def new_page(self, url: str = "about:blank") -> Page:
        target = self._json("/json/new?" + urllib.parse.quote(url, safe=""), method="PUT")
        return Page(target["webSocketDebuggerUrl"])

    def close(self):
        if self._process.poll() is None:
            self._process.terminate()
            try:
                self._process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self._process.kill()
        shutil.rmtree(self._profile, ignore_errors=True)


class Server:
    """scripts/web/serve.py on a free port, for as long as the tests run."""

    def __init__(self, root: str, web_build: str):
        env = dict(os.environ, MIRUMOA_SERVE_QUIET="1")
        self._process = subprocess.Popen(
            ["python3", os.path.join(root, "scripts", "web", "serve.py"), web_build, "0"],
            stdout=subprocess.PIPE, text=True, env=env)
        line = self._process.stdout.readline()
        match = re.search(r"http://localhost:(\d+)/", line)
        if not match:
            self.close()
            raise BrowserError("the server did not start: " + line)
        self.url = f"http://localhost:{match.group(1)}/"

    def close(self):
        self._process.terminate()
        self._process.wait(timeout=10)
