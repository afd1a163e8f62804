"""The input check and the scenario reader as exceptions, with the tool's own messages."""
import json

import numpy as np
import pytest
import spherion

from conftest import tool

# Scenarios the tool refuses, each with the exit status it gives.
REFUSED = [
    ({"massA": "0"}, 2),
    ({"speedB": "abc"}, 2),
    ({"dirA": ["0", "0", "0"]}, 2),
    ({"massB": "1e999"}, 2),
    ({"posA": [1000, 0, 0]}, 2),                    # outside the box
    ({"posA": [0, 0, 0], "posB": [1, 0, 0]}, 2),    # overlapping
    ({"massA": True}, 65),
    ({"dirA": ["1", "0"]}, 65),
    ({"posB": [0, "x", 0]}, 65),
    ({"formatVersion": 99}, 65),
    (["not", "an", "object"], 65),
]
EXCEPTION = {2: spherion.InputError, 65: spherion.ScenarioError}


@pytest.mark.parametrize("scenario,status", REFUSED, ids=lambda v: json.dumps(v))
@pytest.mark.parametrize("lang", ["en", "ja"])
def test_refusals_raise_with_the_tools_message(scenario, status, lang, tmp_path):
    path = tmp_path / "case.spherion.json"
    path.write_text(json.dumps(scenario))
    printed = tool("--scenario", str(path), lang=lang)
    assert printed.returncode == status
    message = printed.stderr.rstrip("\n").removeprefix("spherion-batch: ")
    spherion.set_language(lang)
    with pytest.raises(EXCEPTION[status]) as raised:
        spherion.run(str(path))
    assert str(raised.value) == message
    assert isinstance(raised.value, ValueError)
    # Given as a dict, the message does not name a file.
    with pytest.raises(EXCEPTION[status]) as raised:
        spherion.run(scenario)
    assert str(raised.value) == message.removeprefix(f"{path}: ")


def test_unreadable_files_raise_oserror(tmp_path):
    for path in [tmp_path / "missing.json", tmp_path]:
        printed = tool("--scenario", str(path))
        assert printed.returncode == 66
        with pytest.raises(OSError) as raised:
            spherion.run(path)
        assert str(raised.value) == printed.stderr.rstrip("\n").removeprefix("spherion-batch: ")
        with pytest.raises(OSError):
            spherion.sweep({"massA": [1.0]}, base=path)


def test_text_that_is_not_json(tmp_path):
    path = tmp_path / "broken.json"
    path.write_text('{"massA": ')
    printed = tool("--scenario", str(path))
    with pytest.raises(spherion.ScenarioError) as raised:
        spherion.run(path)
    assert str(raised.value) == printed.stderr.rstrip("\n").removeprefix("spherion-batch: ")
    with pytest.raises(spherion.ScenarioError):
        spherion.sweep({"massA": [1.0]}, base=path)


# Arrays that cannot be a sweep at all: refused before any case runs.
BAD_ARRAYS = [
    ({"massA": [1.0, 2.0], "speedA": [1.0, 2.0, 3.0]}, ValueError, "speedA has 3 cases"),
    ({"mass": [1.0]}, ValueError, "no sweep field mass"),
    ({"dirA": [[1, 0], [0, 1]]}, ValueError, "dirA: expected three values"),
    ({"massA": [[1.0, 2.0]]}, ValueError, "massA: expected one value"),
    ({"massA": 10.0}, ValueError, "no array gives one value per case"),
    ({"posA": [[np.nan, 0, 0]]}, ValueError, "posA[0]: NaN for some coordinates"),
    ({"massA": np.array([b"1"], dtype=object)}, TypeError, "massA[0]: expected a text or a number"),
    ({"id": [[1, 2]]}, ValueError, "id: expected one value per case"),
]


@pytest.mark.parametrize("arrays,error,start", BAD_ARRAYS, ids=lambda v: str(v)[:40])
def test_arrays_that_do_not_fit(arrays, error, start):
    with pytest.raises(error) as raised:
        spherion.sweep(arrays)
    assert str(raised.value).startswith(start), str(raised.value)


def test_jobs_and_language_are_checked():
    for jobs in [0, -1, 5000]:
        with pytest.raises(ValueError):
            spherion.sweep({"massA": [1.0]}, jobs=jobs)
    with pytest.raises(ValueError):
        spherion.set_language("fr")
    assert spherion.language() == "en"
    spherion.set_language("ja")
    assert spherion.language() == "ja"


def test_every_function_and_class_says_what_it_does():
    for name in ["run", "sweep", "set_language", "language", "InputError", "ScenarioError"]:
        doc = getattr(spherion, name).__doc__
        assert doc and len(doc.split()) > 10, name
    assert "sweep(arrays" in spherion.__doc__ and spherion.__version__.count(".") == 2
    assert issubclass(spherion.InputError, ValueError)
    assert issubclass(spherion.ScenarioError, ValueError)
