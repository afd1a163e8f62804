#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number of seconds
# (default 20), starting from the seed corpora in fuzz/corpus, one fuzzer per core at a time.
# New inputs go to a scratch folder, not into the repository, and the fuzzers run there, so a
# file one would write by a relative name lands nowhere else. Any crash fails the script and
# leaves its input behind.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-20}
scripts/deps.sh --fuzz
build=$(realpath -m "${SPHERION_FUZZ_BUILD_DIR:-build-fuzz}")
CC=clang CXX=clang++ scripts/configure.sh "$build" RelWithDebInfo \
  -DSPHERION_FUZZ=ON -DSPHERION_GUI=OFF -DSPHERION_TESTS=OFF -DSPHERION_BENCH=OFF >/dev/null
cmake --build "$build" --target spherion_fuzzers
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Each fuzzer's summary is shown when it ends, from a log of its own.
fuzz_one() {
  local target=$1 name status=0
  name=$(basename "$target")
  mkdir -p "$scratch/$name" "$scratch/run-$name"
  (cd "$scratch/run-$name" && exec "$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/$name-" "$scratch/$name" "$root/fuzz/corpus/${name#fuzz_}") \
    >"$scratch/$name.log" 2>&1 || status=$?
  echo "== $name for ${seconds}s"
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss|.*ERROR|.*cov:)' \
    "$scratch/$name.log" | tail -4
  return "$status"
}
export -f fuzz_one
export seconds build scratch root
printf '%s\n' "$build"/fuzz/fuzz_* | xargs -P"$(nproc)" -I{} bash -c 'fuzz_one "$@"' _ {}
