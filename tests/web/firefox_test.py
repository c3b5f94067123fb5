"""The browser build in Debian's Firefox ESR (headless, through its WebDriver
BiDi agent, tests/web/firefox.py). Headless Firefox has no WebGL here, so these
runs go through SDL's software renderer. Its mock audio device lets a page's
sound start, after a gesture Firefox accepts, which a touchstart is not.

  /usr/bin/python3 tests/web/firefox_test.py SITE-DIR DESKTOP-BINARY [-k NAME]
(tools/run-web-tests.sh builds both and runs this.)"""
import base64
import sys
import tempfile
import time
import unittest

from firefox import FirefoxPage
from harness import CACHE_FILLED, VIEWPORT, Site, assert_looks_like_desktop, desktop_screenshot, repo_text, run_scenario, web_scenario

DRIVEN = "?driver&seed=1"
MOCK_AUDIO = {"media.cubeb.force_mock_context": True}
SITE_DIR = DESKTOP_BINARY = None
site = None


def setUpModule():
    global site
    site = Site(SITE_DIR)


def tearDownModule():
    site.close()


class InFirefox(unittest.TestCase):
    maxDiff = None

    def test_a_touch_starts_the_sound_and_so_does_a_click(self):
        for kind in ("touch", "mouse"):
            with self.subTest(kind), FirefoxPage(prefs=MOCK_AUDIO) as page:
                page.open_game(site)
                page.wait_for("() => Module.firstFrameMs !== undefined", timeout=60)
                state = "() => Module.SDL2.audioContext.state"
                self.assertEqual(page.evaluate(state), "suspended", "no sound before a gesture")
                page.pointer(kind, 20, 20)
                page.wait_for(f"() => ({state})() === 'running'", timeout=10)
                self.assertEqual(page.errors(), [])

    def test_a_finger_picks_a_letterboxed_button_just_beside_it(self):
        with FirefoxPage(1000, 700) as page:
            page.open_game(site, DRIVEN)
            self.assertEqual(page.drive("wait 5500")["ok"], True)
            english = next(o for o in page.drive("objects")["objects"] if o.get("text") == "English")
            width, height = page.evaluate("() => [innerWidth, innerHeight]")
            k = min(width / VIEWPORT[0], height / VIEWPORT[1])
            left, top = (width - VIEWPORT[0] * k) / 2, (height - VIEWPORT[1] * k) / 2
            below = english["y"] + english["h"] / 2 + 8  # just below the word: the finger's reach takes it
            page.pointer("touch", left + english["x"] * k, top + below * k)
            page.evaluate("() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))")
            self.assertEqual(page.drive("wait 400")["ok"], True)
            self.assertEqual(page.drive("scene")["scene"], "chooseDifficulty")
            self.assertEqual(page.drive("get language")["value"], "English")
            self.assertEqual(page.errors(), [])

    def test_scenarios_play_and_a_save_survives_a_reload(self):
        with FirefoxPage() as page:
            page.open_game(site, DRIVEN)
            self.assertEqual(run_scenario(page, repo_text("tests", "scenarios", "hunt_from_journey_and_back.txt")), [])
            page.open_game(site, DRIVEN)
            self.assertEqual(run_scenario(page, web_scenario("before_reload_shop_and_save.txt")), [])
            page.wait_for("() => !Module.syncingDocuments()", timeout=10)
            page.reload()
            self.assertEqual(run_scenario(page, web_scenario("after_reload_load.txt")), [])
            self.assertEqual(page.errors(), [])

    def test_the_software_renderers_journey_looks_as_on_the_desktop(self):
        text = web_scenario("before_reload_shop_and_save.txt")
        prefix = text[:text.index("get gold")]
        with tempfile.TemporaryDirectory(prefix="quillmarsh-firefox-") as work, \
                FirefoxPage(*VIEWPORT) as page:
            desktop_png = desktop_screenshot(DESKTOP_BINARY, work, prefix)
            page.command("browsingContext.setViewport", context=page.context,
                         viewport={"width": VIEWPORT[0], "height": VIEWPORT[1]}, devicePixelRatio=1)
            page.open_game(site, DRIVEN)
            self.assertEqual(page.evaluate("() => [innerWidth, innerHeight]"), list(VIEWPORT))
            self.assertEqual(run_scenario(page, prefix), [])
            page.evaluate("() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))")
            shot = page.command("browsingContext.captureScreenshot", context=page.context, origin="viewport",
                                clip={"type": "box", "x": 0, "y": 0, "width": VIEWPORT[0], "height": VIEWPORT[1]})
            assert_looks_like_desktop(self, base64.b64decode(shot["data"]), desktop_png,
                                      "Firefox journey against desktop")

    def test_after_one_visit_it_starts_without_the_server(self):
        own = Site(SITE_DIR)
        try:
            with FirefoxPage() as page:
                page.open_game(own)
                page.wait_for("() => navigator.serviceWorker.controller !== null", timeout=60)
                page.wait_for(CACHE_FILLED, timeout=60)
                own.stop()
                page.open_game(own, DRIVEN)
                self.assertEqual(page.drive("wait 5500")["ok"], True)
                self.assertTrue(any(o.get("text") == "English" for o in page.drive("objects")["objects"]))
                self.assertEqual(page.errors(), [])
        finally:
            own.close()


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: /usr/bin/python3 tests/web/firefox_test.py SITE-DIR DESKTOP-BINARY [-k NAME]")
    SITE_DIR, DESKTOP_BINARY = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
