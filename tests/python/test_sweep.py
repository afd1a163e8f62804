"""sweep() against spherion-batch --sweep, bit for bit, and the same whatever the jobs."""
import json
import math
import random
import os
import signal
import threading
import _thread

import numpy as np
import pytest
import spherion

from conftest import SOURCE, arrays_of, check_sweep_against_tool, leaves, read_lines, tool

SWEEP = SOURCE / "tests" / "portability" / "sweep.jsonl"


def tool_sweep(path, *args):
    printed = tool("--sweep", str(path), *args)
    assert printed.returncode in (0, 1), printed.stderr
    return [json.loads(line) for line in printed.stdout.splitlines()]


def test_the_committed_sweep_gives_the_tools_numbers():
    out = spherion.sweep(arrays_of(read_lines(SWEEP)))
    tool_lines = tool_sweep(SWEEP)
    ran = check_sweep_against_tool(out, tool_lines)
    # Both kinds of line are there: runs, and cases the input check refused.
    assert 0 < ran < len(tool_lines)


def numeric_lines(count):
    """Fields as JSON numbers (whole and not), some refused, some centres left out."""
    rng = random.Random(11)
    lines = []
    for n in range(1, count + 1):
        line = {"id": n * 10, "massA": round(rng.uniform(-5, 400), rng.randint(0, 5)),
                "massB": rng.randint(0, 300), "speedA": rng.uniform(0, 300),
                "speedB": rng.uniform(0, 300), "dirA": [rng.uniform(-1, 1) for _ in range(3)]}
        if rng.random() < 0.6:
            line["posA"] = [rng.uniform(-180, 180) for _ in range(3)]
        lines.append(line)
    lines[3]["massB"] = True  # not a scenario: a boolean
    return lines


def test_numbers_broadcast_values_and_a_base_as_the_tool_reads_them(tmp_path):
    lines = numeric_lines(80)
    path = tmp_path / "numbers.jsonl"
    # The tool's lines carry the value every case shares; the arrays give it once.
    path.write_text("".join(json.dumps(dict(line, dirB=[0, -1, 0.5])) + "\n" for line in lines))
    base = SOURCE / "data" / "scenarios" / "glancing-blow.spherion.json"
    arrays = {"id": np.array([line["id"] for line in lines]),
              "massA": np.array([line["massA"] for line in lines]),
              "massB": np.array([line["massB"] for line in lines], dtype=object),
              "speedA": np.array([line["speedA"] for line in lines]),
              "speedB": np.array([line["speedB"] for line in lines]),
              "dirA": np.array([line["dirA"] for line in lines]),
              "dirB": [0, -1, 0.5],
              "posA": np.array([line.get("posA", [math.nan] * 3) for line in lines])}
    out = spherion.sweep(arrays, base=base)
    tool_lines = tool_sweep(path, "--scenario", str(base))
    statuses = set(out["error"]["status"].tolist())
    assert {0, 2, 65} <= statuses, statuses
    check_sweep_against_tool(out, tool_lines)
    # A base given as a dict is the same base.
    again = spherion.sweep(arrays, base=json.loads(base.read_text()), jobs=1)
    assert same_arrays(out, again)


def test_coefficients_of_restitution_run_as_the_tool_runs_them(tmp_path):
    base = SOURCE / "data" / "scenarios" / "three-to-one.spherion.json"
    lines = [{"id": n, "restitution": e, "wallRestitution": w}
             for n, (e, w) in enumerate([(1, 1), (0.5, 1), (0, 0.3), (0.8, 0)], start=1)]
    path = tmp_path / "inelastic.jsonl"
    path.write_text("".join(json.dumps(line) + "\n" for line in lines))
    out = spherion.sweep({key: np.array([line[key] for line in lines]) for key in lines[0]},
                         base=base)
    assert check_sweep_against_tool(out, tool_sweep(path, "--scenario", str(base))) == len(lines)
    # The coefficients reached the runs: one set-up parts differently with each.
    assert len({tuple(row) for row in out["velA"].tolist()}) == len(lines)


def same_arrays(one, other):
    """Every array equal, byte for byte, in the same nesting."""
    a, b = list(leaves(one)), list(leaves(other))
    return [p for p, _ in a] == [p for p, _ in b] and all(
        x.dtype == y.dtype and x.shape == y.shape and x.tobytes() == y.tobytes()
        for (_, x), (_, y) in zip(a, b))


def test_one_job_and_many_give_the_same_bytes():
    arrays = arrays_of(read_lines(SWEEP)[:400])
    one = spherion.sweep(arrays, jobs=1)
    assert same_arrays(one, spherion.sweep(arrays, jobs=3))
    assert same_arrays(one, spherion.sweep(arrays))


def test_ids_left_out_count_cases_from_one():
    out = spherion.sweep({"speedA": [10.0, 20.0, 30.0]})
    assert out["id"].tolist() == [1, 2, 3]
    assert list(out)[0] == "id" and list(out)[-1] == "error"


class Stop(Exception):
    pass


def threads_now():
    return len(os.listdir("/proc/self/task"))


def test_ctrl_c_stops_a_running_sweep():
    # The interrupt comes while the workers run. Its handler counts the process's threads:
    # the workers are still there only if the sweep itself looks for signals while they run,
    # rather than leaving the handler to Python once they are done.
    # Far more cases than run before the interrupt on any machine: the sweep stops there.
    cases = {"speedA": np.full(200000, 50.0), "dirA": [1, 0, 0], "dirB": [0, 0, 1]}
    before = threads_now()
    seen = []

    def handler(signum, frame):
        seen.append(threads_now())
        raise Stop()

    previous = signal.signal(signal.SIGINT, handler)
    try:
        threading.Timer(0.2, _thread.interrupt_main).start()
        with pytest.raises(Stop):
            spherion.sweep(cases, jobs=2)
    finally:
        signal.signal(signal.SIGINT, previous)
    assert len(seen) == 1 and seen[0] >= before + 2, (before, seen)
