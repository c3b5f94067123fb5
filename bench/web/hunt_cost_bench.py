"""The hunt's cost in the browser page: the main thread's busy time (DevTools'
TaskDuration) over some seconds of a hunt with the mage walking, against the
same of the bare Emscripten loop (bench/web/bare_loop_page.cpp: a full-screen
map and six text rows drawn every frame) in a browser of its own of the same
size, in the same run. Debian's chromium, headless, software WebGL.

  tools/run-web-bench.sh        (builds both pages, then runs this)
  /usr/bin/python3 bench/web/hunt_cost_bench.py SITE-DIR BARE-SITE-DIR [RUNS]"""
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from harness import GamePage, Site  # noqa: E402

SECONDS = 6


def busy_seconds(page, during):
    """Main-thread task time while `during()` runs, and the wall time it took."""
    def task_duration():
        metrics = page.cdp("Performance.getMetrics")["metrics"]
        return next(m["value"] for m in metrics if m["name"] == "TaskDuration")
    page.cdp("Performance.enable")
    start, wall = task_duration(), time.monotonic()
    during()
    return task_duration() - start, time.monotonic() - wall


def bare_loop(site):
    with GamePage() as page:
        page.driver.get(site.url + "bare.html")
        page.wait_for("() => window.Module && Module.barePresented", timeout=120)
        time.sleep(1)
        return busy_seconds(page, lambda: time.sleep(SECONDS))


def enter_hunt(page):
    """From the page's start straight into a hunt with five stars on the board,
    settled for a moment."""
    for line in ("set language \"English\"", "goto mainGameScreen", "set numberOfPowerUps 5", "goto thornhop"):
        page.drive(line)
    time.sleep(1.5)


def walk(page):
    """The mage walks right, down, left and up, SECONDS in all."""
    for key in ("right", "down", "left", "up"):
        page.drive(f"key {key} down")
        time.sleep(SECONDS / 4)
        page.drive(f"key {key} up")


def hunt(site):
    with GamePage() as page:
        page.open_game(site)
        enter_hunt(page)
        busy = busy_seconds(page, lambda: walk(page))
        if page.drive("scene").get("scene") != "thornhop":
            sys.exit("the hunt ended before the measure did")
        return busy


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit("usage: /usr/bin/python3 bench/web/hunt_cost_bench.py SITE-DIR BARE-SITE-DIR [RUNS]")
    game_site, bare_site = Site(sys.argv[1]), Site(sys.argv[2])
    runs = int(sys.argv[3]) if len(sys.argv) == 4 else 3
    ratios = []
    try:
        for run in range(runs):
            bare_busy, bare_wall = bare_loop(bare_site)
            hunt_busy, hunt_wall = hunt(game_site)
            ratio = (hunt_busy / hunt_wall) / (bare_busy / bare_wall)
            ratios.append(ratio)
            print(f"run {run + 1}: bare loop {bare_busy / bare_wall:.3f} s busy a second, "
                  f"hunt {hunt_busy / hunt_wall:.3f}: {ratio:.2f} x the bare loop", flush=True)
    finally:
        game_site.close()
        bare_site.close()
    print(f"hunt: main-thread busy time x the bare loop: min {min(ratios):.2f}, median {statistics.median(ratios):.2f}")


if __name__ == "__main__":
    main()
