"""The command line shared by the checks that read the checkout's tree
(check_includes.py, check_architecture_doc.py): an optional ROOT (default: the
checkout the tools are in), one line per fault on standard output, exit
status 1 when there is any, 2 when ROOT is no checkout."""
import pathlib
import re
import sys
from typing import Optional

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def sources(root: pathlib.Path, top: str):
    """Every C++ source file below ROOT/TOP, in a stable order."""
    return [f for f in sorted((root / top).rglob("*")) if f.suffix in SOURCE_SUFFIXES and f.is_file()]


def resolve(root: pathlib.Path, source: pathlib.Path, name: str) -> Optional[str]:
    """Where a quoted include of SOURCE lands, as the build's include folders
    find it: beside the file, then below engine/, then below src/; the path
    from ROOT, or None when it lands nowhere (a generated or missing header)."""
    for base in (source.parent, root / "engine", root / "src"):
        candidate = base / name
        if candidate.is_file():
            return candidate.resolve().relative_to(root.resolve()).as_posix()
    return None


def run(check) -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    if not (root / "engine").is_dir() or not (root / "src").is_dir():
        print(f"{root} has no engine/ and src/", file=sys.stderr)
        return 2
    faults = check(root)
    for fault in faults:
        print(fault)
    return 1 if faults else 0
