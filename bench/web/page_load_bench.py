"""The browser page's download and loading time, in Debian's chromium (headless,
software WebGL) from a local server: the bytes of each file the page fetches
(and what gzip would make of them), and the time from navigation to the game's
first drawn frame, over several fresh loads.

  tools/run-web-bench.sh        (builds the page, then runs this)
  /usr/bin/python3 bench/web/page_load_bench.py SITE-DIR [LOADS]"""
import gzip
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from harness import GamePage, Site  # noqa: E402


def mb(n):
    return f"{n / 1e6:.2f} MB"


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: /usr/bin/python3 bench/web/page_load_bench.py SITE-DIR [LOADS]")
    site_dir = sys.argv[1]
    loads = int(sys.argv[2]) if len(sys.argv) == 3 else 5

    total = total_gzip = 0
    print("| file | bytes | gzip -6 |\n|---|---|---|")
    for name in sorted(os.listdir(site_dir)):
        with open(os.path.join(site_dir, name), "rb") as f:
            body = f.read()
        packed = len(gzip.compress(body, 6))
        total += len(body)
        total_gzip += packed
        print(f"| {name} | {mb(len(body))} | {mb(packed)} |")
    print(f"| all | {mb(total)} | {mb(total_gzip)} |")

    site = Site(site_dir)
    first_frames, served = [], 0
    try:
        for _ in range(loads):
            with GamePage() as page:
                site.served()
                page.open_game(site)
                page.wait_for("() => Module.firstFrameMs !== undefined", timeout=60)
                first_frames.append(page.evaluate("() => Module.firstFrameMs"))
                served = site.served()
    finally:
        site.close()
    first_frames.sort()
    print(f"\nfetched by one load: {mb(served)}")
    print(f"first frame after navigation over {loads} loads: median {round(first_frames[len(first_frames) // 2])} ms "
          f"({round(first_frames[0])} to {round(first_frames[-1])} ms)")


if __name__ == "__main__":
    main()
