#!/usr/bin/env python3
"""Runs two builds of spherion-batch on the same seeded random inputs, accepted and rejected
alike, and reports every case whose exit status, standard output, standard error or
trajectory file differ. Used to show that a change leaves the tool's output byte-identical,
or by how much it moves the numbers: for a differing case whose outputs hold the same words
and the same count of numbers, the largest distance between a number and its counterpart in
units in the last place of a double.

    scripts/batch-compare.py OLD_TOOL NEW_TOOL [--cases 500] [--seed 1]
"""
import argparse
import concurrent.futures
import os
import random
import re
import struct
import subprocess
import sys
import tempfile

NUMBER = re.compile(rb"-?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")


def ordered(x):
    """The double's bits as an integer that counts up with its value."""
    bits = struct.unpack("<q", struct.pack("<d", x))[0]
    return bits if bits >= 0 else -(bits & 0x7FFFFFFFFFFFFFFF)


def distances(old, new):
    """The largest distance between corresponding numbers of two outputs: in ulps, and in
    absolute terms for pairs both below 1e-9 (rounding noise about zero, where ulps mean
    nothing). None when the outputs differ in anything but numbers or in how many."""
    if NUMBER.sub(b"#", old) != NUMBER.sub(b"#", new):
        return None
    ulps, noise = 0, 0.0
    for a, b in zip(NUMBER.findall(old), NUMBER.findall(new)):
        a, b = float(a), float(b)
        if max(abs(a), abs(b)) < 1e-9:
            noise = max(noise, abs(a - b))
        else:
            ulps = max(ulps, abs(ordered(a) - ordered(b)))
    return ulps, noise


def number(rng):
    """A field text: mostly ordinary numbers, sometimes edge shapes the check must reject."""
    roll = rng.random()
    if roll < 0.70:
        return repr(round(rng.uniform(-400, 400), rng.randint(0, 6)))
    if roll < 0.80:
        return str(rng.randint(-300, 300))
    if roll < 0.85:
        return "%ge%d" % (rng.uniform(0.1, 9.9), rng.randint(-320, 320))
    return rng.choice(["", " ", "abc", "1,5", "+", "-", ".", "1e", "0", "-0", "1d3", "--1",
                       "0x10", "inf", "nan", "1" + "0" * 400, "4.9e-324", " 7 "])


def positive(rng):
    return number(rng) if rng.random() < 0.2 else repr(round(rng.uniform(0.01, 500), 3))


def vector(rng, spread):
    return ",".join(repr(round(rng.uniform(-spread, spread), rng.randint(0, 4)))
                    if rng.random() > 0.05 else number(rng) for _ in range(3))


def case(rng):
    args = ["--mass-a", positive(rng), "--mass-b", positive(rng),
            "--speed-a", positive(rng), "--speed-b", positive(rng),
            "--dir-a", vector(rng, 1), "--dir-b", vector(rng, 1)]
    if rng.random() < 0.6:
        args += ["--pos-a", vector(rng, 150), "--pos-b", vector(rng, 150)]
    return args


def run(tool, args, folder):
    trajectory = os.path.join(folder, "run.csv")
    done = subprocess.run([tool, *args, "--trajectory", trajectory], capture_output=True,
                          timeout=60)
    content = b""
    if os.path.exists(trajectory):
        with open(trajectory, "rb") as f:
            content = f.read()
        os.remove(trajectory)
    return done.returncode, done.stdout, done.stderr, content


def run_both(old_tool, new_tool, args):
    """Both tools on one case, each in a folder of its own so cases can run side by side."""
    with tempfile.TemporaryDirectory() as folder:
        return run(old_tool, args, folder), run(new_tool, args, folder)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--cases", type=int, default=500)
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()
    rng = random.Random(options.seed)
    differ = 0
    statuses = {}
    worst, worst_noise = 0, 0.0
    unlike = 0
    cases = [case(rng) for _ in range(options.cases)]
    # The cases are drawn first, so the seed gives the same cases however many run at once.
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        results = pool.map(lambda args: run_both(options.old, options.new, args), cases)
        for n, (args, (old, new)) in enumerate(zip(cases, results)):
            statuses[old[0]] = statuses.get(old[0], 0) + 1
            if old != new:
                differ += 1
                parts = [name for name, a, b in zip(("status", "stdout", "stderr", "trajectory"),
                                                    old, new) if a != b]
                apart = [distances(a, b) for a, b in zip(old[1:], new[1:])]
                if None in apart or old[0] != new[0]:
                    unlike += 1
                    size = "not only in numbers"
                else:
                    ulps = max(u for u, _ in apart)
                    noise = max(z for _, z in apart)
                    worst, worst_noise = max(worst, ulps), max(worst_noise, noise)
                    size = "by at most %d ulp (%.3g about zero)" % (ulps, noise)
                print("case %d differs in %s, %s: %s" % (n, ", ".join(parts), size,
                                                        " ".join(args)))
    print("%d cases, exit statuses %s, %d differ" % (options.cases, dict(sorted(statuses.items())),
                                                      differ))
    if differ:
        print("numbers only: %d, at most %d ulp apart (%.3g about zero); otherwise: %d"
              % (differ - unlike, worst, worst_noise, unlike))
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
