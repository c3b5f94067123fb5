"""The browser page's download and loading time, in Debian's chromium (headless,
software WebGL) from a local server: the bytes of each file the page fetches
(and what gzip would make of them), what a first and a second visit download
(the service worker keeps the files), the time from navigation to the game's
first drawn frame over several fresh loads, and on a phone (844 x 390 at device
pixel ratio 3) with the CPU slowed 4x, the time from the data file's arrival to
that first frame.

  tools/run-web-bench.sh        (builds the page, then runs this)
  /usr/bin/python3 bench/web/page_load_bench.py SITE-DIR [LOADS]"""
import gzip
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from harness import CACHE_FILLED, GamePage, Site  # noqa: E402


def mb(n):
    return f"{n / 1e6:.2f} MB"


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: /usr/bin/python3 bench/web/page_load_bench.py SITE-DIR [LOADS]")
    site_dir = sys.argv[1]
    loads = int(sys.argv[2]) if len(sys.argv) == 3 else 5

    total = total_gzip = 0
    print("| file | bytes | gzip -6 |\n|---|---|---|")
    names = sorted(os.path.relpath(os.path.join(d, f), site_dir) for d, _, fs in os.walk(site_dir) for f in fs)
    for name in names:
        with open(os.path.join(site_dir, name), "rb") as f:
            body = f.read()
        packed = len(gzip.compress(body, 6))
        total += len(body)
        total_gzip += packed
        print(f"| {name} | {mb(len(body))} | {mb(packed)} |")
    print(f"| all | {mb(total)} | {mb(total_gzip)} |")

    site = Site(site_dir)
    first_frames, after_data, served, second = [], [], 0, 0
    try:
        for _ in range(loads):
            with GamePage() as page:
                site.served()
                page.open_game(site)
                page.wait_for("() => Module.firstFrameMs !== undefined", timeout=60)
                first_frames.append(page.evaluate("() => Module.firstFrameMs"))
                page.wait_for("() => navigator.serviceWorker.controller !== null", timeout=60)
                page.wait_for(CACHE_FILLED, timeout=60)
                served = site.served()
                page.driver.refresh()
                page.wait_for_game()
                second = site.served()
        for _ in range(loads):
            with GamePage() as page:
                page.emulate_phone(844, 390)
                page.cdp("Emulation.setCPUThrottlingRate", rate=4)
                page.open_game(site)
                page.wait_for("() => Module.firstFrameMs !== undefined", timeout=120)
                after_data.append(page.evaluate(FIRST_FRAME_AFTER_DATA))
    finally:
        site.close()
    print(f"\nfetched by a first visit: {mb(served)}; by a second: {mb(second)}")
    print(f"first frame after navigation over {loads} loads: {spread(first_frames)}")
    print(f"phone, CPU slowed 4x: first frame after the data file arrived, over {loads} loads: {spread(after_data)}")


FIRST_FRAME_AFTER_DATA = """() => Module.firstFrameMs -
  performance.getEntriesByType('resource').find((e) => e.name.endsWith('/index.data')).responseEnd"""


def spread(values):
    values = sorted(values)
    return f"median {round(values[len(values) // 2])} ms ({round(values[0])} to {round(values[-1])} ms)"


if __name__ == "__main__":
    main()
