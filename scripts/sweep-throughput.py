#!/usr/bin/env python3
"""Measures how fast spherion-batch sweeps against the single-run rate.

The case is the one of the batch-run benchmark (BM_BatchRun6000Steps): A along x, B along z,
from the start-up positions, so that every run takes all 6000 steps. The single-run rate is
that benchmark's; the sweep runs the same case as N lines with --jobs 1 and with one worker
per core, output to the null device. Prints the rates, the sweep's rate as a multiple of
jobs x single-run rate, and the CPU time a line takes, which other load on the machine does not
change as much.

    scripts/sweep-throughput.py [--build build] [--lines 100000]
"""
import argparse
import json
import os
import resource
import subprocess
import sys
import tempfile
import time


def single_rate(bench):
    done = subprocess.run([bench, "--benchmark_filter=^BM_BatchRun6000Steps$",
                           "--benchmark_min_time=3", "--benchmark_format=json"],
                          capture_output=True, text=True, check=True)
    result = json.loads(done.stdout)["benchmarks"][0]
    assert result["time_unit"] == "us"
    return 1e6 / result["real_time"], result["cpu_time"]


def sweep_rate(tool, lines_file, lines, jobs):
    with open(lines_file, "rb") as source, open(os.devnull, "wb") as sink:
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.perf_counter()
        status = subprocess.run([tool, "--sweep", "-", "--jobs", str(jobs)], stdin=source,
                                stdout=sink).returncode
        seconds = time.perf_counter() - start
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if status != 0:
        sys.exit("the sweep failed with status %d" % status)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return lines / seconds, seconds, cpu * 1e6 / lines


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--lines", type=int, default=100000)
    options = parser.parse_args()
    tool = os.path.join(options.build, "tools/batch/spherion-batch")
    bench = os.path.join(options.build, "bench/physics/spherion_physics_bench")
    cores = os.cpu_count()

    line = json.dumps({"dirA": ["1", "0", "0"], "dirB": ["0", "0", "1"]}) + "\n"
    probe = subprocess.run([tool, "--sweep", "-"], input=line, capture_output=True, text=True)
    if json.loads(probe.stdout)["stepCount"] != 6000:
        sys.exit("the case does not run 6000 steps")

    with tempfile.NamedTemporaryFile("w", suffix=".jsonl") as lines_file:
        lines_file.write(line * options.lines)
        lines_file.flush()
        single, single_cpu = single_rate(bench)
        print("single run (BM_BatchRun6000Steps): %.0f runs/s, %.1f us CPU a run"
              % (single, single_cpu))
        for jobs in sorted({1, cores}):
            rate, seconds, cpu = sweep_rate(tool, lines_file.name, options.lines, jobs)
            print("sweep of %d lines, --jobs %d: %.1f s, %.0f lines/s = %.2f x %d x single-run "
                  "rate; %.1f us CPU a line" % (options.lines, jobs, seconds, rate,
                                                 rate / single / jobs, jobs, cpu))
    return 0


if __name__ == "__main__":
    sys.exit(main())
