#!/usr/bin/env python3
"""Measures the Python module's sweep against its single-run rate.

The case is the one of the batch-run benchmark: A along x, B along z from the start-up
positions, so that every run takes all 6000 steps. The single-run rate is spherion.run() on
the case's dict in a loop, its result made a dict each time; the sweep runs the same case
N times into NumPy arrays, once with jobs=1 and once with one job per core. The rounds take
turns; the median of each is printed with the sweep's rate as a multiple of
cores x single-run rate (the aim: 0.8 or more), and the CPU time a case takes, which other
load on the machine changes less than the rates.

    scripts/python-sweep-rate.py [--build build] [--cases 20000] [--runs 4000] [--rounds 3]

Run it with Debian's python3 on an optimised build (scripts/configure.sh BUILD RelWithDebInfo).
"""
import argparse
import os
import statistics
import sys
import time

CASE = {"dirA": ["1", "0", "0"], "dirB": ["0", "0", "1"]}


def timed(work):
    wall, cpu = time.perf_counter(), time.process_time()
    work()
    return time.perf_counter() - wall, time.process_time() - cpu


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--cases", type=int, default=20000)
    parser.add_argument("--runs", type=int, default=4000)
    parser.add_argument("--rounds", type=int, default=3)
    options = parser.parse_args()
    sys.path.insert(0, os.path.join(options.build, "python", "module"))
    import numpy as np
    import spherion

    if spherion.run(CASE)["stepCount"] != 6000:
        sys.exit("the case does not run 6000 steps")
    cores = len(os.sched_getaffinity(0))
    arrays = {"id": np.arange(options.cases), **CASE}

    def single():
        for _ in range(options.runs):
            spherion.run(CASE)

    def sweep(jobs):
        out = spherion.sweep(arrays, jobs=jobs)
        if not np.all(out["stepCount"] == 6000):
            sys.exit("a case of the sweep did not run 6000 steps")

    rates = {"single": [], "sweep1": [], "sweepN": []}
    cpu = {key: [] for key in rates}
    for _ in range(options.rounds):
        for key, work, count in [("single", single, options.runs),
                                 ("sweep1", lambda: sweep(1), options.cases),
                                 ("sweepN", lambda: sweep(cores), options.cases)]:
            wall, used = timed(work)
            rates[key].append(count / wall)
            cpu[key].append(used * 1e6 / count)
    rate = {key: statistics.median(values) for key, values in rates.items()}
    per_case = {key: statistics.median(values) for key, values in cpu.items()}
    print(f"cores: {cores}; {options.rounds} rounds, medians")
    print(f"run() in a loop:      {rate['single']:9.0f} runs/s   {per_case['single']:6.1f} us CPU each")
    print(f"sweep(), jobs=1:      {rate['sweep1']:9.0f} cases/s  {per_case['sweep1']:6.1f} us CPU each"
          f"   {rate['sweep1'] / rate['single']:.2f} x the single-run rate")
    print(f"sweep(), jobs={cores}:      {rate['sweepN']:9.0f} cases/s  {per_case['sweepN']:6.1f} us CPU each"
          f"   {rate['sweepN'] / (cores * rate['single']):.2f} x cores x the single-run rate"
          " (aim: 0.8 or more)")


if __name__ == "__main__":
    main()
