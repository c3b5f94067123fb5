"""The command line shared by the checks that read the checkout's tree
(check_includes.py, check_architecture_doc.py): an optional ROOT (default: the
checkout the tools are in), one line per fault on standard output, exit
status 1 when there is any, 2 when ROOT is no checkout."""
import pathlib
import sys


def run(check) -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    if not (root / "engine").is_dir() or not (root / "src").is_dir():
        print(f"{root} has no engine/ and src/", file=sys.stderr)
        return 2
    faults = check(root)
    for fault in faults:
        print(fault)
    return 1 if faults else 0
