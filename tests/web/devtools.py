"""A small client of Chromium's DevTools protocol: starts a headless Chromium, opens pages as a
phone (viewport, device scale, touch) and drives them with real touch events."""

import base64
import json
import os
import shutil
import subprocess
import tempfile
import time

import websocket


class DevToolsError(RuntimeError):
    pass


def chromium_flags(profile):
    flags = [
        "--headless=new",
        "--remote-debugging-port=0",
        "--user-data-dir=" + profile,
        "--no-first-run",
        "--no-default-browser-check",
        "--disable-extensions",
        # WebGL in a headless browser: Chromium's software GL (no GPU on these machines).
        "--use-angle=swiftshader",
        "--enable-unsafe-swiftshader",
        "about:blank",
    ]
    if os.geteuid() == 0:
        flags.insert(0, "--no-sandbox")  # Chromium's sandbox refuses to run as root
    return flags


class Browser:
    """One headless Chromium with a profile of its own (its IndexedDB outlives reloads and tabs)."""

    def __init__(self, binary="chromium", start_timeout=60):
        self.profile = tempfile.mkdtemp(prefix="quiltopia-chromium-")
        self.process = subprocess.Popen(
            [binary] + chromium_flags(self.profile), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE
        )
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + start_timeout
        # Chromium writes the file once it listens; nothing to wait on but the file itself.
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if self.process.poll() is not None:
                raise DevToolsError("chromium exited: " + self.process.stderr.read().decode(errors="replace")[-2000:])
            if time.monotonic() > deadline:
                raise DevToolsError("chromium did not open its DevTools port")
            time.sleep(0.05)
        port, path = open(port_file).read().split()[:2]
        self.connection = Connection("ws://127.0.0.1:%s%s" % (port, path))

    def open_phone_page(self, url, width=390, height=844, scale=3):
        target = self.connection.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.connection.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        page = Page(self.connection, target, session)
        page.call("Page.enable")
        page.call("Runtime.enable")
        page.call(
            "Emulation.setDeviceMetricsOverride",
            {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": True},
        )
        page.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        page.navigate(url)
        return page

    def close(self):
        try:
            self.connection.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)


class Connection:
    def __init__(self, url):
        self.socket = websocket.create_connection(url, timeout=120, suppress_origin=True)
        self.next_id = 0
        self.events = []

    def call(self, method, params=None, session=None):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        self.socket.send(json.dumps(message))
        while True:
            reply = json.loads(self.socket.recv())
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise DevToolsError("%s: %s" % (method, reply["error"]))
                return reply.get("result", {})
            self.events.append(reply)

    def wait_event(self, method, session, timeout=120):
        deadline = time.monotonic() + timeout
        while True:
            for i, event in enumerate(self.events):
                if event.get("method") == method and event.get("sessionId") == session:
                    return self.events.pop(i)
            if time.monotonic() > deadline:
                raise DevToolsError("no %s within %s s" % (method, timeout))
            self.socket.settimeout(max(0.1, deadline - time.monotonic()))
            self.events.append(json.loads(self.socket.recv()))

    def close(self):
        self.socket.close()


class Page:
    def __init__(self, connection, target, session):
        self.connection = connection
        self.target = target
        self.session = session

    def call(self, method, params=None):
        return self.connection.call(method, params, self.session)

    def navigate(self, url):
        self.connection.events.clear()
        self.call("Page.navigate", {"url": url})
        self.connection.wait_event("Page.loadEventFired", self.session)

    def reload(self):
        self.connection.events.clear()
        self.call("Page.reload", {"ignoreCache": False})
        self.connection.wait_event("Page.loadEventFired", self.session)

    def close(self):
        self.connection.call("Target.closeTarget", {"targetId": self.target})

    def console(self):
        """What the page logged (and its uncaught errors) among the events read so far."""
        lines = []
        for event in self.connection.events:
            if event.get("sessionId") != self.session:
                continue
            params = event.get("params", {})
            if event.get("method") == "Runtime.consoleAPICalled":
                lines.append(" ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", [])))
            elif event.get("method") == "Runtime.exceptionThrown":
                details = params.get("exceptionDetails", {})
                lines.append("uncaught: " + str(details.get("exception", {}).get("description") or details.get("text")))
        return "\n".join(lines)

    def evaluate(self, expression, timeout_ms=120000):
        result = self.call(
            "Runtime.evaluate",
            {"expression": expression, "returnByValue": True, "awaitPromise": True, "timeout": timeout_ms},
        )
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            raise DevToolsError("page script failed: %s" % text)
        return result["result"].get("value")

    def wait_for(self, condition, timeout_s=90, what=None):
        """Waits, frame by frame (requestAnimationFrame), until the expression is true."""
        script = """new Promise((resolve, reject) => {
            const deadline = performance.now() + %d;
            const check = () => {
                let ok = false;
                try { ok = !!(%s); } catch (e) { ok = false; }
                if (ok) resolve(true);
                else if (performance.now() > deadline) resolve(false);
                else requestAnimationFrame(check);
            };
            check();
        })""" % (timeout_s * 1000, condition)
        if not self.evaluate(script, timeout_ms=(timeout_s + 30) * 1000):
            raise DevToolsError("timed out waiting for %s; the page said:\n%s" % (what or condition, self.console()))

    def frames(self, count=1):
        """Returns after `count` display frames of the page."""
        self.evaluate(
            "new Promise(r => { let n = %d; const f = () => (--n <= 0 ? r(true) : requestAnimationFrame(f)); "
            "requestAnimationFrame(f); })" % count
        )

    def touch(self, kind, x=None, y=None):
        points = [] if kind == "touchEnd" else [{"x": x, "y": y, "id": 0, "radiusX": 4, "radiusY": 4}]
        self.call("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))
