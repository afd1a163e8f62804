"""The README's Python tutorial runs as written and draws its figure."""
import os
import re
import subprocess
import sys

from conftest import SOURCE


def tutorial():
    readme = (SOURCE / "README.md").read_text()
    section = readme.split("## The batch run from Python\n", 1)[1].split("\n## ", 1)[0]
    blocks = re.findall(r"^```python\n(.*?)^```$", section, re.S | re.M)
    assert len(blocks) == 1
    return blocks[0]


def test_the_readme_tutorial_runs_and_writes_its_figure(tmp_path):
    script = tmp_path / "tutorial.py"
    script.write_text(tutorial())
    # Its own process: a figure written where it runs, with a backend that needs no display.
    env = dict(os.environ, MPLBACKEND="Agg", MPLCONFIGDIR=str(tmp_path / "mpl"))
    done = subprocess.run([sys.executable, str(script)], cwd=tmp_path, env=env,
                          capture_output=True, text=True, check=False)
    assert done.returncode == 0, done.stderr
    assert re.fullmatch(r"3\d\d of 361 directions meet A; the quickest at \d+\.\d+°\n",
                        done.stdout), done.stdout
    figure = tmp_path / "angle-sweep.png"
    assert figure.read_bytes()[:8] == b"\x89PNG\r\n\x1a\n"
    assert figure.stat().st_size > 10000  # points and axes, not an empty canvas
