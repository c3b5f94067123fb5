"""The scenario format of tests/scenarios/README.md, for the tests that play
scenarios outside the C++ suite (the browser page, the Windows build under
Wine): a driver script whose commands may be followed by "? {JSON}" lines that
their answers must contain. Plain Python, nothing to install."""
import json


def _is_command(line):
    t = line.lstrip(" \t\r")
    return t != "" and t[0] not in "#?"


def is_subset(expected, actual):
    """Expected values are a deep subset of the answer: objects by key, arrays
    element by element and of equal length, scalars exactly (true is not 1)."""
    if isinstance(expected, dict):
        return isinstance(actual, dict) and all(k in actual and is_subset(v, actual[k])
                                                for k, v in expected.items())
    if isinstance(expected, list):
        return (isinstance(actual, list) and len(actual) == len(expected)
                and all(is_subset(e, a) for e, a in zip(expected, actual)))
    if isinstance(expected, bool) or isinstance(actual, bool):
        return type(expected) is type(actual) and expected == actual
    return expected == actual


def parse_scenario(text):
    """The commands, each with its line and expectations, and the format's faults."""
    steps, faults = [], []
    for index, raw in enumerate(text.split("\n")):
        line = raw.rstrip("\r")
        if _is_command(line):
            steps.append({"line": index + 1, "command": line, "expected": []})
            continue
        t = line.strip()
        if not t.startswith("?"):
            continue
        try:
            expected = json.loads(t[1:])
        except ValueError:
            expected = None
        if not steps:
            faults.append(f"line {index + 1}: expectation before any command")
        elif not isinstance(expected, dict):
            faults.append(f"line {index + 1}: expectation is not a JSON object")
        else:
            steps[-1]["expected"].append(expected)
    return steps, faults


def mismatches(steps, answer_lines):
    """What the answers (one JSON text per command, in order) miss of the steps'
    expectations; a command without any must answer "ok":true."""
    found = []
    for index, step in enumerate(steps):
        where = f"line {step['line']} `{step['command']}`"
        if index >= len(answer_lines):
            found.append(f"{where}: no answer (the run ended before it)")
            continue
        line = answer_lines[index]
        try:
            answer = json.loads(line)
        except ValueError:
            found.append(f"{where}: answer is not JSON: {line}")
            continue
        if not step["expected"] and answer.get("ok") is not True:
            found.append(f"{where}: failed: {line}")
        for e in step["expected"]:
            if not is_subset(e, answer):
                found.append(f"{where}: expected {json.dumps(e)}, answered {line}")
    return found


if __name__ == "__main__":
    # python3 scenario_format.py SCENARIO ANSWERS: prints each mismatch; status 1 if any.
    import sys
    with open(sys.argv[1], encoding="utf-8") as f:
        scenario_steps, problems = parse_scenario(f.read())
    with open(sys.argv[2], encoding="utf-8") as f:
        answers = [line.rstrip("\r\n") for line in f if line.strip()]
    problems += mismatches(scenario_steps, answers)
    for p in problems:
        print(p[:400])
    sys.exit(1 if problems else 0)
