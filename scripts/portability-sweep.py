#!/usr/bin/env python3
"""Writes the seeded random sweep that scripts/portability.sh runs on every platform: mostly
runs that end in a collision or at the step limit, some rejected by the input check.

    scripts/portability-sweep.py [--lines 10000] [--seed 7] > tests/portability/sweep.jsonl
"""
import argparse
import json
import random


def text(rng, low, high):
    return repr(round(rng.uniform(low, high), rng.randint(0, 6)))


def line(rng, number):
    scenario = {"id": number,
                "massA": text(rng, 0.01, 500), "massB": text(rng, 0.01, 500),
                "speedA": text(rng, 0.01, 400), "speedB": text(rng, 0.01, 400),
                "dirA": [text(rng, -1, 1) for _ in range(3)],
                "dirB": [text(rng, -1, 1) for _ in range(3)]}
    if rng.random() < 0.7:
        scenario["posA"] = [round(rng.uniform(-150, 150), rng.randint(0, 4)) for _ in range(3)]
        scenario["posB"] = [round(rng.uniform(-150, 150), rng.randint(0, 4)) for _ in range(3)]
    if rng.random() < 0.05:  # rejected by the input check
        scenario[rng.choice(["massA", "speedB"])] = rng.choice(["0", "-1", "abc", "1e999"])
    return scenario


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lines", type=int, default=10000)
    parser.add_argument("--seed", type=int, default=7)
    options = parser.parse_args()
    rng = random.Random(options.seed)
    for n in range(1, options.lines + 1):
        print(json.dumps(line(rng, n), separators=(",", ":")))


if __name__ == "__main__":
    main()
