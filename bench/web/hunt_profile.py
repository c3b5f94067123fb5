"""Where the hunt's main-thread time goes in the page: a DevTools CPU profile
(JavaScript and wasm; "(program)" is the browser's own work on that thread,
e.g. WebGL's command encoding) of the same walk as hunt_cost_bench.py, summed
by function. Build the page with function names kept to read the wasm's:
emcmake cmake ... -DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs.

  /usr/bin/python3 bench/web/hunt_profile.py SITE-DIR [TOP]"""
import collections
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from harness import GamePage, Site  # noqa: E402
from hunt_cost_bench import busy_seconds, enter_hunt, walk  # noqa: E402

SAMPLE_US = 200


def profile_hunt(site):
    """The CPU profile of the walk, and its busy seconds a second."""
    with GamePage() as page:
        page.open_game(site)
        enter_hunt(page)
        page.cdp("Profiler.enable")
        page.cdp("Profiler.setSamplingInterval", interval=SAMPLE_US)
        page.cdp("Profiler.start")
        busy, wall = busy_seconds(page, lambda: walk(page))
        profile = page.cdp("Profiler.stop")["profile"]
        return profile, busy / wall


def self_and_total(profile):
    """Milliseconds by function name: its own time, and its time with its callees'."""
    nodes = {n["id"]: n for n in profile["nodes"]}
    parent = {c: n["id"] for n in profile["nodes"] for c in n.get("children", [])}
    own, total = collections.Counter(), collections.Counter()
    for node_id, delta in zip(profile["samples"], profile["timeDeltas"]):
        ms = delta / 1000
        own[nodes[node_id]["callFrame"]["functionName"] or "(anonymous)"] += ms
        seen = set()
        while node_id is not None:
            name = nodes[node_id]["callFrame"]["functionName"] or "(anonymous)"
            if name not in seen:
                total[name] += ms
                seen.add(name)
            node_id = parent.get(node_id)
    return own, total


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: /usr/bin/python3 bench/web/hunt_profile.py SITE-DIR [TOP]")
    top = int(sys.argv[2]) if len(sys.argv) == 3 else 40
    site = Site(sys.argv[1])
    try:
        profile, busy = profile_hunt(site)
    finally:
        site.close()
    own, total = self_and_total(profile)
    seconds = (profile["endTime"] - profile["startTime"]) / 1e6
    print(f"{seconds:.1f} s profiled; main thread busy {busy:.3f} s a second (TaskDuration)")
    for title, table in (("own time", own), ("with callees", total)):
        print(f"\n-- {title}, ms a second --")
        for name, ms in table.most_common(top):
            print(f"{ms / seconds:8.1f}  {name}")


if __name__ == "__main__":
    main()
