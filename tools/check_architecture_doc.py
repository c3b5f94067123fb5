#!/usr/bin/env python3
"""Checks that docs/architecture.md and its pictures' sources show the house as
it is, and names each fault. Exit status 1 when there is any.

    tools/check_architecture_doc.py [ROOT]   (default: the checkout this script is in)

A room is a folder of engine/ or src/ (and engine/ itself, which holds
engine.h). Every room must appear in the page, as `engine/audio/`, and as a
node of docs/architecture/rooms.dot, as "engine/audio"; neither may name a
room that does not exist. Every scene name of src/game/scene_names.h must be a
node of docs/architecture/scene-flow.dot (a quoted name at the start of a
line), and every such node must be a scene name. The arrows of rooms.dot
between two subsystems (rooms of src/ other than src/app and src/game, which
the picture draws once for all) must be exactly the includes between them.
Includes are resolved as tools/check_includes.py resolves them. Needs no
Graphviz.
"""
import pathlib
import re
import sys

import tree_check

ROOM_IN_PAGE = re.compile(r"`(engine/|(?:engine|src)/[a-z0-9_]+/)`")
ROOM_IN_DOT = re.compile(r'"((?:engine|src)(?:/[a-z0-9_]+)?)"')
SCENE_NAME = re.compile(r'inline\s+constexpr\s+char\s+\w+\[\]\s*=\s*"([^"]+)"')
SCENE_NODE = re.compile(r'^\s*"([^"]+)"\s*(?:\[|;|$)', re.MULTILINE)
# A node is declared alone on its line; an edge's ends are not nodes declared.
EDGE = re.compile(r"->")
# The ends of one arrow line: a quoted room or a { group } of them on each side.
ARROW_END = re.compile(r'\{[^}]*\}|"[^"]+"')
WHOLE_SRC = {"src/app", "src/game"}


def rooms_on_disk(root: pathlib.Path):
    rooms = {"engine"}
    for top in ("engine", "src"):
        rooms |= {f"{top}/{d.name}" for d in (root / top).iterdir() if d.is_dir()}
    return rooms


def rooms_in_page(text: str):
    return {m.rstrip("/") for m in ROOM_IN_PAGE.findall(text)}


def rooms_in_dot(text: str):
    return set(ROOM_IN_DOT.findall(text))


def scene_nodes(text: str):
    return {m for line in text.splitlines() if not EDGE.search(line) for m in SCENE_NODE.findall(line)}


def subsystem_includes(root: pathlib.Path):
    arrows = set()
    for source in tree_check.sources(root, "src"):
        room = "/".join(source.relative_to(root).parts[:2])
        for line in source.read_text(encoding="utf-8", errors="replace").splitlines():
            include = tree_check.INCLUDE.match(line)
            resolved = include and include.group(1) == '"' and tree_check.resolve(root, source, include.group(2))
            if not resolved or not resolved.startswith("src/"):
                continue
            target = "/".join(resolved.split("/")[:2])
            if target != room and not {room, target} & WHOLE_SRC:
                arrows.add((room, target))
    return arrows


def subsystem_arrows(text: str):
    arrows = set()
    for line in text.splitlines():
        parts = line.split("->")
        for left, right in zip(parts, parts[1:]):
            lefts = ROOM_IN_DOT.findall((ARROW_END.findall(left) or [""])[-1])
            rights = ROOM_IN_DOT.findall((ARROW_END.findall(right) or [""])[0])
            arrows |= {(a, b) for a in lefts for b in rights
                       if a.startswith("src/") and b.startswith("src/") and not {a, b} & WHOLE_SRC}
    return arrows


def read(path: pathlib.Path, faults):
    if not path.is_file():
        faults.append(f"{path}: missing")
        return ""
    return path.read_text(encoding="utf-8")


def check(root: pathlib.Path):
    faults = []
    page = read(root / "docs/architecture.md", faults)
    rooms_dot = read(root / "docs/architecture/rooms.dot", faults)
    flow_dot = read(root / "docs/architecture/scene-flow.dot", faults)
    names = read(root / "src/game/scene_names.h", faults)
    disk = rooms_on_disk(root)
    for where, shown in (("docs/architecture.md", rooms_in_page(page)),
                         ("docs/architecture/rooms.dot", rooms_in_dot(rooms_dot))):
        faults += [f"{where}: room {room}/ is missing" for room in sorted(disk - shown)]
        faults += [f"{where}: room {room}/ does not exist" for room in sorted(shown - disk)]
    drawn, real = subsystem_arrows(rooms_dot), subsystem_includes(root)
    faults += [f"docs/architecture/rooms.dot: {a} includes {b}, no arrow shows it" for a, b in sorted(real - drawn)]
    faults += [f"docs/architecture/rooms.dot: the arrow {a} -> {b} is no include" for a, b in sorted(drawn - real)]
    scenes, nodes = set(SCENE_NAME.findall(names)), scene_nodes(flow_dot)
    faults += [f"docs/architecture/scene-flow.dot: scene {s} is missing" for s in sorted(scenes - nodes)]
    faults += [f"docs/architecture/scene-flow.dot: {s} is not a scene name" for s in sorted(nodes - scenes)]
    return faults


if __name__ == "__main__":
    sys.exit(tree_check.run(check))
