"""run() against the built spherion-batch: the same keys, order and numbers."""
import json
from pathlib import Path

import pytest
import spherion

from conftest import EXAMPLES, exact, tool


@pytest.mark.parametrize("example", EXAMPLES, ids=lambda p: p.name)
def test_run_gives_the_tools_result_for_every_example(example):
    printed = tool("--scenario", str(example))
    assert printed.returncode == 0, printed.stderr
    expected = exact(json.loads(printed.stdout))
    assert exact(spherion.run(str(example))) == expected
    assert exact(spherion.run(Path(example))) == expected
    # The file's contents as a dict are the same scenario.
    assert exact(spherion.run(json.loads(example.read_text()))) == expected


def test_fields_left_out_keep_the_windows_values():
    assert exact(spherion.run({})) == exact(json.loads(tool().stdout))
    numbers = {"massA": 12.5, "speedB": 0, "dirA": [1, 0.5, -0.25], "posB": [10, 20, -30]}
    assert exact(spherion.run(numbers)) == exact(json.loads(
        tool("--mass-a", "12.5", "--speed-b", "0", "--dir-a", "1,0.5,-0.25",
             "--pos-b", "10,20,-30").stdout))


def test_runs_from_several_threads_give_the_same_results():
    # The GIL is let go during a run, so runs from threads overlap in the core.
    import concurrent.futures
    scenarios = [{"dirA": ["1", "0", "0"], "dirB": ["0", "0", str(k)]} for k in range(1, 9)]
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        threaded = list(pool.map(spherion.run, scenarios))
    assert [exact(r) for r in threaded] == [exact(spherion.run(s)) for s in scenarios]
