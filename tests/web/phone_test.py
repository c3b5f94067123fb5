"""The browser build on a phone: Debian's chromium emulating one (touch, 844 x 390
held sideways or 390 x 844 upright, device pixel ratio 3), played with fingers
only. A whole game by touch (the on-screen keyboard, a drag on the arc, a hunt
with two fingers, a Save, the tab closed and opened again, a Load); the portrait
screen; offline play and updates through the service worker; installability;
every journey control's hit area for a finger; the page's life when hidden; the
page's own controls off the picture; the page keeping the fingers; sound after
a touch.

  /usr/bin/python3 tests/web/phone_test.py SITE-DIR [-k NAME]
(tools/run-web-tests.sh builds the site and runs this.)"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from harness import CACHE_FILLED, REPO, VIEWPORT, GamePage, Site, run_scenario, web_scenario

DRIVEN = "?driver&seed=1"
LANDSCAPE, PORTRAIT = (844, 390), (390, 844)
# A fingertip's least hit area in CSS pixels (engine/backend/finger_touch.h).
FINGER = 44
SITE_DIR = None
site = None


def setUpModule():
    global site
    site = Site(SITE_DIR)


def tearDownModule():
    site.close()


def phone(width_height=LANDSCAPE, init_script=None):
    page = GamePage(init_script=init_script)
    page.emulate_phone(*width_height)
    return page


def scale(page):
    width, height = page.evaluate("() => [innerWidth, innerHeight]")
    return min(width / VIEWPORT[0], height / VIEWPORT[1])


def reach(page):
    """A finger's reach in content units at the page's current size."""
    return FINGER / scale(page)


class Fingers:
    """A player's fingers on a driven page: each touch is a real touch event of
    the browser; only waiting and reading the game go through the driver."""

    def __init__(self, page):
        self.page = page

    def find(self, text=None, image=None):
        objects = self.page.drive("objects")["objects"]
        found = [o for o in objects if o["tappable"] and (o.get("text") == text if text else o.get("image") == image)]
        if not found:
            raise AssertionError(f"nothing tappable on screen with {text or image}")
        return found[-1]  # the topmost

    def tap(self, text=None, image=None, dx=0, dy=0):
        """A finger tap on the object's centre, moved by (dx, dy) content units,
        then one frame for what it asked to happen."""
        o = self.find(text, image)
        self.page.finger_tap(*self.page.to_page(o["x"] + dx, o["y"] + dy))
        self.page.settle()
        self.page.drive("frames 1")

    def drag(self, start, end, steps=8):
        """One finger from content point `start` to `end`."""
        points = [(start[0] + (end[0] - start[0]) * i / steps, start[1] + (end[1] - start[1]) * i / steps)
                  for i in range(steps + 1)]
        self.page.touch("touchStart", [dict(zip("xy", self.page.to_page(*points[0])), id=1)])
        for p in points[1:]:
            self.page.touch("touchMove", [dict(zip("xy", self.page.to_page(*p)), id=1)])
            self.page.settle()
        self.page.touch("touchEnd", [])
        self.page.settle()
        self.page.drive("frames 1")

    def wait(self, ms):
        self.page.drive(f"wait {ms}")

    def scene(self):
        return self.page.drive("scene")["scene"]

    def get(self, key):
        return self.page.drive(f"get {key}")["value"]


class TouchOnlyGame(unittest.TestCase):
    maxDiff = None

    def test_a_game_by_touch_alone_survives_the_tab_being_closed_right_after_its_save(self):
        with phone() as page:
            page.open_game(site, DRIVEN)
            page.driver.switch_to.new_window("tab")  # keeps the browser open when the game's tab closes
            spare = page.driver.current_window_handle
            page.driver.switch_to.window(page.driver.window_handles[0])
            game = page.driver.current_window_handle
            f = Fingers(page)
            self.start_a_game(f)
            self.steer_by_the_arc(f)
            self.buy_food_on_the_keyboard(f)
            self.hunt_with_two_fingers(f)
            self.assertEqual(page.errors(), [])

            saved = {k: f.get(k) for k in ("gold", "KGofFood")}
            f.tap("Save", dy=-20)  # a fingertip just above the word still takes it
            ok = f.find("✔")
            page.finger_tap(*page.to_page(ok["x"], ok["y"]))
            # The tab closes as soon as the save's copy into IndexedDB has begun.
            copying = page.evaluate(SAVE_BEGUN, {"timeout_ms": 10000})
            page.driver.close()
            self.assertTrue(copying, "the save began its copy into IndexedDB")
            page.driver.switch_to.window(spare)
            page.open_game(site, DRIVEN)
            f.wait(5500)
            f.tap("English")
            f.wait(400)
            f.tap("Normal")
            f.tap("Skip story")
            page.drive("frames 2")
            f.wait(17000)
            f.tap("[Continue...]")
            f.tap("Load")
            f.tap("✔")
            page.drive("frames 2")
            self.assertEqual({k: f.get(k) for k in saved}, saved, "Load brings back the game saved before the close")
            self.assertNotEqual(game, spare)
            self.assertEqual(page.errors(), [])

    def start_a_game(self, f):
        f.wait(5500)
        f.tap("English")
        f.wait(400)
        f.tap("Normal")
        f.tap("Skip story")
        f.page.drive("frames 2")
        self.assertEqual(f.scene(), "mainGameScreen")
        f.wait(17000)
        f.tap("[Continue...]")
        self.assertEqual(f.get("gold"), 3000)

    def steer_by_the_arc(self, f):
        arc = f.find(image="img/arc.png")
        before = f.page.drive("state")["rotation"]
        f.drag((arc["x"], arc["y"]), (arc["x"] + 300, arc["y"]))
        # Within a CSS pixel (2.6 content units): the page rounds touch positions.
        self.assertAlmostEqual(f.find(image="img/arc.png")["x"], arc["x"] + 300, delta=3,
                               msg="the arc followed the finger")
        f.wait(500)
        self.assertNotEqual(f.page.drive("state")["rotation"], before, "the caravan turned to the new heading")

    def buy_food_on_the_keyboard(self, f):
        # Put just south-east of Elven Town 1, with no event on the next tick
        # (as tests/web/scenarios/before_reload_shop_and_save.txt).
        self.assertEqual(run_scenario(f.page, 'set caravan {"x":1032.8,"y":694.0,"rotation":0}\n'
                                              "rng 5000 5000\nwait 4000\n"), [])
        f.tap("[Continue...]")
        self.assertEqual(f.scene(), "shopMenu")
        f.tap("Purchase Food Item count 25 KG,Price:10g")
        f.page.drive("frames 2")
        f.wait(16000)
        f.tap("[Continue...]")
        self.assertEqual(f.scene(), "LinuxScreenKeyboardScene")
        f.tap("1")
        f.tap("5")
        f.tap(image="img/ok.png")
        f.page.drive("frames 2")
        f.tap("✔")
        f.wait(450)
        self.assertEqual((f.get("gold"), f.get("KGofFood")), (2850, 40), "15 kg bought at 10 gold")
        f.tap("Leave Town")
        f.page.drive("frames 2")
        self.assertEqual(f.scene(), "mainGameScreen")

    def hunt_with_two_fingers(self, f):
        console = f.page.drive("console")
        if console["continueVisible"]:
            f.tap("[Continue...]")
        f.tap(image="img/arrowDown.png")  # at pace 0 the resting menu comes up
        f.tap(image="img/goHunting.png")
        self.assertEqual(f.scene(), "thornhop")
        f.wait(1000)
        mage = lambda: next(o for o in f.page.drive("objects")["objects"]
                            if o.get("image", "").startswith("img/mageFacing"))
        start = mage()
        up, fire = f.find(image="img/arrowUp.png"), f.find(image="img/fireButton.png")
        page = f.page
        hold = dict(zip("xy", page.to_page(up["x"], up["y"])), id=1)
        shoot = dict(zip("xy", page.to_page(fire["x"], fire["y"])), id=2)
        page.touch("touchStart", [hold])
        page.settle()
        f.wait(600)
        page.touch("touchStart", [hold, shoot])  # the second finger while the first holds
        page.settle()
        page.drive("frames 1")
        # A fireball, or with none in hand the freezing ball the fire control throws instead.
        shots = [o for o in page.drive("objects")["objects"] if o.get("image", "").startswith("img/tmp-")]
        f.wait(600)
        page.touch("touchMove", [shoot])  # the first finger lifts, the second stays
        page.settle()
        f.wait(600)
        moved = mage()
        page.touch("touchEnd", [])
        page.settle()
        f.wait(600)
        self.assertEqual(len(shots), 1, "the second finger fired")
        self.assertLess(moved["y"], start["y"], "the first finger's arrow kept the mage walking up")
        resting = mage()
        f.wait(600)
        self.assertEqual(mage()["y"], resting["y"], "lifting the finger stopped her")
        f.tap("[<<]")
        self.assertEqual(f.scene(), "mainGameScreen")


class PhonePage(unittest.TestCase):
    maxDiff = None

    def test_held_upright_it_asks_to_turn_in_the_browsers_language_and_holds_the_game(self):
        spanish = "Object.defineProperty(navigator, 'languages', {get: () => ['es-ES', 'en']});"
        with phone(PORTRAIT, init_script=spanish) as page:
            page.open_game(site)
            turn = "() => getComputedStyle(document.getElementById('turn')).display"
            self.assertEqual(page.evaluate(turn), "flex")
            self.assertEqual(page.evaluate("() => document.getElementById('turn-text').textContent"),
                             "Gira el dispositivo en horizontal para jugar.")
            time.sleep(7)  # the title gives way to the language menu after 5.5 s of game time
            self.assertEqual(page.drive("scene")["scene"], "title", "no game time while upright")
            self.assertFalse(any(o.get("text") == "English" for o in page.drive("objects")["objects"]))
            page.emulate_phone(*LANDSCAPE)
            page.settle()
            self.assertEqual(page.evaluate(turn), "none", "gone the moment the phone is turned")
            page.wait_for("() => JSON.parse(Module.driver('objects')).objects.some((o) => o.text === 'English')",
                          timeout=20)
            self.assertEqual(page.errors(), [])

    def test_installable_with_manifest_icons_and_ios_tags(self):
        with phone() as page:
            page.open_game(site)
            self.assertEqual(page.cdp("Page.getInstallabilityErrors")["installabilityErrors"], [])
            manifest = page.evaluate("() => fetch('manifest.webmanifest').then((r) => r.json())")
            self.assertEqual({k: manifest[k] for k in ("name", "short_name", "display", "orientation",
                                                       "background_color", "start_url")},
                             {"name": "Quillmarsh", "short_name": "Quillmarsh", "display": "fullscreen",
                              "orientation": "landscape", "background_color": "#000000", "start_url": "./"})
            icons = {(i["sizes"], i.get("purpose", "any")) for i in manifest["icons"]}
            self.assertLessEqual({("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")}, icons)
            sizes = page.evaluate("""() => Promise.all([...document.querySelectorAll(
                'link[rel=apple-touch-icon], link[rel=icon]')].map((l) => new Promise((done) => {
                  const i = new Image(); i.onload = () => done([l.rel, i.naturalWidth]); i.onerror = () => done([l.rel, 0]);
                  i.src = l.href; })))""")
            self.assertEqual(sorted(map(tuple, sizes)), [("apple-touch-icon", 180), ("icon", 192)])
            self.assertEqual(page.evaluate("() => document.querySelector('meta[name=apple-mobile-web-app-capable]')"
                                           ".content"), "yes")

    def test_every_journey_control_has_a_fingers_hit_area_and_the_mouse_keeps_its_own(self):
        with phone() as page:
            page.open_game(site, DRIVEN)
            text = web_scenario("before_reload_shop_and_save.txt")
            self.assertEqual(run_scenario(page, text[:text.index("get gold")]), [])
            r = reach(page)
            measured = page.evaluate(MEASURE_HIT_AREAS, {"reach": r, "unit": scale(page)})
            self.assertGreater(len(measured), 10, "the journey's controls")
            short, mouse = [], []
            for m in measured:
                print(f"# {m['name']}: {m['w']:.0f} x {m['h']:.0f} CSS px "
                      f"(drawn {m['drawnW']:.0f} x {m['drawnH']:.0f})")
                for size, neighbour in ((m["w"], m["sideNeighbour"]), (m["h"], m["upDownNeighbour"])):
                    if size < FINGER - 1 and not neighbour:
                        short.append(m["name"])
                if not m["mouseExact"]:
                    mouse.append(m["name"])
            self.assertEqual(short, [], "below a fingertip without a neighbour in the way")
            self.assertEqual(mouse, [], "the mouse hits exactly the drawn bounds")
            self.assertEqual(page.errors(), [])

    def test_a_hidden_page_holds_the_clock_silences_the_music_and_syncs_the_saves(self):
        spy = ("addEventListener('DOMContentLoaded', () => { const wrap = () => { if (!Module.syncDocuments) "
               "return setTimeout(wrap, 10); const real = Module.syncDocuments; window.syncs = 0; "
               "Module.syncDocuments = () => { window.syncs++; real(); }; }; wrap(); });")
        with phone(init_script=spy) as page:
            page.open_game(site)
            page.finger_tap(20, 20)  # a gesture: the sound starts
            page.wait_for("() => Module.SDL2.audioContext.state === 'running'", timeout=10)
            clock = lambda: page.drive("wait 0")["t"]
            syncs = page.evaluate("() => window.syncs")
            page.driver.minimize_window()
            page.wait_for("() => document.visibilityState === 'hidden'", timeout=10)
            hidden_at = clock()
            time.sleep(1.5)
            self.assertEqual(clock(), hidden_at, "no game time while hidden")
            self.assertEqual(page.evaluate("() => Module.SDL2.audioContext.state"), "suspended")
            self.assertGreater(page.evaluate("() => window.syncs"), syncs, "the saves were copied to IndexedDB")
            page.driver.maximize_window()
            page.wait_for("() => document.visibilityState === 'visible'", timeout=10)
            page.wait_for("() => Module.SDL2.audioContext.state === 'running'", timeout=10)
            time.sleep(1)
            self.assertGreater(clock(), hidden_at + 500, "the clock runs again")
            self.assertLess(clock(), hidden_at + 1500 + 500, "without catching up the hidden time")
            self.assertEqual(page.errors(), [])

    def test_the_page_keeps_the_fingers_no_zoom_scroll_selection_or_menu(self):
        with phone() as page:
            page.open_game(site)
            styles = page.evaluate("""() => { const c = getComputedStyle(Module.canvas), h = getComputedStyle(document.documentElement);
              return [c.touchAction, h.overscrollBehaviorY, h.userSelect || h.webkitUserSelect,
                      document.querySelector('meta[name=viewport]').content]; }""")
            self.assertEqual(styles[:3], ["none", "none", "none"])
            self.assertIn("user-scalable=no", styles[3])
            page.evaluate("""() => { window.seen = [];
              for (const t of ['touchmove', 'contextmenu', 'dblclick', 'selectstart'])
                addEventListener(t, (e) => seen.push(t + ':' + e.defaultPrevented)); }""")
            # A pinch, a double tap and a pull down from the top.
            w, h = LANDSCAPE
            page.touch("touchStart", [{"x": 400, "y": 200, "id": 1}, {"x": 440, "y": 200, "id": 2}])
            for step in range(1, 6):
                page.touch("touchMove", [{"x": 400 - 30 * step, "y": 200, "id": 1},
                                         {"x": 440 + 30 * step, "y": 200, "id": 2}])
            page.touch("touchEnd", [])
            page.finger_tap(300, 300)
            page.finger_tap(300, 300)
            page.touch("touchStart", [{"x": 400, "y": 10, "id": 1}])
            for step in range(1, 6):
                page.touch("touchMove", [{"x": 400, "y": 10 + 60 * step, "id": 1}])
            page.touch("touchEnd", [])
            page.evaluate("""() => { for (const t of ['contextmenu', 'dblclick', 'selectstart'])
              Module.canvas.dispatchEvent(new MouseEvent(t, {bubbles: true, cancelable: true})); }""")
            page.settle()
            seen = page.evaluate("() => seen")
            self.assertTrue(seen and all(s.endswith(":true") for s in seen), seen)
            self.assertTrue({"touchmove:true", "contextmenu:true", "dblclick:true", "selectstart:true"} <= set(seen))
            view = page.evaluate("() => [visualViewport.scale, scrollY, innerWidth, innerHeight]")
            self.assertEqual(view, [1, 0, w, h], "no zoom, no scroll")
            self.assertEqual(page.errors(), [])

    def test_the_full_screen_button_never_covers_the_picture(self):
        with phone() as page:
            page.open_game(site)
            placed = {}
            for size in (LANDSCAPE, (1724, 1024), (1000, 900), (1300, 600)):
                page.emulate_phone(*size) if size == LANDSCAPE else page.set_viewport(*size)
                page.settle()
                placed[size] = page.evaluate(BUTTON_AGAINST_PICTURE)
            self.assertEqual(placed[(1724, 1024)]["shown"], False, "no bar: no button")
            for size in (LANDSCAPE, (1000, 900), (1300, 600)):
                self.assertEqual((placed[size]["shown"], placed[size]["overlaps"]), (True, False), (size, placed[size]))
            page.emulate_phone(*LANDSCAPE)
            page.settle()
            box = page.box_of("#fullscreen")
            page.finger_tap(box["x"] + box["width"] / 2, box["y"] + box["height"] / 2)
            page.wait_for("() => document.fullscreenElement !== null", timeout=10)
            self.assertEqual(page.evaluate("() => getComputedStyle(document.getElementById('fullscreen')).display"),
                             "none", "hidden while the page is full screen")
            self.assertEqual(page.errors(), [])

    def test_a_touch_starts_the_sound_where_touchstart_may_not(self):
        # As in a browser that counts touchstart as no gesture for sound: a
        # resume asked for during a touchstart is refused.
        strict = """(() => {
          const Real = window.AudioContext;
          window.AudioContext = class extends Real {
            constructor(...args) { super(...args); this.suspend(); }
            resume() {
              if (window.event && window.event.type === 'touchstart')
                return Promise.reject(new DOMException('not allowed', 'NotAllowedError'));
              return super.resume();
            }
          };
        })();"""
        with phone(init_script=strict) as page:
            page.open_game(site)
            self.assertEqual(page.evaluate("() => Module.SDL2.audioContext.state"), "suspended")
            page.touch("touchStart", [{"x": 20, "y": 20, "id": 1}])
            page.settle()
            self.assertEqual(page.evaluate("() => Module.SDL2.audioContext.state"), "suspended",
                             "the touchstart's try was refused")
            page.touch("touchEnd", [])
            page.wait_for("() => Module.SDL2.audioContext.state === 'running'", timeout=10)


class Offline(unittest.TestCase):
    def test_after_one_visit_it_plays_without_a_server_and_a_new_build_replaces_the_old(self):
        with tempfile.TemporaryDirectory(prefix="quillmarsh-offline-") as work:
            copy = os.path.join(work, "site")
            shutil.copytree(SITE_DIR, copy)
            own = Site(copy)
            try:
                with phone() as page:
                    own.served()
                    page.open_game(own)
                    page.wait_for("() => navigator.serviceWorker.controller !== null", timeout=60)
                    page.wait_for(CACHE_FILLED, timeout=60)
                    first = own.served()
                    print(f"# first visit on a phone: {first / 1e6:.2f} MB")
                    self.assertLessEqual(first, 7e6)
                    page.evaluate("() => { FS.writeFile('/documents/kept.txt', 'a saved game'); Module.syncDocuments(); }")
                    page.wait_for("() => !Module.syncingDocuments()", timeout=10)

                    own.requests()
                    page.driver.refresh()
                    page.wait_for_game()
                    page.wait_for("() => Module.firstFrameMs !== undefined", timeout=60)
                    fetched = [r for r in own.requests() if r[2] > 0]
                    self.assertEqual(fetched, [], "a second visit downloads nothing")

                    own.stop()
                    page.driver.get(own.url + "index.html" + DRIVEN)
                    page.wait_for_game()
                    self.assertEqual(page.drive("wait 5500")["ok"], True)
                    self.assertTrue(any(o.get("text") == "English" for o in page.drive("objects")["objects"]),
                                    "the game plays with the server down")
                    own.start()

                    old = page.evaluate("() => caches.keys()")
                    index = os.path.join(copy, "index.html")
                    with open(index, encoding="utf-8") as f:
                        html = f.read()
                    with open(index, "w", encoding="utf-8") as f:
                        f.write(html.replace("<head>", '<head>\n<meta name="test-build" content="next">', 1))
                    subprocess.run(["/usr/bin/python3", os.path.join(REPO, "tools", "web", "write_service_worker.py"),
                                    os.path.join(REPO, "tools", "web", "service-worker.js"), copy], check=True)
                    page.driver.refresh()  # the browser finds the new worker on this visit...
                    page.wait_for_game()
                    page.wait_for("(old) => caches.keys().then((k) => k.length === 1 && k[0] !== old[0])", old,
                                  timeout=60)
                    page.driver.refresh()  # ...and the next one is the new build
                    page.wait_for_game()
                    self.assertEqual(page.evaluate("() => document.querySelector('meta[name=test-build]')?.content"),
                                     "next", "the new build's page")
                    self.assertEqual(page.evaluate("() => FS.readFile('/documents/kept.txt', {encoding: 'utf8'})"),
                                     "a saved game", "the saves stay in IndexedDB across the update")
                    self.assertEqual(page.errors(), [])
            finally:
                own.close()


# Resolves, on the first turn that sees it, once a copy of the saves into
# IndexedDB is under way, with whether it still is.
SAVE_BEGUN = """({timeout_ms}) => new Promise((done) => {
  const end = performance.now() + timeout_ms;
  const look = () => Module.syncingDocuments() ? done(true) : performance.now() > end ? done(false) : setTimeout(look, 0);
  look();
})"""

# Where the Full screen button is against the letterboxed picture, in CSS pixels.
BUTTON_AGAINST_PICTURE = """() => {
  const b = document.getElementById('fullscreen').getBoundingClientRect();
  const s = getComputedStyle(document.getElementById('fullscreen'));
  const k = Math.min(innerWidth / 1724, innerHeight / 1024);
  const left = (innerWidth - 1724 * k) / 2, top = (innerHeight - 1024 * k) / 2;
  const overlaps = b.left < left + 1724 * k && b.right > left && b.top < top + 1024 * k && b.bottom > top;
  const inside = b.left >= 0 && b.top >= 0 && b.right <= innerWidth && b.bottom <= innerHeight;
  return {shown: s.display !== 'none' && s.visibility === 'visible' && inside, overlaps};
}"""

# Every control on screen (the objects a mouse hits at their centres), and for
# each the run of content points a finger takes through its centre across and
# down, in CSS pixels, and whether another control ends each run short; and
# whether a mouse hits it exactly within its drawn bounds.
MEASURE_HIT_AREAS = """({reach, unit}) => {
  const ask = (line) => JSON.parse(Module.driver(line));
  const key = (o) => o && JSON.stringify([o.type, o.text, o.image, o.x, o.y]);
  const hit = (x, y, r) => key(ask(`hitat ${x} ${y} reach ${r}`).hit);
  const controls = new Map();
  for (const o of ask('objects').objects) {
    const h = ask(`hitat ${o.x} ${o.y}`).hit;
    if (h && !controls.has(key(h))) controls.set(key(h), h);
  }
  const out = [];
  for (const [k, c] of controls) {
    const run = (dx, dy) => {
      let n = 0, x = c.x, y = c.y, by = null;
      for (;;) {
        x += dx; y += dy;
        if (x < 0 || y < 0 || x > 1724 || y > 1024) break;
        const h = hit(x, y, reach);
        if (h !== k) { by = h; break; }
        n++;
      }
      return {n, by};
    };
    const l = run(-1, 0), r = run(1, 0), u = run(0, -1), d = run(0, 1);
    const isControl = (b) => b !== null && controls.has(b);
    const edge = 0.5;
    const mouseExact = hit(c.x - c.w / 2 + edge, c.y, 0) === k && hit(c.x + c.w / 2 - edge, c.y, 0) === k &&
      (hit(c.x - c.w / 2 - 2, c.y, 0) !== k) && (hit(c.x + c.w / 2 + 2, c.y, 0) !== k);
    out.push({name: c.text || c.image || c.type, w: (l.n + r.n + 1) * unit, h: (u.n + d.n + 1) * unit,
              drawnW: c.w * unit, drawnH: c.h * unit,
              sideNeighbour: isControl(l.by) || isControl(r.by), upDownNeighbour: isControl(u.by) || isControl(d.by),
              mouseExact});
  }
  return out;
}"""


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: /usr/bin/python3 tests/web/phone_test.py SITE-DIR [unittest options, e.g. -k NAME]")
    SITE_DIR = sys.argv[1]
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=2)
