"""What the browser tests and the page-load bench share: a local server for the
built page, Debian's chromium (never a downloaded browser) driven by Debian's
chromedriver through Selenium, the page's driver, the scenario format of
tests/scenarios, and a pixel comparison."""
import base64
import hashlib
import http.server
import io
import json
import os
import re
import subprocess
import threading
import time

from PIL import Image, ImageChops, ImageStat
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

from scenario_format import mismatches, parse_scenario

CHROMIUM = os.environ.get("QUILLMARSH_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("QUILLMARSH_CHROMEDRIVER", "/usr/bin/chromedriver")

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# The page's service worker has cached the site: one cache of this build,
# holding at least the page, its script, wasm, data, manifest and icons.
CACHE_FILLED = """() => caches.keys().then((names) => names.length === 1 &&
  caches.open(names[0]).then((c) => c.keys()).then((k) => k.length >= 9))"""

# The content size: a viewport of it holds the canvas at one pixel per pixel.
VIEWPORT = (1724, 1024)

CONTENT_TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
}


class Site:
    """Serves `site_dir` on a free local port, plus /maker-page.html standing in
    for the maker's web page, as a static host does: each file with an ETag of
    its contents and `no-cache` (a browser may keep it but asks each time), and
    304 without a body when the browser's copy is current. `served()` answers
    the body bytes sent since the last call, `requests()` the requests as
    (path, status, body bytes). `stop()` takes the server down and `start()`
    brings it back on the same port, so the page keeps its origin (its service
    worker and its IndexedDB)."""

    def __init__(self, site_dir):
        self._root = os.path.realpath(site_dir)
        self._bytes = 0
        self._requests = []
        self._lock = threading.Lock()
        self._port = 0
        self._server = None
        self.start()
        self.url = f"http://127.0.0.1:{self._port}/"

    def _handler(self):
        root, site = self._root, self

        class Handler(http.server.BaseHTTPRequestHandler):
            # Browsers keep HTTP/1.0 answers out of their cache; one request a
            # connection, so that stop() leaves nothing open that still answers.
            protocol_version = "HTTP/1.1"

            def do_GET(self):
                self.close_connection = True
                name = self.path.split("?", 1)[0].split("#", 1)[0]
                if name == "/maker-page.html":
                    self._answer(name, b"<!doctype html><title>The maker</title>", CONTENT_TYPES[".html"])
                    return
                file = os.path.realpath(os.path.join(root, (name.lstrip("/") or "index.html")))
                if not file.startswith(root + os.sep) or not os.path.isfile(file):
                    site._note(name, 404, 0)
                    self.send_error(404)
                    return
                with open(file, "rb") as f:
                    body = f.read()
                self._answer(name, body, CONTENT_TYPES.get(os.path.splitext(file)[1], "application/octet-stream"))

            def _answer(self, name, body, content_type):
                tag = '"' + hashlib.sha256(body).hexdigest()[:32] + '"'
                current = self.headers.get("if-none-match") == tag
                site._note(name, 304 if current else 200, 0 if current else len(body))
                self.send_response(304 if current else 200)
                self.send_header("etag", tag)
                self.send_header("cache-control", "no-cache")
                self.send_header("connection", "close")
                if current:
                    self.end_headers()
                    return
                self.send_header("content-type", content_type)
                self.send_header("content-length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        return Handler

    def _note(self, name, status, size):
        with self._lock:
            self._bytes += size
            self._requests.append((name, status, size))

    def start(self):
        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", self._port), self._handler())
        self._port = self._server.server_address[1]
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()

    def stop(self):
        if self._server:
            self._server.shutdown()
            self._server.server_close()
            self._server = None

    def served(self):
        with self._lock:
            b, self._bytes = self._bytes, 0
        return b

    def requests(self):
        with self._lock:
            r, self._requests = self._requests, []
        return r

    def close(self):
        self.stop()


class GamePage:
    """One fresh browser (its own profile: cookies, storage, IndexedDB) showing
    one page, headless with software WebGL (SwiftShader). Page errors and console
    errors are gathered in `errors()`."""

    def __init__(self, viewport=VIEWPORT, init_script=None):
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for arg in ("--headless", "--no-sandbox", "--enable-unsafe-swiftshader", "--hide-scrollbars",
                    "--force-color-profile=srgb", "--disable-dev-shm-usage", "--disable-popup-blocking",
                    "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
                    "--disable-backgrounding-occluded-windows", "--log-level=3"):
            options.add_argument(arg)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        # A scenario runs all its commands in one script.
        self.driver.set_script_timeout(600)
        self._errors = []
        self.set_viewport(*viewport)
        if init_script:
            self.cdp("Page.addScriptToEvaluateOnNewDocument", source=init_script)

    def close(self):
        self.driver.quit()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def cdp(self, method, **params):
        return self.driver.execute_cdp_cmd(method, params)

    def set_viewport(self, width, height):
        self.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1,
                 mobile=False)

    def emulate_phone(self, width, height):
        """A phone of that many CSS pixels at device pixel ratio 3, held as its
        shape says, whose screen takes touches (up to five fingers)."""
        landscape = width > height
        self.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=3,
                 mobile=True, screenWidth=width, screenHeight=height,
                 screenOrientation={"type": "landscapePrimary" if landscape else "portraitPrimary",
                                    "angle": 90 if landscape else 0})
        self.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def touch(self, kind, points):
        """One touch event as a screen sends it: kind is touchStart, touchMove,
        touchEnd or touchCancel; points are the fingers still down, as
        {"x", "y", "id"} in CSS pixels."""
        self.cdp("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def finger_tap(self, x, y):
        self.touch("touchStart", [{"x": x, "y": y, "id": 1}])
        self.touch("touchEnd", [])

    def to_page(self, x, y):
        """Where content point (x, y) is drawn, in CSS pixels of the page: the
        game letterboxes its 1724 x 1024 picture in the middle of the canvas."""
        width, height = self.evaluate("() => [innerWidth, innerHeight]")
        scale = min(width / VIEWPORT[0], height / VIEWPORT[1])
        return ((width - VIEWPORT[0] * scale) / 2 + x * scale, (height - VIEWPORT[1] * scale) / 2 + y * scale)

    def errors(self):
        self.console_messages()
        return list(self._errors)

    def console_messages(self):
        """The console's messages since the last call, every level; errors are
        also kept for `errors()`."""
        messages = []
        for entry in self.driver.get_log("browser"):
            # Uncaught exceptions come as "javascript", console.error as "console-api";
            # failed fetches of the page's own (a favicon) are not the game's.
            if entry["level"] == "SEVERE" and entry.get("source") in ("javascript", "console-api"):
                self._errors.append(entry["message"])
            messages.append(entry["message"])
        return messages

    def evaluate(self, function, arg=None):
        """Calls the JavaScript `function` (an expression) with `arg` in the page and
        answers its value, awaited if it is a promise."""
        return self.driver.execute_script(f"return ({function})(arguments[0]);", arg)

    def wait_for(self, function, arg=None, timeout=30):
        """Polls `function(arg)` in the page every 50 ms until it answers a truthy
        value; fails after `timeout` seconds."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                value = self.evaluate(function, arg)
            except Exception as e:  # a reload replaced the document under the call
                if not re.search(r"context was destroyed|Cannot find context|navigated", str(e)):
                    raise
                value = None
            if value:
                return value
            if time.monotonic() > deadline:
                raise TimeoutError(f"timed out after {timeout} s waiting for {function}")
            time.sleep(0.05)

    def open_game(self, site, query=""):
        self.driver.get(site.url + "index.html" + query)
        self.wait_for_game()

    def wait_for_game(self):
        """Waits until the page's main() has run."""
        self.wait_for("() => window.Module && Module.calledRun === true", timeout=120)

    def drive(self, line):
        """One driver command; the answer parsed."""
        return json.loads(self.evaluate("(l) => Module.driver(l)", line))

    def settle(self):
        """Waits for two animation frames, so the canvas shows the game's latest picture."""
        self.evaluate("() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))")

    def click_at(self, x, y):
        """A left click as a player's mouse makes it: move, press, release."""
        self.cdp("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y, button="none", buttons=0)
        for kind, buttons in (("mousePressed", 1), ("mouseReleased", 0)):
            self.cdp("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", buttons=buttons,
                     clickCount=1)

    def box_of(self, selector):
        box = self.evaluate("""(s) => {
            const e = document.querySelector(s);
            if (!e) return null;
            const r = e.getBoundingClientRect();
            return {x: r.left, y: r.top, width: r.width, height: r.height};
        }""", selector)
        if not box or not box["width"] or not box["height"]:
            raise AssertionError(f"no visible {selector} on the page")
        return box

    def click(self, selector):
        box = self.box_of(selector)
        self.click_at(box["x"] + box["width"] / 2, box["y"] + box["height"] / 2)

    def screenshot(self, selector):
        """A PNG of what the element `selector` covers, at one pixel per CSS pixel."""
        clip = dict(self.box_of(selector), scale=1)
        return base64.b64decode(self.cdp("Page.captureScreenshot", format="png", clip=clip,
                                         fromSurface=True)["data"])


# ---- Scenarios (the format of tests/scenarios/README.md) ----

def run_scenario(page, text):
    """Runs a scenario's commands in the page in one go; answers the mismatches
    (empty when every answer fits)."""
    steps, faults = parse_scenario(text)
    lines = page.evaluate("(cs) => cs.map((c) => Module.driver(c))", [s["command"] for s in steps])
    return faults + mismatches(steps, lines)


# ---- Pictures ----

def compare_pngs(png_a, png_b, tolerance=24):
    """The mean difference per channel (0 to 255) of two PNGs of the same size,
    and the share of pixels where a channel differs by more than `tolerance`;
    or their sizes when they differ."""
    a = Image.open(io.BytesIO(png_a)).convert("RGB")
    b = Image.open(io.BytesIO(png_b)).convert("RGB")
    if a.size != b.size:
        return {"sizes": [*a.size, *b.size]}
    difference = ImageChops.difference(a, b)
    mean = sum(ImageStat.Stat(difference).mean) / 3
    over = [band.point(lambda v: 255 if v > tolerance else 0) for band in difference.split()]
    worst = ImageChops.lighter(ImageChops.lighter(over[0], over[1]), over[2])
    differing = worst.histogram()[255]
    return {"mean_difference": mean, "differing_share": differing / (a.size[0] * a.size[1])}


def repo_text(*parts):
    """A text file of the checkout, e.g. repo_text("tests", "scenarios", "x.txt")."""
    with open(os.path.join(REPO, *parts), encoding="utf-8") as f:
        return f.read()


def web_scenario(name):
    """One of the page's own driver scripts, tests/web/scenarios/NAME."""
    return repo_text("tests", "web", "scenarios", name)


def desktop_screenshot(binary, work, lines):
    """Plays the driver lines in the desktop build, headless with seed 1 and its
    documents in WORK, and returns the path of its screenshot at their end: the
    picture the page's canvas is compared with."""
    png = os.path.join(work, "desktop.png")
    script = os.path.join(work, "desktop-script.txt")
    with open(script, "w", encoding="utf-8") as f:
        f.write(f"{lines.rstrip()}\nscreenshot {png}\n")
    subprocess.run([binary, "--headless", "--seed", "1", "--documents", work, "--script", script],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return png


def assert_looks_like_desktop(test, canvas_png, desktop_png_file, what):
    """The page's picture against the desktop's screenshot of the same moment:
    the same size, a mean difference under 2 of 255 and under 1 % of pixels off
    by more than 24 (the bounds measured for the page's renderers)."""
    with open(desktop_png_file, "rb") as f:
        difference = compare_pngs(canvas_png, f.read())
    test.assertNotIn("sizes", difference, "both pictures are 1724 x 1024")
    print(f"# {what}: mean difference {difference['mean_difference']:.3f} "
          f"of 255 per channel, {difference['differing_share'] * 100:.3f} % of pixels off by more than 24")
    test.assertLess(difference["mean_difference"], 2, difference)
    test.assertLess(difference["differing_share"], 0.01, difference)
