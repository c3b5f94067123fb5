#!/usr/bin/env python3
"""Checks the layout's include rules over engine/ and src/ and names every
file that breaks one (file:line: what it includes, and the rule). Exit status 1
when any does.

    tools/check_includes.py [ROOT]      (default: the checkout this script is in)

A quoted include is looked up as the compiler would: beside the file, then
below engine/, then below src/. An include that resolves nowhere (a generated
header) is left alone.
"""
import pathlib
import re
import sys
from typing import NamedTuple

import tree_check


class Rule(NamedTuple):
    files: str          # the rule covers files below this folder...
    exempt: tuple       # ...except those below these
    what: str           # "path": a resolved include below `target`; "header": a
                        # header name matching `target`; "macro": a conditional
                        # that tests a macro matching `target`
    target: str
    says: str           # the fault, for the report
    allowed: tuple = () # with "path": includes resolved below these pass


PLATFORM_HEADERS = (r"(SDL2?/.*|SDL.*|emscripten(/.*)?\.h|windows\.h|winbase\.h|shellapi\.h|shlobj\.h"
                    r"|io\.h|direct\.h|unistd\.h|fcntl\.h|sys/.*|dlfcn\.h|pthread\.h|signal\.h|termios\.h)")
PLATFORM_MACROS = (r"_WIN32|_WIN64|WIN32|__EMSCRIPTEN__|__APPLE__|__MACH__|__linux__|__linux|__unix__|__unix"
                   r"|__ANDROID__|_MSC_VER|__MINGW32__|__MINGW64__|__CYGWIN__|__FreeBSD__|_POSIX_VERSION"
                   r"|TARGET_OS_\w+")

RULES = [
    Rule("engine/", (), "path", "src/", "the engine includes the game"),
    Rule("src/", (), "path", "engine/backend/", "the game includes the engine's backend"),
    Rule("engine/", ("engine/backend/",), "header", PLATFORM_HEADERS, "a platform header outside engine/backend/"),
    Rule("src/", (), "header", PLATFORM_HEADERS, "a platform header outside engine/backend/"),
    Rule("engine/", ("engine/backend/",), "macro", PLATFORM_MACROS, "a platform test outside engine/backend/"),
    Rule("src/", (), "macro", PLATFORM_MACROS, "a platform test outside engine/backend/"),
    # Only the composition root includes src/app/: the context the scenes share
    # lives below them, in src/game/.
    Rule("src/", ("src/app/",), "path", "src/app/", "a subsystem includes the composition root"),
    Rule("src/game/", (), "path", "src/", "the shared room includes a subsystem above it", ("src/game/",)),
]

CONDITIONAL = re.compile(r"^\s*#\s*(if|ifdef|ifndef|elif|elifdef|elifndef)\b(.*)")


def covers(rule: Rule, relative: str) -> bool:
    return relative.startswith(rule.files) and not any(relative.startswith(e) for e in rule.exempt)


def faults_in_line(root, source, relative, line):
    include = tree_check.INCLUDE.match(line)
    conditional = CONDITIONAL.match(line)
    for rule in RULES:
        if not covers(rule, relative):
            continue
        if include and rule.what == "header" and re.fullmatch(rule.target, include.group(2)):
            yield f"includes {include.group(2)}: {rule.says}"
        elif include and rule.what == "path" and include.group(1) == '"':
            resolved = tree_check.resolve(root, source, include.group(2))
            if (resolved and resolved.startswith(rule.target)
                    and not any(resolved.startswith(a) for a in rule.allowed)):
                yield f"includes {resolved}: {rule.says}"
        elif conditional and rule.what == "macro":
            tested = re.search(rf"\b({rule.target})\b", conditional.group(2))
            if tested:
                yield f"tests {tested.group(1)}: {rule.says}"


def check(root: pathlib.Path):
    faults = []
    for top in ("engine", "src"):
        for source in tree_check.sources(root, top):
            relative = source.relative_to(root).as_posix()
            for number, line in enumerate(source.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                faults += [f"{relative}:{number}: {fault}" for fault in faults_in_line(root, source, relative, line)]
    return faults


if __name__ == "__main__":
    sys.exit(tree_check.run(check))
