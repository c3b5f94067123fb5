#!/usr/bin/python3
"""Writes the two playthrough scenarios of the shipped map by playing them.

    /usr/bin/python3 tools/make_playthrough.py [--binary build-play/quillmarsh]
        [--pace-main 1.5] [--pace-alt 1.5] [--only main|alternate] [--dry-run]

The generator drives the real game through its headless driver, line by line,
the way a player would: it steers with touches on the arc (the arc's x is the
heading in degrees), sets the pace with the arrow buttons, rests at pace 0 when
the unicorns tire, answers every message with Continue, and at the towns uses
the shop menu: food through the purchase scene, the keyboard scene and the
alert box at Elven Town 1, then "Leave Town" at every town. It reads the road
(the red boxes of assets/level.json in list order) and the footpath to Sunward
Cape (assets-src/map/map.json) and steers along them by pure pursuit.

Everything that changes the game is recorded, with `?` checks at each arrival,
into tests/scenarios/playthrough_main_ending.txt and
playthrough_alternate_ending.txt; queries it only needs for its own decisions
(state, console) are not. The game is deterministic under a fixed seed and
every random draw is forced with `rng`, so the recorded script replays the run
exactly, whatever the seed. It prints the measured balance at the end and fails
(exit 1) if the run breaks a rule of the map: an unexpected message, a death,
starvation, or days to the main ending outside 9 to 13.
"""
import argparse
import json
import math
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

NO_EVENT = 5000       # an event draw (1 to 10000) of 210 or more: nothing happens
SPELL_WORKS = 1       # the teleport spell's draw (1 to 100): below 100 it works
LOOKAHEAD = 14.0      # units along the path that the steering aims ahead
TURN_TOLERANCE = 2.5  # degrees of heading error tolerated before steering again
MAX_SEGMENT = 30      # ticks run in one wait at most
REST_BELOW = 25.0     # stamina at which the caravan stops to rest
PACE_STEP = 0.5
ARC_Y = 50
FOOD_BOUGHT = 15      # kg bought at Elven Town 1, at the shop's 10 g a kilogram
FOOD_PRICE = 10


class GameError(Exception):
    pass


class Driver:
    """The game under the driver; every command answers one JSON line."""

    def __init__(self, binary, documents):
        self.proc = subprocess.Popen(
            [binary, "--headless", "--seed", "1", "--documents", documents],
            cwd=ROOT, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
            text=True, bufsize=1)

    def send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline()
        if not answer:
            raise GameError("the game ended at: " + line)
        return json.loads(answer)

    def close(self):
        self.proc.stdin.close()
        self.proc.wait()


class Recorder:
    """Runs commands and keeps those that change the game, with their checks."""

    def __init__(self, driver):
        self.driver = driver
        self.lines = []
        self.pending_wait = 0

    def _flush_wait(self):
        # Waits are whole frames, so back-to-back waits add up exactly.
        if self.pending_wait:
            self.lines.append("wait %d" % self.pending_wait)
            self.pending_wait = 0

    def comment(self, text):
        self._flush_wait()
        self.lines.extend("# " + t if t else "#" for t in text.split("\n"))

    def blank(self):
        self._flush_wait()
        self.lines.append("")

    def act(self, cmd, expect=None):
        answer = self.driver.send(cmd)
        if not answer.get("ok"):
            raise GameError("%s -> %s" % (cmd, answer))
        if expect is not None and not subset(expect, answer):
            raise GameError("%s -> %s, expected %s" % (cmd, answer, expect))
        if cmd.startswith("wait ") and expect is None:
            self.pending_wait += int(cmd.split()[1])
        else:
            self._flush_wait()
            self.lines.append(cmd)
            if expect is not None:
                self.lines.append("? " + json.dumps(expect, separators=(",", ":"), ensure_ascii=False))
        return answer

    def query(self, cmd):
        return self.driver.send(cmd)

    def text(self):
        self._flush_wait()
        return "\n".join(self.lines) + "\n"


def subset(want, got):
    if isinstance(want, dict):
        return isinstance(got, dict) and all(k in got and subset(v, got[k]) for k, v in want.items())
    if isinstance(want, list):
        return isinstance(got, list) and len(want) == len(got) and all(subset(a, b) for a, b in zip(want, got))
    if isinstance(want, (int, float)) and not isinstance(want, bool):
        return isinstance(got, (int, float)) and not isinstance(got, bool) and float(want) == float(got)
    return want == got


# ---------------------------------------------------------------- the map

def load_map():
    with open(os.path.join(ROOT, "assets", "level.json")) as f:
        boxes = json.load(f)
    with open(os.path.join(ROOT, "assets-src", "map", "map.json")) as f:
        source = json.load(f)
    road = [(b["x"], b["y"]) for b in boxes if b["color"] == "colorRed" and b["label"] == "road"]
    named = {}
    for b in boxes:
        named.setdefault(b["label"], (b["x"], b["y"]))
    return road, named, [tuple(p) for p in source["trail"]]


class Path:
    """A polyline with arc length, for the pure-pursuit steering."""

    def __init__(self, points):
        self.points = points
        self.s = [0.0]
        for a, b in zip(points, points[1:]):
            self.s.append(self.s[-1] + math.dist(a, b))
        self.progress = 0.0

    def project(self, p):
        """The arc length of the nearest point at or after the progress so far."""
        best, best_s = None, self.progress
        for i, (a, b) in enumerate(zip(self.points, self.points[1:])):
            if self.s[i + 1] < self.progress - 5:
                continue
            ab = (b[0] - a[0], b[1] - a[1])
            l2 = ab[0] ** 2 + ab[1] ** 2
            t = max(0.0, min(1.0, ((p[0] - a[0]) * ab[0] + (p[1] - a[1]) * ab[1]) / l2))
            q = (a[0] + t * ab[0], a[1] + t * ab[1])
            d = math.dist(p, q)
            if best is None or d < best - 1e-9:
                best, best_s = d, self.s[i] + t * math.sqrt(l2)
        return best_s, best

    def at(self, s):
        s = max(0.0, min(self.s[-1], s))
        for i in range(len(self.points) - 1):
            if s <= self.s[i + 1] or i == len(self.points) - 2:
                a, b = self.points[i], self.points[i + 1]
                t = (s - self.s[i]) / max(1e-9, self.s[i + 1] - self.s[i])
                return (a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]))

    def aim(self, p):
        """Heading in degrees (0 up, 90 right) toward the point LOOKAHEAD ahead."""
        s, _ = self.project(p)
        t = self.at(s + LOOKAHEAD)
        if math.dist(p, t) < 1e-6:
            t = self.points[-1]
        return math.degrees(math.atan2(t[0] - p[0], -(t[1] - p[1])))


def whole(v):
    return int(v) if float(v).is_integer() else v


def angle_gap(a, b):
    return abs((a - b + 180) % 360 - 180)


def step(p, heading, pace):
    r = math.radians(heading)
    return (p[0] + pace * math.sin(r), p[1] - pace * math.cos(r))


# ---------------------------------------------------------------- playing

def await_message(rec):
    """Lets time pass until a message has printed in full; returns its text."""
    for _ in range(200):
        c = rec.query("console")
        text = " ".join(r.strip() for r in c["rows"] if r.strip())
        # Continue shows while a message prints, and before its first letter the
        # console is still blank: wait for text that has stopped printing.
        if c["continueVisible"] and not c["printing"] and text:
            return text
        rec.act("wait 500")
    raise GameError("no message came")


class Player:
    def __init__(self, rec, pace, log):
        self.rec = rec
        self.pace = pace
        self.arc_x = 750       # where the arc is drawn at a fresh build
        self.log = log
        self.off_path = 0.0    # the farthest the caravan strayed from the line it follows

    def state(self):
        return self.rec.query("state")

    def stamina(self, st):
        alive = [u["hp"] for u in st.get("unicorns", []) if u["alive"]]
        if not alive:
            raise GameError("the unicorns have died")
        return min(alive)

    def steer(self, heading):
        # The arc's x is the heading in degrees; 360 + h keeps the arc mid-screen.
        x = int(round(360 + ((heading + 180) % 360 - 180)))
        if x == self.arc_x:
            return x
        self.rec.act("touch began %d %d" % (self.arc_x, ARC_Y))
        self.rec.act("touch moved %d %d" % (x, ARC_Y))
        self.rec.act("touch ended %d %d" % (x, ARC_Y))
        self.arc_x = x
        return x

    def set_pace(self, target, current):
        while current < target:
            self.rec.act("tapimg img/arrowUp.png")
            current += PACE_STEP
        while current > target:
            self.rec.act("tapimg img/arrowDown.png")
            current -= PACE_STEP
        self.rec.act("state", {"pace": whole(target)})

    def run_ticks(self, n):
        # One event draw per tick; two spare draws in case a tick falls on the edge.
        self.rec.act("rng " + " ".join([str(NO_EVENT)] * (n + 2)))
        self.rec.act("wait %d" % (n * 1000))

    def rest(self, st):
        hp = self.stamina(st)
        self.rec.comment("The unicorns tire (stamina %d): stop and rest at pace 0 (the resting menu shows)." % hp)
        self.set_pace(0, st["pace"])
        shown = [o.get("text") for o in self.rec.query("objects")["objects"] if o["type"] == "text"]
        if "Camping" not in shown:
            raise GameError("no resting menu at pace 0")
        ticks = math.ceil((100 - hp) / 6.0) + 1
        self.run_ticks(ticks)
        st = self.state()
        if self.stamina(st) < 100 or st["gamePaused"]:
            raise GameError("the rest did not restore the unicorns: %s" % st)
        self.log.append(("rest", st["days"], hp))
        self.set_pace(self.pace, 0)

    def wait_for_message(self):
        return await_message(self.rec)

    def drive(self, path):
        """Drives along path until the game stops for a message; returns its text."""
        while True:
            st = self.state()
            if st["gamePaused"]:
                return self.wait_for_message()
            p = (st["x"], st["y"])
            if st["pace"] > 0 and self.stamina(st) <= REST_BELOW:
                self.rest(st)
                continue
            if st["pace"] == 0:
                self.steer(path.aim(p))
                self.rec.comment("Pick the pace: %g." % self.pace)
                self.set_pace(self.pace, 0)
                continue
            heading = path.aim(p)
            if angle_gap(heading, st["rotation"]) > TURN_TOLERANCE:
                st["rotation"] = self.steer(heading)
            path.progress, off = path.project(p)
            self.off_path = max(self.off_path, off)
            self.run_ticks(self.ticks_ahead(path, p, st))

    def ticks_ahead(self, path, p, st):
        # Run until the heading would need a correction or the unicorns a rest.
        saved = path.progress
        hp = self.stamina(st)
        n = 0
        q = p
        while n < MAX_SEGMENT:
            q = step(q, st["rotation"], st["pace"])
            hp -= st["pace"] * 10 / 20
            n += 1
            path.progress = path.project(q)[0]
            if angle_gap(path.aim(q), st["rotation"]) > TURN_TOLERANCE or hp <= REST_BELOW:
                break
        path.progress = saved
        return n


# ---------------------------------------------------------------- the scripts

def start_game(rec):
    rec.comment("The title, the language menu, Normal, and the story skipped.")
    rec.act("wait 5500")
    rec.act("tap English")
    rec.act("wait 400")
    rec.act("scene", {"scene": "chooseDifficulty"})
    rec.act("tap Normal")
    rec.act("scene", {"scene": "sotryOrSkipStory"})
    for key, value in (("KGofFood", 25), ("NumberOfUnicorns", 20), ("gold", 3000)):
        rec.act("get " + key, {"value": value})
    rec.act("tap Skip story")
    rec.act("frames 2")
    rec.act("scene", {"scene": "mainGameScreen"})
    rec.act("state", {"pace": 0, "gamePaused": True, "days": 0})
    rec.blank()
    rec.comment("The opening message; Continue starts the journey at Mistral's End.")
    if not await_message(rec).startswith("Stear the caravan carefully,"):
        raise GameError("no opening message")
    rec.act("console", {"continueVisible": True, "printing": False})
    rec.act("tap [Continue...]")
    rec.act("get gameStarted", {"value": True})
    return rec.query("wait 0")["t"]


ARRIVALS = {
    "Landmark Reached!": None,
    "Elven Town.": None,
    "Goblin Town.": None,
    "Reached main game ending!": "enteredMainGameEnding",
    "Reached alternate game ending!": "enteredAlternateGameEnding",
}

PLACE_NAMES = {
    "enteredMountain1": "Maelstrom Peak", "enteredMountain2": "Evermist Hills",
    "enteredMountain3": "Enchanted Spires", "enteredElvenTown1": "Elven Town 1",
    "enteredElvenTown2": "Elven Town 2", "enteredElvenTown3": "Elven Town 3",
    "enteredGoblinTown": "Goblin Town",
}
EXITS = {
    "enteredMountain1": "mountain1_exit", "enteredMountain2": "mountain2_exit",
    "enteredMountain3": "mountain3_exit", "enteredElvenTown1": "elf_t1_exit",
    "enteredElvenTown2": "elf_t2_exit", "enteredElvenTown3": "elf_t3_exit",
    "enteredGoblinTown": "gob_t_exit",
}
TOWNS = ("enteredElvenTown1", "enteredElvenTown2", "enteredElvenTown3", "enteredGoblinTown")


def arrival_flag(rec):
    for flag in list(PLACE_NAMES) + ["enteredMainGameEnding", "enteredAlternateGameEnding"]:
        if rec.query("get " + flag).get("value") is True:
            return flag
    return None


LANDMARKS = {
    "enteredMountain1": ("backgrounds/Maelstrom-Peak.png", "Welcome to Maelstrom Peak!"),
    "enteredMountain2": ("backgrounds/Evermist-Hills.png", "Welcome to Evermist Hills!"),
    "enteredMountain3": ("backgrounds/Enchanted-Spires.png", "Welcome to Enchanted Spires!"),
}


def visit_landmark(rec, flag):
    """The landmark scene: its picture, the opening theme, its welcome; Continue goes back."""
    picture, welcome = LANDMARKS[flag]
    rec.comment("The landmark scene tells %s to the opening theme; Continue goes back to the journey."
                % PLACE_NAMES[flag])
    rec.act("frames 1")
    rec.act("scene", {"scene": "showLandmark"})
    rec.act("get backgroundImage", {"value": picture})
    rec.act("audio", {"music": "audio/QuillmarshOpening.mp3"})
    text = await_message(rec)
    if text != welcome:
        raise GameError("the landmark told %r, not %r" % (text, welcome))
    rows = rec.query("console")["rows"]
    rec.act("console", {"continueVisible": True, "printing": False, "rows": rows})
    rec.act("tap [Continue...]")
    rec.act("frames 2")
    rec.act("scene", {"scene": "mainGameScreen"})


def food_label(food):
    return "Purchase Food Item count %d KG,Price:%dg" % (food, FOOD_PRICE)


def picture(shown, buttons):
    """What an `objects` check holds of the objects shown: kind, text or image, and
    with buttons whether each text takes a tap (positions are the layout's business)."""
    out = []
    for o in shown:
        keep = {k: o[k] for k in ("type", "text", "image") if k in o}
        if buttons and o["type"] == "text":
            keep["tappable"] = o["tappable"]
        out.append(keep)
    return out


def check_shop_menu(rec, gold, food):
    """The shop menu as it stands: its texts and pictures, with the purse and the food store."""
    rec.act("scene", {"scene": "shopMenu"})
    shown = rec.query("objects")["objects"]
    texts = [o["text"] for o in shown if o["type"] == "text"]
    for want in ("Gold %dgrams" % gold, food_label(food), "Leave Town"):
        if want not in texts:
            raise GameError("the shop menu lacks %r: %s" % (want, texts))
    rec.act("objects", {"objects": picture(shown, True)})


def buy_food(rec, food, gold):
    """Food through the purchase scene: its arrival text, the count typed, "✔" in the alert box."""
    rec.comment("\"Purchase Food\": the item scene sets the parameters and passes on to the purchase\n"
                "scene, whose arrival text tells the purse and the price.")
    rec.act("tap " + food_label(food))
    rec.act("frames 2")
    rec.act("scene", {"scene": "buyStoreItemGeneral"})
    rec.act("get setVariable", {"value": "KGofFood"})
    rec.act("get itemPrice", {"value": FOOD_PRICE})
    text = await_message(rec)
    for want in ("You have:%d grams of gold:" % gold, "costs %d grams of gold" % FOOD_PRICE):
        if want not in text:
            raise GameError("the purchase scene did not tell %r: %r" % (want, text))
    rows = rec.query("console")["rows"]
    rec.act("console", {"continueVisible": True, "printing": False, "rows": rows})
    rec.comment("Continue asks for the count on the keyboard scene: %d kg, then Enter." % FOOD_BOUGHT)
    rec.act("tap [Continue...]")
    rec.act("frames 1")
    rec.act("scene", {"scene": "LinuxScreenKeyboardScene"})
    rec.act("get inputBoxPrompt", {"value": "How many KG of food do you want to buy?:"})
    rec.act("type %d" % FOOD_BOUGHT)
    rec.act("key enter")
    rec.act("frames 2")
    rec.act("scene", {"scene": "buyStoreItemGeneral"})
    question = "You want to buy:%d, KG of food right?" % FOOD_BOUGHT
    shown = rec.query("objects")["objects"]
    texts = [o.get("text") for o in shown if o["type"] == "text"]
    if texts[-3:] != [question, "✔", "✘"]:
        raise GameError("no alert box asking %r on top: %s" % (question, texts))
    rec.comment("The alert box on top asks \"%s\"; \"✔\" pays and fades back to the shop menu."
                % question)
    rec.act("objects", {"objects": picture(shown, False)})
    rec.act("tap ✔")
    rec.act("get KGofFood", {"value": food + FOOD_BOUGHT})
    rec.act("get gold", {"value": gold - FOOD_BOUGHT * FOOD_PRICE})
    rec.act("get inputBuffer", {"value": "input unset"})
    rec.act("wait 450")
    rec.comment("The menu is built again with the new purse and store.")
    check_shop_menu(rec, gold - FOOD_BOUGHT * FOOD_PRICE, food + FOOD_BOUGHT)
    return FOOD_BOUGHT


def visit_town(rec, flag, buy):
    """The shop menu to the town music; food bought if buy; "Leave Town". Returns the kg bought."""
    rec.comment("The shop menu of %s to the town music%s." % (
        PLACE_NAMES[flag], ": buy %d kg of food, then leave" % FOOD_BOUGHT if buy else "; leave at once"))
    rec.act("frames 1")
    food = rec.query("get KGofFood")["value"]
    gold = rec.query("get gold")["value"]
    check_shop_menu(rec, gold, food)
    rec.act("audio", {"music": "audio/town.mp3"})
    rec.act("get KGofFood", {"value": food})
    rec.act("get gold", {"value": gold})
    bought = buy_food(rec, food, gold) if buy else 0
    rec.comment("\"Leave Town\" goes back to the journey.")
    rec.act("tap Leave Town")
    rec.act("frames 2")
    rec.act("scene", {"scene": "mainGameScreen"})
    rec.act("get KGofFood", {"value": food + bought})
    rec.act("get gold", {"value": gold - bought * FOOD_PRICE})
    return bought


def back_on_road(rec, flag, named, days):
    ex, ey = named[EXITS[flag]]
    rec.comment("Back on the road at %s, standing at pace 0." % EXITS[flag])
    st = rec.query("state")
    if abs(st["x"] - ex) > 0.01 or abs(st["y"] - ey) > 0.01:
        raise GameError("not put back on %s: %s" % (EXITS[flag], st))
    # The display holds single floats: the box centre as the caravan has it.
    rec.act("state", {"pace": 0, "gamePaused": False, "days": days, "x": st["x"], "y": st["y"]})
    rec.act("get " + flag, {"value": False})


def play(rec, player, legs, named, buy_at):
    """legs: function(flag) -> the Path to drive after that arrival, or None at an ending."""
    path = legs(None)
    bought = 0
    while True:
        message = player.drive(path)
        rec.blank()
        if message.startswith("Trying to cross the river"):
            rec.comment("A ford: the third heroine's teleport spell; its draw is forced to work.")
            rec.act("console", {"continueVisible": True, "printing": False})
            rec.act("rng %d %s" % (SPELL_WORKS, " ".join([str(NO_EVENT)] * 3)))
            rec.act("tap [Continue...]")
            player.rec.act("wait 1500")
            player.rec.act("frames 2")
            continue
        if message not in ARRIVALS:
            raise GameError("unexpected message: %r" % message)
        rec.comment("\"%s\" on the console: Continue hands over to the next scene." % message)
        rec.act("console", {"continueVisible": True, "printing": False})
        rec.act("tap [Continue...]")
        flag = arrival_flag(rec)
        if flag is None:
            raise GameError("no arrival flag after %r" % message)
        st = rec.query("get caravan")["value"]
        days = rec.query("get daysPassed")["value"]
        rec.act("get " + flag, {"value": True})
        rec.act("get daysPassed", {"value": days})
        rec.act("get caravan", {"value": {"rotation": st["rotation"]}})
        player.log.append(("arrive", flag, days))
        if flag in ("enteredMainGameEnding", "enteredAlternateGameEnding"):
            return days, bought
        if flag in TOWNS:
            bought += visit_town(rec, flag, flag == buy_at)
        else:
            visit_landmark(rec, flag)
        back_on_road(rec, flag, named, days)
        path = legs(flag)


def finish(rec, flag, picture):
    rec.act("get backgroundImage", {"value": picture})
    food = rec.query("get KGofFood")["value"]
    rec.act("get KGofFood", {"value": food})
    rec.blank()
    rec.comment("The ending on the landmark scene: the ending theme, the story and the credits\n"
                "rolling up to the end; Continue goes back to the journey, which finds the\n"
                "ending's flag and leaves for the language menu.")
    rec.act("frames 1")
    rec.act("scene", {"scene": "showLandmark"})
    rec.act("audio", {"music": "audio/ending.mp3"})
    text = await_message(rec)
    if not text.endswith("END."):
        raise GameError("the ending did not roll to its end: %r" % text)
    rows = rec.query("console")["rows"]
    rec.act("console", {"continueVisible": True, "printing": False, "rows": rows})
    rec.act("tap [Continue...]")
    rec.act("frames 2")
    rec.act("scene", {"scene": "menu"})
    rec.act("get " + flag, {"value": False})


HEADER = """# Generated by tools/make_playthrough.py from the shipped map; edit the generator,
# not this file, and rerun it (the generator plays the game through the driver and
# records what it did). %s
#
# Steering is a drag on the arc (its x is the heading in degrees), the pace is
# the arrow buttons, and the unicorns rest at pace 0 when they tire. Every
# event draw is forced to "nothing happens" (`rng %d ...`, the draw is 1 to
# 10000 and only 1 to 209 acts), and each ford's spell draw to "works" (1 of 1
# to 100), so the run is the same whatever the seed. Every town is the shop
# menu: %d kg of food bought at Elven Town 1 through the purchase scene, the
# keyboard scene and the alert box, and "Leave Town" back to the town's exit.
# Measured: %s.
"""


def write(name, text, dry):
    path = os.path.join(ROOT, "tests", "scenarios", name)
    if dry:
        print("(dry run: %s not written)" % path)
        return
    with open(path, "w") as f:
        f.write(text)
    print("wrote", os.path.relpath(path, ROOT))


def summary(player, days, bought, minutes):
    rests = sum(1 for e in player.log if e[0] == "rest")
    return ("%d days at pace %g, %d kg of food bought, %d rests, %.1f minutes of game time,"
            " at most %.1f units off the line" % (days, player.pace, bought, rests, minutes, player.off_path))


def main_ending(binary, pace, dry):
    road, named, _ = load_map()
    with tempfile.TemporaryDirectory() as docs:
        drv = Driver(binary, docs)
        rec = Recorder(drv)
        player = Player(rec, pace, [])
        started = start_game(rec)
        legs = lambda flag: Path(road)
        days, bought = play(rec, player, legs, named, "enteredElvenTown1")
        finish(rec, "enteredMainGameEnding", "backgrounds/crown-of-eternity.png")
        food = rec.query("get KGofFood")["value"]
        minutes = (rec.query("wait 0")["t"] - started) / 60000
        drv.close()
    text = summary(player, days, bought, minutes)
    print("main ending:", text, "; food left %g kg" % food)
    for e in player.log:
        print("  ", *e)
    body = rec.text()
    head = HEADER % ("From the menu along the red road to The Valley of Eternity.", NO_EVENT, FOOD_BOUGHT, text)
    write("playthrough_main_ending.txt", head + "\n" + body, dry)
    if not 9 <= days <= 13:
        print("BALANCE OFF: %d days to the main ending, not 9 to 13" % days, file=sys.stderr)
        return False
    return True


def alternate_ending(binary, pace, dry):
    road, named, trail = load_map()
    footpath = trail + [named["alt_end"]]
    with tempfile.TemporaryDirectory() as docs:
        drv = Driver(binary, docs)
        rec = Recorder(drv)
        player = Player(rec, pace, [])
        started = start_game(rec)

        def legs(flag):
            if flag in (None, "enteredMountain1"):
                return Path(road)
            if flag == "enteredElvenTown1":
                rec.comment("Leave the road on the dotted footpath south-east to Sunward Cape.")
                return Path([named["elf_t1_exit"]] + footpath)
            raise GameError("the footpath passes no place after Elven Town 1: %s" % flag)

        days, bought = play(rec, player, legs, named, "enteredElvenTown1")
        finish(rec, "enteredAlternateGameEnding", "backgrounds/altEnding.png")
        minutes = (rec.query("wait 0")["t"] - started) / 60000
        drv.close()
    text = summary(player, days, bought, minutes)
    print("alternate ending:", text)
    for e in player.log:
        print("  ", *e)
    head = HEADER % ("From the menu past Maelstrom Peak and Elven Town 1, then along the footpath to Sunward Cape.",
                     NO_EVENT, FOOD_BOUGHT, text)
    write("playthrough_alternate_ending.txt", head + "\n" + rec.text(), dry)
    return True


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--binary", default=os.path.join(ROOT, "build-play", "quillmarsh"))
    # The pace the map is balanced for (see docs/map.md).
    ap.add_argument("--pace-main", type=float, default=1.5)
    ap.add_argument("--pace-alt", type=float, default=1.5)
    ap.add_argument("--only", choices=("main", "alternate"))
    ap.add_argument("--dry-run", action="store_true", help="play and report, write nothing")
    ap.add_argument("--strict", action="store_true", help="fail when the main ending is not 9 to 13 days away")
    ap.add_argument("--measure", action="store_true", help="play both endings at several paces, write nothing")
    args = ap.parse_args()
    ok = True
    try:
        if args.measure:
            for pace in (0.5, 1, 1.5, 2, 3):
                for run in (main_ending, alternate_ending):
                    try:
                        run(args.binary, pace, True)
                    except GameError as e:
                        print("%s at pace %g: %s" % (run.__name__, pace, e))
            return 0
        if args.only != "alternate":
            ok &= main_ending(args.binary, args.pace_main, args.dry_run)
        if args.only != "main":
            ok &= alternate_ending(args.binary, args.pace_alt, args.dry_run)
    except GameError as e:
        print("make_playthrough: " + str(e), file=sys.stderr)
        return 1
    return 0 if ok or not args.strict else 1


if __name__ == "__main__":
    sys.exit(main())
