"""What the module's tests share: the built tool and module, and exact comparisons."""
import json
import math
import os
import subprocess
from pathlib import Path

import numpy as np
import pytest

SOURCE = Path(os.environ["SPHERION_SOURCE_DIR"])
TOOL = os.environ["SPHERION_BATCH"]
EXAMPLES = sorted((SOURCE / "data" / "scenarios").glob("*.spherion.json"))
TEXT_FIELDS = ["massA", "massB", "speedA", "speedB", "dirA", "dirB"]
CENTRES = ["posA", "posB"]


def tool(*args, stdin=None, lang=None):
    """Runs the built spherion-batch in the C locale (English unless --lang says)."""
    env = dict(os.environ, LC_ALL="C.UTF-8")
    if lang:
        args = ("--lang", lang) + args
    return subprocess.run([TOOL, *args], input=stdin, capture_output=True, text=True, env=env,
                          check=False)


def exact(value):
    """A value whose == compares floats bit for bit (-0.0 apart from 0.0) and keeps key order."""
    if isinstance(value, dict):
        return [(key, exact(item)) for key, item in value.items()]
    if isinstance(value, list):
        return [exact(item) for item in value]
    if isinstance(value, float):
        return ("float", value.hex())
    if isinstance(value, bool):
        return ("bool", value)
    if isinstance(value, int):
        return ("int", value)
    return value


def read_lines(path):
    return [json.loads(line) for line in Path(path).read_text().splitlines() if line.strip()]


def arrays_of(lines):
    """The sweep lines as sweep()'s arrays: one row per line, NaN for a centre left out."""
    arrays = {"id": np.array([line["id"] for line in lines])}
    for key in TEXT_FIELDS:
        values = [line[key] for line in lines]
        kinds = {type(v) for v in np.ravel(np.array(values, dtype=object))}
        # Texts and numbers mixed would all become texts in an array of str.
        arrays[key] = np.array(values, dtype=object if len(kinds) > 1 else None)
    for key in CENTRES:
        arrays[key] = np.array([line.get(key, [math.nan] * 3) for line in lines], dtype=float)
    return arrays


def leaves(value, path=()):
    if isinstance(value, dict):
        for key, item in value.items():
            yield from leaves(item, path + (key,))
    else:
        yield path, value


def at(out, path, row):
    for key in path:
        out = out[key]
    return out[row]


def same_leaf(expected, got):
    """One value of the tool's line against the sweep's row; None is a point left at NaN."""
    if expected is None:
        return bool(np.all(np.isnan(got)))
    if isinstance(expected, list):
        return len(expected) == len(got) and all(same_leaf(e, g) for e, g in zip(expected, got))
    if isinstance(expected, float):
        return isinstance(got, np.floating) and float(got).hex() == expected.hex()
    if isinstance(expected, int):
        return isinstance(got, np.integer) and int(got) == expected
    return str(got) == expected


def check_sweep_against_tool(out, tool_lines):
    """Every line of the tool's --sweep output against the sweep's row of the same place."""
    assert len(out["id"]) == len(tool_lines)
    sweep_paths = {path for path, _ in leaves(out)} - {("id",), ("error", "status"),
                                                       ("error", "message")}
    ran = 0
    for row, line in enumerate(tool_lines):
        assert same_leaf(line["id"], out["id"][row]), row
        if "error" in line:
            assert out["error"]["status"][row] == line["error"]["status"], line
            assert out["error"]["message"][row] == line["error"]["message"], line
            continue
        ran += 1
        assert out["error"]["status"][row] == 0 and out["error"]["message"][row] == ""
        # The tool repeats a case's coefficients of restitution, which the caller gave.
        paths = {path for path, _ in leaves(line)} - {("id",), ("restitution",),
                                                       ("wallRestitution",)}
        assert paths == sweep_paths
        for path, value in leaves(line):
            if path in paths:
                assert same_leaf(value, at(out, path, row)), (row, path, value,
                                                              at(out, path, row))
    return ran


@pytest.fixture(autouse=True)
def english():
    """Every test starts in the module's default language and leaves it so."""
    import spherion
    spherion.set_language("en")
    yield
    spherion.set_language("en")
