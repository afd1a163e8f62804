#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number of seconds
# (default 20), starting from the seed corpora in fuzz/corpus. New inputs go to a scratch
# folder, not into the repository, and the fuzzers run there, so a file one would write by a
# relative name lands nowhere else. Any crash fails the script and leaves its input behind.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-20}
scripts/deps.sh --fuzz
build=$(realpath -m "${SPHERION_FUZZ_BUILD_DIR:-build-fuzz}")
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSPHERION_FUZZ=ON -DSPHERION_GUI=OFF -DSPHERION_TESTS=OFF -DSPHERION_BENCH=OFF >/dev/null
cmake --build "$build"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in "$build"/fuzz/fuzz_*; do
  name=$(basename "$target")
  corpus=$root/fuzz/corpus/${name#fuzz_}
  mkdir -p "$scratch/$name" "$scratch/run-$name"
  echo "== $name for ${seconds}s"
  (cd "$scratch/run-$name" && exec "$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/$name-" \
    "$scratch/$name" "$corpus") 2>&1 | grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss|.*ERROR|.*cov:)' | tail -4
  test "${PIPESTATUS[0]}" -eq 0
done
