# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The two browsers the page is tried in, each driven through its own remote protocol as a user
# would drive it: Chromium through the DevTools protocol, Firefox through WebDriver BiDi. Both
# give the same small interface: open a page, press keys, click, collect what the page writes to
# its console (and any error), take screenshots.
import asyncio
import base64
import json
import os
import signal
import subprocess
import time
import urllib.request

import websockets

# Key names as the page's keyboard events give them, with what each protocol needs to send them.
KEYS = {
    "Enter": {"code": "Enter", "vk": 13, "text": "\r", "webdriver": "\ue007"},
    "Backspace": {"code": "Backspace", "vk": 8, "text": "", "webdriver": "\ue003"},
    "Escape": {"code": "Escape", "vk": 27, "text": "", "webdriver": "\ue00c"},
    "F1": {"code": "F1", "vk": 112, "text": "", "webdriver": "\ue031"},
    "l": {"code": "KeyL", "vk": 76, "text": "l", "webdriver": "l"},
    "0": {"code": "Digit0", "vk": 48, "text": "0", "webdriver": "0"},
    "End": {"code": "End", "vk": 35, "text": "", "webdriver": "\ue010"},
}
VIEWPORT = {"width": 1280, "height": 900}


class ConsoleLine:
    def __init__(self, level, text, when):
        self.level, self.text, self.when = level, text, when


class Browser:
    """What both drivers share: the console lines in arrival order, and the errors among them."""

    name = ""

    def __init__(self, profile):
        self.profile = profile
        self.downloads = os.path.join(profile, "downloads")
        os.makedirs(self.downloads, exist_ok=True)
        self.process = None
        self.socket = None
        self.lines = []
        self._next_id = 0
        self._replies = {}
        self._reader = None

    @property
    def errors(self):
        return [line.text for line in self.lines if line.level == "error"]

    async def screenshot(self, path):
        with open(path, "wb") as file:
            file.write(await self.picture())

    def forget_downloads(self):
        for name in os.listdir(self.downloads):
            os.remove(os.path.join(self.downloads, name))

    async def downloaded(self, suffix, timeout=30):
        """The path of the first finished download whose name ends with suffix (since
        forget_downloads)."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            names = os.listdir(self.downloads)
            for name in sorted(names):
                path = os.path.join(self.downloads, name)
                # Firefox writes into a .part file beside the named one until it is done.
                if (name.endswith(suffix) and name + ".part" not in names
                        and os.path.getsize(path) > 0):
                    return path
            await asyncio.sleep(0.1)
        raise RuntimeError(f"{self.name}: no {suffix} file was downloaded in {timeout} s")

    def logged(self):
        """What the program wrote to its standard output, a console line each."""
        return [line.text for line in self.lines if line.level == "log"]

    async def _send(self, method, params=None, **extra):
        self._next_id += 1
        reply = asyncio.get_running_loop().create_future()
        self._replies[self._next_id] = reply
        await self.socket.send(json.dumps({"id": self._next_id, "method": method,
                                           "params": params or {}, **extra}))
        message = await asyncio.wait_for(reply, 60)
        if "error" in message:
            raise RuntimeError(f"{self.name}: {method} failed: {message['error']} "
                               f"{message.get('message', '')}")
        return message.get("result", {})

    async def _read(self):
        async for raw in self.socket:
            message = json.loads(raw)
            if "id" in message and message["id"] in self._replies:
                self._replies.pop(message["id"]).set_result(message)
            else:
                self._event(message.get("method"), message.get("params", {}))

    def _event(self, method, params):
        raise NotImplementedError

    def _start_reading(self):
        self._reader = asyncio.get_running_loop().create_task(self._read())

    async def close(self):
        if self._reader:
            self._reader.cancel()
        if self.socket:
            await self.socket.close()
        if self.process:
            # The browser's helpers (and Firefox's X server) are in its process group.
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)


def _wait_for_file(path, timeout=30):
    deadline = time.monotonic() + timeout
    while not (os.path.exists(path) and os.path.getsize(path) > 0):
        if time.monotonic() > deadline:
            raise RuntimeError(f"{path} did not appear")
        time.sleep(0.1)


class Chromium(Browser):
    name = "Chromium"

    async def start(self):
        # WebGL without a GPU is drawn by SwiftShader, which Chromium allows only when asked.
        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--remote-debugging-port=0",
             f"--user-data-dir={self.profile}", "--enable-unsafe-swiftshader",
             "--no-first-run", "--no-default-browser-check",
             f"--window-size={VIEWPORT['width']},{VIEWPORT['height']}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        active = os.path.join(self.profile, "DevToolsActivePort")
        _wait_for_file(active)
        port = open(active).read().split()[0]
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as reply:
            page = next(t for t in json.load(reply) if t["type"] == "page")
        self.socket = await websockets.connect(page["webSocketDebuggerUrl"], max_size=None)
        self._start_reading()
        for domain in ("Runtime", "Page", "Log"):
            await self._send(domain + ".enable")
        await self.set_viewport(VIEWPORT)
        # Czech, as the desktop the page is compared with: headless, the browser's language
        # is English whatever --lang says.
        version = await self._send("Browser.getVersion")
        await self._send("Emulation.setUserAgentOverride",
                         {"userAgent": version["userAgent"], "acceptLanguage": "cs-CZ,cs"})
        await self._send("Browser.setDownloadBehavior",
                         {"behavior": "allow", "downloadPath": self.downloads})

    def _event(self, method, params):
        now = time.monotonic()
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(arg.get("value", arg.get("description", "")))
                            for arg in params.get("args", []))
            level = "error" if params.get("type") in ("error", "assert") else params.get("type")
            self.lines.append(ConsoleLine(level, text, now))
        elif method == "Runtime.exceptionThrown":
            details = params.get("exceptionDetails", {})
            text = details.get("exception", {}).get("description") or details.get("text", "")
            self.lines.append(ConsoleLine("error", text, now))
        elif method == "Log.entryAdded" and params["entry"].get("level") == "error":
            self.lines.append(ConsoleLine("error", params["entry"].get("text", ""), now))

    async def open(self, url):
        await self._send("Page.navigate", {"url": url})

    async def evaluate(self, expression):
        """The value of `expression`, once it is there when it is a promise."""
        reply = await self._send("Runtime.evaluate", {"expression": expression,
                                                      "returnByValue": True,
                                                      "awaitPromise": True})
        return reply["result"].get("value")

    async def accessibility_nodes(self):
        """The page's accessibility tree, as a screen reader gets it."""
        return (await self._send("Accessibility.getFullAXTree"))["nodes"]

    async def emulate(self, screen):
        """A device's screen: `screen` gives its width and height in the page's pixels, its
        pixel ratio, and whether it is a touch screen, on which the browser is a phone's or a
        tablet's (the page laid out at the device's width, touch events, no mouse)."""
        touch = screen.get("touch", False)
        await self._send("Emulation.setDeviceMetricsOverride",
                         {"width": screen["width"], "height": screen["height"],
                          "deviceScaleFactor": screen["ratio"], "mobile": touch})
        await self._send("Emulation.setTouchEmulationEnabled",
                         {"enabled": touch, "maxTouchPoints": 5 if touch else 1})

    async def tap(self, x, y):
        await self._send("Input.dispatchTouchEvent",
                         {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        await self._send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    async def touch_drag(self, start, end, steps=10):
        """A finger put down at `start`, moved to `end` and lifted."""
        await self._send("Input.dispatchTouchEvent",
                         {"type": "touchStart", "touchPoints": [{"x": start[0], "y": start[1]}]})
        for step in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * step / steps
            y = start[1] + (end[1] - start[1]) * step / steps
            await self._send("Input.dispatchTouchEvent",
                             {"type": "touchMove", "touchPoints": [{"x": x, "y": y}]})
        await self._send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    async def spread(self, x, y, distance, steps=10):
        """Two fingers put down side by side at x, y, moved `distance` apart and lifted."""
        apart = lambda gap: [{"x": x - gap / 2, "y": y, "id": 0}, {"x": x + gap / 2, "y": y, "id": 1}]
        await self._send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": apart(40)})
        for step in range(1, steps + 1):
            await self._send("Input.dispatchTouchEvent",
                             {"type": "touchMove", "touchPoints": apart(40 + distance * step / steps)})
        await self._send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    async def go_offline(self):
        await self._send("Network.enable")
        await self._send("Network.emulateNetworkConditions",
                         {"offline": True, "latency": 0, "downloadThroughput": -1,
                          "uploadThroughput": -1})

    async def installability_errors(self):
        """Why the browser would not offer to install the page as an app; none when it would."""
        return (await self._send("Page.getInstallabilityErrors"))["installabilityErrors"]

    async def set_pixel_ratio(self, ratio):
        """As on a high-density screen, or at the browser's zoom."""
        await self.set_viewport(VIEWPORT, ratio)

    async def set_viewport(self, size, ratio=1):
        await self._send("Emulation.setDeviceMetricsOverride",
                         {**size, "deviceScaleFactor": ratio, "mobile": False})

    async def press(self, key):
        codes = KEYS[key]
        common = {"key": key, "code": codes["code"], "windowsVirtualKeyCode": codes["vk"],
                  "nativeVirtualKeyCode": codes["vk"]}
        down = {**common, "type": "keyDown" if codes["text"] else "rawKeyDown"}
        if codes["text"]:
            down["text"] = codes["text"]
        await self._send("Input.dispatchKeyEvent", down)
        await self._send("Input.dispatchKeyEvent", {**common, "type": "keyUp"})

    async def click(self, x, y):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            await self._send("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y,
                                                          "button": "left", "clickCount": 1})

    async def picture(self):
        shot = await self._send("Page.captureScreenshot", {"format": "png"})
        return base64.b64decode(shot["data"])


class Firefox(Browser):
    name = "Firefox"

    async def start(self):
        port = free_port()
        os.makedirs(self.profile, exist_ok=True)
        # Headless Firefox has no WebGL without a GPU: it runs on a virtual X display instead,
        # where Mesa's software renderer draws WebGL. Its language is Czech, as the desktop's.
        with open(os.path.join(self.profile, "user.js"), "w") as prefs:
            prefs.write('user_pref("webgl.force-enabled", true);\n'
                        'user_pref("webgl.disable-fail-if-major-performance-caveat", true);\n'
                        'user_pref("intl.accept_languages", "cs-CZ, cs");\n'
                        'user_pref("browser.download.folderList", 2);\n'
                        f'user_pref("browser.download.dir", "{self.downloads}");\n'
                        'user_pref("browser.download.useDownloadDir", true);\n'
                        'user_pref("browser.download.always_ask_before_handling_new_types", '
                        'false);\n')
        self.process = subprocess.Popen(
            ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24",
             "firefox-esr", "--no-remote", "--profile", self.profile,
             "--remote-debugging-port", str(port), "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        deadline = time.monotonic() + 60
        while True:
            try:
                self.socket = await websockets.connect(f"ws://127.0.0.1:{port}/session",
                                                       max_size=None)
                break
            except OSError:
                if time.monotonic() > deadline:
                    raise
                await asyncio.sleep(0.2)
        self._start_reading()
        await self._send("session.new", {"capabilities": {}})
        await self._send("session.subscribe", {"events": ["log.entryAdded"]})
        tree = await self._send("browsingContext.getTree", {})
        self.context = tree["contexts"][0]["context"]
        await self.set_viewport(VIEWPORT)

    def _event(self, method, params):
        if method != "log.entryAdded":
            return
        level = params.get("level")
        text = params.get("text") or ""
        if params.get("type") == "console" and params.get("method") == "log":
            level = "log"
        self.lines.append(ConsoleLine("error" if level == "error" else level, text,
                                      time.monotonic()))

    async def set_viewport(self, size):
        await self._send("browsingContext.setViewport",
                         {"context": self.context, "viewport": size})

    async def open(self, url):
        await self._send("browsingContext.navigate",
                         {"context": self.context, "url": url, "wait": "none"})

    async def evaluate(self, expression):
        reply = await self._send("script.evaluate", {"expression": expression,
                                                     "target": {"context": self.context},
                                                     "awaitPromise": True})
        return _plain(reply["result"])

    async def press(self, key):
        value = KEYS[key]["webdriver"]
        await self._send("input.performActions", {
            "context": self.context,
            "actions": [{"type": "key", "id": "keyboard",
                         "actions": [{"type": "keyDown", "value": value},
                                     {"type": "keyUp", "value": value}]}]})

    async def click(self, x, y):
        await self._send("input.performActions", {
            "context": self.context,
            "actions": [{"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                         "actions": [{"type": "pointerMove", "x": x, "y": y},
                                     {"type": "pointerDown", "button": 0},
                                     {"type": "pointerUp", "button": 0}]}]})

    async def picture(self):
        shot = await self._send("browsingContext.captureScreenshot", {"context": self.context})
        return base64.b64decode(shot["data"])


def _plain(remote):
    """A value WebDriver BiDi sends back from the page, as Python's."""
    kind, value = remote.get("type"), remote.get("value")
    if kind == "array":
        return [_plain(item) for item in value]
    if kind == "object":
        return {key: _plain(item) for key, item in value}
    return value


def free_port():
    import socket
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]
