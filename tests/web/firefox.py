"""Debian's Firefox ESR driven through its own WebDriver BiDi agent (no
geckodriver is packaged): the browser started headless with
--remote-debugging-port, one WebSocket (python3-websocket) to its /session
endpoint, and the few BiDi commands the page's tests need: navigate, evaluate
a script, a finger's or a mouse's actions, and the page's error log.

  with FirefoxPage() as page:
      page.open_game(site)              # harness.Site
      page.evaluate("() => Module.calledRun")
"""
import json
import os
import re
import subprocess
import tempfile
import threading
import time

import websocket

FIREFOX = os.environ.get("QUILLMARSH_FIREFOX", "/usr/bin/firefox-esr")

# A quiet profile: no first-run pages, no updates, no telemetry, no network of
# its own. A page's sound still waits for a gesture (the default policy).
PREFS = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.disabledForTesting": True,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "extensions.update.enabled": False,
    "dom.disable_beforeunload": True,
}


class BidiError(Exception):
    pass


class FirefoxPage:
    """One fresh Firefox (a profile of its own) showing one page. `prefs` add to
    the quiet profile's."""

    def __init__(self, width=1724, height=1024, prefs=None):
        self._profile = tempfile.TemporaryDirectory(prefix="quillmarsh-firefox-")
        with open(os.path.join(self._profile.name, "user.js"), "w", encoding="utf-8") as f:
            for name, value in {**PREFS, **(prefs or {})}.items():
                f.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        env = dict(os.environ, MOZ_HEADLESS_WIDTH=str(width), MOZ_HEADLESS_HEIGHT=str(height))
        self._process = subprocess.Popen(
            [FIREFOX, "--headless", "--no-remote", "--profile", self._profile.name, "--remote-debugging-port", "0",
             "about:blank"], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env, text=True)
        address = self._agent_address()
        self._socket = websocket.create_connection(address + "/session", suppress_origin=True, timeout=600)
        self._next_id = 0
        self._events = []
        self.command("session.new", capabilities={})
        self.command("session.subscribe", events=["log.entryAdded"])
        self.context = self.command("browsingContext.getTree")["contexts"][0]["context"]

    def _agent_address(self):
        # Firefox names its agent's port on standard error; the rest of that
        # stream is read on by a thread so the browser never blocks on it.
        deadline = time.monotonic() + 60
        for line in self._process.stderr:
            found = re.search(r"WebDriver BiDi listening on (ws://\S+)", line)
            if found:
                threading.Thread(target=lambda: [None for _ in self._process.stderr], daemon=True).start()
                return found.group(1)
            if time.monotonic() > deadline:
                break
        raise BidiError("Firefox did not start its WebDriver BiDi agent")

    def close(self):
        try:
            self.command("browser.close")
        except Exception:  # the browser may already be going
            pass
        try:
            self._socket.close()
            self._process.wait(timeout=30)
        except Exception:
            self._process.kill()
            self._process.wait()
        self._process.stderr.close()
        self._profile.cleanup()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def command(self, method, **params):
        self._next_id += 1
        ident = self._next_id
        self._socket.send(json.dumps({"id": ident, "method": method, "params": params}))
        while True:
            message = json.loads(self._socket.recv())
            if message.get("type") == "event":
                self._events.append(message)
            elif message.get("id") == ident:
                if message.get("type") == "error":
                    raise BidiError(f"{method}: {message.get('error')}: {message.get('message')}")
                return message["result"]

    def errors(self):
        """Uncaught exceptions and console.error lines of the page so far."""
        return [e["params"].get("text") for e in self._events
                if e.get("method") == "log.entryAdded" and e["params"].get("level") == "error"]

    def evaluate(self, function, arg=None):
        """Calls the JavaScript `function` with `arg` (JSON) in the page; answers
        its value through JSON, awaited if it is a promise."""
        source = f"(async () => JSON.stringify(await ({function})({json.dumps(arg)})))()"
        result = self.command("script.evaluate", expression=source, target={"context": self.context},
                              awaitPromise=True, resultOwnership="none")
        if result.get("type") == "exception":
            raise BidiError(result["exceptionDetails"].get("text"))
        value = result["result"]
        return json.loads(value["value"]) if value.get("type") == "string" else None

    def wait_for(self, function, arg=None, timeout=30):
        deadline = time.monotonic() + timeout
        while True:
            try:
                value = self.evaluate(function, arg)
            except BidiError:  # a navigation replaced the document under the call
                value = None
            if value:
                return value
            if time.monotonic() > deadline:
                raise TimeoutError(f"timed out after {timeout} s waiting for {function}")
            time.sleep(0.05)

    def open_game(self, site, query=""):
        self.command("browsingContext.navigate", context=self.context, url=site.url + "index.html" + query,
                     wait="complete")
        self.wait_for("() => window.Module && Module.calledRun === true", timeout=120)

    def reload(self):
        self.command("browsingContext.reload", context=self.context, wait="complete")
        self.wait_for("() => window.Module && Module.calledRun === true", timeout=120)

    def drive(self, line):
        return json.loads(self.evaluate("(l) => Module.driver(l)", line))

    def pointer(self, kind, x, y):
        """A whole press and release at CSS pixel (x, y) by a `kind` pointer:
        "touch" (a finger) or "mouse"."""
        self.command("input.performActions", context=self.context, actions=[{
            "type": "pointer", "id": kind, "parameters": {"pointerType": kind},
            "actions": [{"type": "pointerMove", "x": int(x), "y": int(y)},
                        {"type": "pointerDown", "button": 0}, {"type": "pause", "duration": 50},
                        {"type": "pointerUp", "button": 0}]}])
        self.command("input.releaseActions", context=self.context)
