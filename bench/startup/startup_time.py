#!/usr/bin/env python3
"""Times the program's start-up to the configuration window's first paint, and the same
for a minimal Qt window with as many text fields, over many runs each. A third row shows
the configuration window's widgets and font alone, with nothing of the program behind them:
the part of the start-up that is Qt drawing what the user sees.

    bench/startup/startup_time.py BUILD_DIR [--runs N] [--platform NAME]

Each run is timed from starting the process to the line it prints at the first paint;
the process's own ending is not counted. The first runs warm the file cache and are not
counted either."""

import argparse
import os
import statistics
import subprocess
import sys
import time

PROGRAMS = [
    ("program (frmConfig)", "startup_probe"),
    ("minimal window, 34 fields", "startup_minimal_window"),
    ("its widgets and font alone", "startup_form_only"),
]
WARM_UP = 3


def time_to_shown(executable, env):
    start = time.perf_counter()
    process = subprocess.Popen([executable], stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, env=env,
                               cwd=os.path.dirname(executable))
    line = process.stdout.readline()
    elapsed = time.perf_counter() - start
    process.wait()
    if line.strip() != b"shown" or process.returncode != 0:
        sys.exit(f"{executable} did not show its window (exit status {process.returncode})")
    return elapsed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("--runs", type=int, default=50)
    parser.add_argument("--platform", default="offscreen",
                        help="Qt platform plugin (QT_QPA_PLATFORM); offscreen by default")
    args = parser.parse_args()

    env = dict(os.environ, QT_QPA_PLATFORM=args.platform)
    executables = [os.path.join(os.path.abspath(args.build_dir), "bench", "startup", name)
                   for _, name in PROGRAMS]
    for executable in executables:
        for _ in range(WARM_UP):
            time_to_shown(executable, env)
    # The programs take turns, so that a change in the machine's load weighs on all alike.
    times = [[] for _ in PROGRAMS]
    for _ in range(args.runs):
        for k, executable in enumerate(executables):
            times[k].append(time_to_shown(executable, env) * 1000)
    medians = [statistics.median(t) for t in times]
    for (label, _), t in zip(PROGRAMS, times):
        print(f"{label:28} median {statistics.median(t):7.1f} ms  "
              f"mean {statistics.mean(t):7.1f} ms  sd {statistics.stdev(t):5.1f} ms  "
              f"min {min(t):7.1f} ms  ({args.runs} runs)")
    print(f"{'ratio of medians':28} {medians[0] / medians[1]:.2f} "
          f"(widgets and font alone: {medians[2] / medians[1]:.2f})")

if __name__ == "__main__":
    main()
