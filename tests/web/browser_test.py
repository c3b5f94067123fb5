"""The browser build in a real browser (Debian's chromium, headless, software
WebGL): the page loads and draws, music waits for a gesture, the scenario files
play as they do headless, saves survive a reload, the journey looks as on the
desktop, the game-over OK opens the maker's page in a new tab, a bad option
in the page's address is refused on the console, never passed on, a game
recorded on the desktop replays in the page to the same answers, and at a
phone's pixel ratio the canvas is drawn at its own resolution.

  /usr/bin/python3 tests/web/browser_test.py SITE-DIR DESKTOP-BINARY
(tools/run-web-tests.sh builds both and runs this.)"""
import glob
import io
import json
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse

from PIL import Image

from harness import VIEWPORT, GamePage, Site, assert_looks_like_desktop, desktop_screenshot, run_scenario, web_scenario

# The window's test of the picture at other sizes: its steps, its comparison.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "windowed"))
import scaled_picture  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
DRIVEN = "?driver&seed=1"
SITE_DIR = DESKTOP_BINARY = None
site = None


# Headless chromium lets any page play sound at once; a player's browser holds
# a page's audio suspended until its first gesture. This puts that rule back.
SUSPENDED_AUDIO = """(() => {
  const Real = window.AudioContext;
  window.AudioContext = class extends Real {
    constructor(...args) {
      super(...args);
      this.suspend();
    }
  };
})();"""


# Notes the pages the game asks the browser to open instead of opening them.
NOTE_OPENED_PAGES = """(() => {
  window.openedPages = [];
  window.open = (url) => { window.openedPages.push(String(url)); return null; };
})();"""


def setUpModule():
    global site
    site = Site(SITE_DIR)


def tearDownModule():
    site.close()


class BrowserBuild(unittest.TestCase):
    maxDiff = None

    def test_1_page_loads_within_7_mb_draws_the_title_without_a_gesture_and_starts_the_music_on_the_first_tap(self):
        with GamePage(init_script=SUSPENDED_AUDIO) as page:
            site.served()
            page.open_game(site)
            page.wait_for("() => Module.firstFrameMs !== undefined", timeout=60)
            downloaded = site.served()
            print(f"# download: {downloaded / 1e6:.2f} MB (html, js, wasm and data)")
            self.assertLessEqual(downloaded, 7e6, f"the page fetched {downloaded} bytes")
            self.assertEqual(page.drive("scene")["scene"], "title")
            loading = page.evaluate("""() => ({
              progress: document.querySelector('#loading progress').value,
              shown: getComputedStyle(document.getElementById('loading')).display !== 'none',
            })""")
            self.assertEqual(loading, {"progress": 1, "shown": False},
                             "the progress bar filled, then gave way to the game")

            audio_state = "() => Module.SDL2 && Module.SDL2.audioContext.state"
            self.assertEqual(page.evaluate(audio_state), "suspended", "no sound before a gesture")
            self.assertEqual(page.drive("audio")["music"], "audio/QuillmarshOpening.mp3", "the music is under way")
            page.click_at(20, 20)
            page.wait_for("() => Module.SDL2.audioContext.state === 'running'", timeout=10)
            self.assertEqual(page.errors(), [])

    def test_2_scenario_files_play_in_the_browser_as_they_do_headless(self):
        files = sorted(glob.glob(os.path.join(REPO, "tests", "scenarios", "*.txt")))
        problems, played = [], 0
        for file in files:
            with open(file, encoding="utf-8") as f:
                text = f.read()
            if re.search(r"^# level:", text, re.M):
                continue  # fixture levels are not in the page's data
            name = os.path.basename(file)
            with GamePage() as page:
                page.open_game(site, DRIVEN)
                problems += [f"{name}: {m}" for m in run_scenario(page, text)]
                problems += [f"{name}: {e}" for e in page.errors()]
            played += 1
        print(f"# scenarios played in the browser: {played} of {len(files)}")
        self.assertGreater(played, 0, "no scenario ran")
        self.assertEqual(problems, [])

    def test_3_a_save_survives_a_reload_load_brings_back_gold_food_and_the_caravan(self):
        with GamePage() as page:
            page.open_game(site, DRIVEN)
            self.assertEqual(run_scenario(page, web_scenario("before_reload_shop_and_save.txt")), [])
            page.wait_for("() => !Module.syncingDocuments()", timeout=10)
            page.driver.refresh()
            page.wait_for_game()
            files = page.evaluate("() => FS.readdir('/documents').filter((f) => f.endsWith('.json')).sort()")
            self.assertEqual(len(files), 7, f"the seven save files come back from IndexedDB: {files}")
            self.assertEqual(run_scenario(page, web_scenario("after_reload_load.txt")), [])
            self.assertEqual(page.errors(), [])

    def test_4_the_journey_on_the_canvas_looks_as_on_the_desktop(self):
        # The first scenario's steps up to the journey's first picture.
        text = web_scenario("before_reload_shop_and_save.txt")
        prefix = text[:text.index("get gold")]
        with tempfile.TemporaryDirectory(prefix="quillmarsh-web-") as work, GamePage() as page:
            desktop_png = desktop_screenshot(DESKTOP_BINARY, work, prefix)

            page.open_game(site, DRIVEN)
            self.assertEqual(run_scenario(page, prefix), [])
            self.assertEqual(page.drive("scene")["scene"], "mainGameScreen")
            page.settle()
            assert_looks_like_desktop(self, page.screenshot("#canvas"), desktop_png, "journey, canvas against desktop")

    def test_5_the_canvas_follows_the_window_letterboxes_and_goes_full_screen(self):
        with GamePage() as page:
            page.open_game(site, DRIVEN)
            for line in ("frames 1", "wait 5500"):
                self.assertTrue(page.drive(line)["ok"])
            english = next((o for o in page.drive("objects")["objects"] if o.get("text") == "English"), None)
            self.assertIsNotNone(english, "the language menu is up")

            width, height = 1000, 900
            page.set_viewport(width, height)
            page.settle()
            self.assertEqual(page.evaluate("() => [Module.canvas.width, Module.canvas.height]"), [width, height])
            # A real click where the letterboxed button is drawn picks English.
            scale = min(width / VIEWPORT[0], height / VIEWPORT[1])
            left, top = (width - VIEWPORT[0] * scale) / 2, (height - VIEWPORT[1] * scale) / 2
            page.click_at(left + english["x"] * scale, top + english["y"] * scale)
            page.settle()
            self.assertTrue(page.drive("wait 400")["ok"])
            self.assertEqual(page.drive("scene")["scene"], "chooseDifficulty")
            self.assertEqual(page.drive("get language")["value"], "English")

            page.click("#fullscreen")
            page.wait_for("() => document.fullscreenElement !== null", timeout=10)
            self.assertEqual(page.errors(), [])

    def test_6_the_game_over_ok_opens_the_makers_page_in_a_new_tab_and_the_game_goes_on(self):
        maker = site.url + "maker-page.html"
        with GamePage() as page:
            page.open_game(site, f"{DRIVEN}&maker-page={urllib.parse.quote(maker, safe='')}")
            for line in ("frames 1", "goto GameOver", "frames 2"):
                self.assertTrue(page.drive(line)["ok"])
            ok = next((o for o in page.drive("objects")["objects"] if o.get("text") == "OK"), None)
            self.assertIsNotNone(ok, "the OK button is on screen")
            # With the offline worker in charge of the site, which the maker's
            # page here shares.
            page.wait_for("() => navigator.serviceWorker.controller !== null", timeout=60)
            page.settle()
            game = page.driver.current_window_handle
            before = set(page.driver.window_handles)
            page.click_at(ok["x"], ok["y"])
            deadline = time.monotonic() + 30
            while not (set(page.driver.window_handles) - before):
                self.assertLess(time.monotonic(), deadline, "no new tab within 30 s")
                time.sleep(0.05)
            page.driver.switch_to.window((set(page.driver.window_handles) - before).pop())
            # A tab opened by a page starts on an empty document, then loads its address.
            page.wait_for("() => document.readyState === 'complete' && location.href !== 'about:blank'", timeout=60)
            self.assertEqual(page.driver.current_url, maker)
            self.assertEqual(page.driver.title, "The maker", "the maker's own page, not the game's")
            page.driver.switch_to.window(game)
            self.assertTrue(page.drive("frames 1")["ok"], "the game page still runs")
            self.assertEqual(page.errors(), [])

    def test_7_bad_address_options_are_refused_on_the_console_and_never_reach_the_game(self):
        hostile = "javascript:opener.document.title='pwned'"
        query = f"?driver=yes&seed=12x&maker-page={urllib.parse.quote(hostile, safe='')}"
        with GamePage(init_script=NOTE_OPENED_PAGES) as page:
            page.open_game(site, query)
            refused = sorted(m for m in page.console_messages() if "Refused the address option" in m)
            expected = [
                'Refused the address option driver=\\"yes\\": takes no value',
                'Refused the address option maker-page=' + json.dumps(json.dumps(hostile))[1:-1] +
                ': not an absolute http or https address',
                'Refused the address option seed=\\"12x\\": not a whole number from 0 to 4294967295',
            ]
            self.assertEqual(len(refused), 3, refused)
            for message, text in zip(refused, expected):
                self.assertIn(text, message)
            self.assertEqual(page.evaluate("() => Module.arguments"),
                             ["--resources", "/resources", "--documents", "/documents"])
            self.assertFalse(page.evaluate("() => Module.driven"), "a refused ?driver drives nothing")

            for line in ("goto GameOver", "frames 2"):
                self.assertTrue(page.drive(line)["ok"])
            ok = next((o for o in page.drive("objects")["objects"] if o.get("text") == "OK"), None)
            self.assertIsNotNone(ok, "the OK button is on screen")
            page.settle()
            page.click_at(ok["x"], ok["y"])
            opened = page.wait_for("() => window.openedPages.length > 0 && window.openedPages", timeout=30)
            self.assertEqual(opened, ["https://quillmarsh.example.com/"], "the default page, not the address's")
            self.assertEqual(page.evaluate("() => document.title"), "Quillmarsh")
            self.assertEqual(page.errors(), [])

    def test_8_a_recording_made_on_the_desktop_replays_in_the_page_to_the_same_answers(self):
        # The game's own draws, unforced: the page must draw what the desktop drew.
        with tempfile.TemporaryDirectory(prefix="quillmarsh-web-") as work:
            record = os.path.join(work, "record.txt")
            play = os.path.join(HERE, "scenarios", "recorded_play.txt")
            subprocess.run([DESKTOP_BINARY, "--headless", "--seed", "1", "--documents", os.path.join(work, "played"),
                            "--record", record, "--script", play],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            with open(record, encoding="utf-8") as f:
                replay = with_checkpoints(f.read())
            script = os.path.join(work, "replay.txt")
            with open(script, "w", encoding="utf-8") as f:
                f.write("\n".join(replay) + "\n")
            desktop = subprocess.run([DESKTOP_BINARY, "--headless", "--documents", os.path.join(work, "replayed"),
                                      "--script", script], check=True, capture_output=True, text=True).stdout
            desktop = [json.loads(line) for line in desktop.splitlines()]
        commands = [line for line in replay if not line.startswith("#")]
        self.assertEqual(len(desktop), len(commands), "the desktop answered every command of the replay")
        cursed = [a for a in desktop if a.get("rows", [""])[0].startswith("Iris has been cursed!")]
        self.assertTrue(cursed, "seed 1 curses Iris while the party stands at the start")

        with GamePage() as page:
            page.open_game(site, DRIVEN)
            page_answers = page.evaluate("(cs) => cs.map((c) => JSON.parse(Module.driver(c)))", commands)
            differing = [f"`{c}`: desktop {json.dumps(d)[:300]}, page {json.dumps(p)[:300]}"
                         for c, d, p in zip(commands, desktop, page_answers) if d != p]
            print(f"# a desktop recording replayed in the page: {len(commands)} answers compared")
            self.assertEqual(differing[:5], [])
            self.assertEqual(page.errors(), [])

    def test_9_at_a_phones_pixel_ratio_the_canvas_is_drawn_at_its_own_resolution(self):
        # 844 x 390 CSS pixels at 3 device pixels each: the canvas holds
        # 2532 x 1170 pixels and the game draws at that size, as even as the
        # desktop's picture resampled to it (the window's test, its bounds).
        steps = [command for _, commands in scaled_picture.SCREENS for command in commands]
        with tempfile.TemporaryDirectory(prefix="quillmarsh-web-") as work, GamePage() as page:
            desktop_png = desktop_screenshot(DESKTOP_BINARY, work, "\n".join(steps))

            page.cdp("Emulation.setDeviceMetricsOverride", width=844, height=390, deviceScaleFactor=3, mobile=True)
            page.open_game(site, DRIVEN)
            for line in steps:
                self.assertTrue(page.drive(line)["ok"], line)
            objects = page.drive("objects")["objects"]
            page.settle()
            self.assertEqual(page.evaluate("() => [Module.canvas.width, Module.canvas.height]"), [2532, 1170])
            shown = Image.open(io.BytesIO(page.screenshot("#canvas"))).convert("RGB")
            self.assertEqual(shown.size, (2532, 1170))
            reference = Image.open(desktop_png).convert("RGB")
            mean, (off, word) = scaled_picture.compare(shown, reference, objects, *shown.size)
            print(f"# journey at 844 x 390, 3 pixels a point: mean difference {mean:.2f} of 255, "
                  f"the farthest label's ink {off * 100:+.1f} % ({word!r})")
            self.assertLessEqual(mean, scaled_picture.MEAN_LIMIT)
            self.assertLessEqual(abs(off), scaled_picture.INK_LIMIT, word)
            self.assertEqual(page.errors(), [])


# What the replay of a recording answers after each stretch of frames: the
# scene, the game's state (the caravan's place to the last bit) and the console.
CHECKPOINT = ["scene", "state", "console", "get caravan", "get characters"]


def with_checkpoints(record):
    lines = []
    for line in record.splitlines():
        lines.append(line)
        if line.startswith("frames "):
            lines += CHECKPOINT
    return lines


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: /usr/bin/python3 tests/web/browser_test.py SITE-DIR DESKTOP-BINARY [-k NAME]")
    SITE_DIR, DESKTOP_BINARY = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
