"""The window's picture at sizes other than 1724 x 1024 is as even as the
full-size picture resampled well.

Runs inside a virtual X server (xvfb-run, a screen of at least 1920 x 1080):
the game plays in its window to two still screens (the journey's first
console page, and the journey itself, paused), and at each the window is
resized to every size below and the screen is read back from X. The same
steps played headless give the 1724 x 1024 picture and the objects on it;
that picture, resampled with PIL's Lanczos filter to the window's letterbox,
is the reference. Each window picture must keep close to it on average, and
every text label must carry within 10 % the ink (the sum of its pixels'
distance from the label's background) of the reference: a picture scaled by
nearest neighbour drops or doubles columns of letters, which makes some
words visibly bolder than their neighbours.

    scaled_picture.py QUILLMARSH_BINARY WORKDIR
"""
import json
import os
import subprocess
import sys

from PIL import Image, ImageChops, ImageGrab, ImageStat

SIZES = [(1280, 760), (1366, 768), (1920, 1080)]
CONTENT = (1724, 1024)
# Of 255, per channel, over the letterbox. A picture drawn at the window's size
# reaches 1.4 to 4.8 here: its letters sit on whole pixels, within half a
# pixel of the resampled picture's, whose edges are softer. The ink is what
# tells an even picture from one scaled by nearest neighbour (one such made
# "Load" 15 % lighter and "[Unpause]" 13 % heavier than their references; the
# picture drawn at the window's size keeps every label within 8.1 %).
MEAN_LIMIT = 5
INK_LIMIT = 0.10

# Each screen: the commands that lead to it from the one before, all of
# them still pictures once reached.
SCREENS = [
    ("console", ["wait 5500", "tap English", "wait 400", "tap Normal", "tap Skip story", "wait 17000"]),
    ("journey", ["tap [Continue...]", "wait 500", "tap [Pause]", "wait 1000"]),
]


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def letterbox(w, h):
    """Where the game draws its content in a w x h window (its own rule)."""
    scale = min(w / CONTENT[0], h / CONTENT[1])
    bw, bh = min(w, round(CONTENT[0] * scale)), min(h, round(CONTENT[1] * scale))
    return (w - bw) // 2, (h - bh) // 2, bw, bh, scale


def headless_references(binary, work):
    script = []
    for name, steps in SCREENS:
        script += steps + [f"screenshot {work}/{name}-headless.png", "objects"]
    path = os.path.join(work, "headless.txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(script) + "\nquit\n")
    out = subprocess.run([binary, "--headless", "--seed", "1", "--documents", f"{work}/headless-docs",
                          "--script", path], capture_output=True, text=True, check=True).stdout
    answers = [json.loads(line) for line in out.splitlines()]
    if not all(a.get("ok") for a in answers):
        fail(f"the headless run failed: {out}")
    objects = [a["objects"] for a in answers if "objects" in a]
    return {name: (Image.open(f"{work}/{name}-headless.png").convert("RGB"), objects[i])
            for i, (name, _) in enumerate(SCREENS)}


class Window:
    """The game in its window, driven line by line over its standard input."""

    def __init__(self, binary, work):
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        self.log = open(os.path.join(work, "windowed.log"), "w", encoding="utf-8")
        self.game = subprocess.Popen([binary, "--script", "/dev/stdin", "--seed", "1", "--documents",
                                      f"{work}/windowed-docs"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=self.log, text=True, env=env)
        self.id = subprocess.run(["xdotool", "search", "--sync", "--name", "^Quillmarsh$"], capture_output=True,
                                 text=True, timeout=30).stdout.split()[0]

    def ask(self, command):
        self.game.stdin.write(command + "\n")
        self.game.stdin.flush()
        answer = json.loads(self.game.stdout.readline())
        if not answer.get("ok"):
            fail(f"`{command}` answered {answer}")
        return answer

    def picture_at(self, w, h):
        subprocess.run(["xdotool", "windowmove", self.id, "0", "0", "windowsize", self.id, str(w), str(h)],
                       check=True)
        self.ask("wait 1200")  # the resize arrives and the picture is drawn again
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", self.id], capture_output=True,
                                  text=True, check=True).stdout
        if f"WIDTH={w}\n" not in geometry or f"HEIGHT={h}\n" not in geometry:
            fail(f"the window did not take {w} x {h}: {geometry}")
        return ImageGrab.grab(bbox=(0, 0, w, h), xdisplay=os.environ["DISPLAY"]).convert("RGB")

    def close(self):
        self.game.stdin.write("quit\n")
        self.game.stdin.flush()
        self.game.wait(timeout=30)
        self.log.close()


# Levels of luminance by which a pixel may stray from the label's background
# and still count as background: translucent panels over the picture blend to
# a level or two apart on the GPU and in software, which over a whole label's
# box would weigh as much as a letter.
BACKGROUND_NOISE = 4


def whiteness(picture, box):
    """The least of each pixel's channels: how white it is. The game's labels
    here are white; a coloured line running through a label's box (the
    console's red frame passes under the journey's buttons) is not their ink."""
    r, g, b = picture.crop(box).split()
    return ImageChops.darker(r, ImageChops.darker(g, b))


def ink(picture, box, background):
    """The label's pixels' summed distance from its background."""
    return sum(count * max(0, abs(level - background) - BACKGROUND_NOISE)
               for level, count in enumerate(whiteness(picture, box).histogram()))


def compare(shown, reference, objects, w, h):
    x, y, bw, bh, scale = letterbox(w, h)
    expected = reference.resize((bw, bh), Image.LANCZOS)
    picture = shown.crop((x, y, x + bw, y + bh))
    mean = sum(ImageStat.Stat(ImageChops.difference(picture, expected)).mean) / 3
    worst = (0.0, "")
    for o in objects:
        if o["type"] != "text" or not o["text"].strip():
            continue
        left, top = (o["x"] - o["w"] / 2) * scale, (o["y"] - o["h"] / 2) * scale
        box = (max(0, int(left) - 1), max(0, int(top) - 1), min(bw, int(left + o["w"] * scale) + 2),
               min(bh, int(top + o["h"] * scale) + 2))
        if box[2] <= box[0] or box[3] <= box[1]:
            continue
        background = int(ImageStat.Stat(whiteness(expected, box)).median[0])
        want = ink(expected, box, background)
        if want < 255 * 4:  # nothing drawn there that the reference shows
            continue
        off = ink(picture, box, background) / want - 1
        if abs(off) > abs(worst[0]):
            worst = (off, o["text"].strip())
    return mean, worst


def main():
    binary, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    references = headless_references(binary, work)
    window = Window(binary, work)
    faults = []
    try:
        for name, steps in SCREENS:
            for command in steps:
                window.ask(command)
            reference, objects = references[name]
            for w, h in SIZES:
                shown = window.picture_at(w, h)
                shown.save(f"{work}/{name}-{w}x{h}.png")
                mean, (off, word) = compare(shown, reference, objects, w, h)
                print(f"{name} at {w} x {h}: mean difference {mean:.2f} of 255, "
                      f"the farthest label's ink {off * 100:+.1f} % ({word!r})")
                if mean > MEAN_LIMIT:
                    faults.append(f"{name} at {w} x {h}: mean difference {mean:.2f} > {MEAN_LIMIT}")
                if abs(off) > INK_LIMIT:
                    faults.append(f"{name} at {w} x {h}: {word!r} carries {off * 100:+.1f} % ink")
    finally:
        window.close()
    if faults:
        fail("; ".join(faults))
    print(f"ok: {len(SCREENS)} screens at {len(SIZES)} sizes")


if __name__ == "__main__":
    main()
