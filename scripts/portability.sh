#!/usr/bin/env bash
# Builds the Qt-free core and spherion-batch for Linux, WebAssembly (run by Node) and Windows
# (run by Wine) with Debian's own toolchains, runs the core's tests under Node and Wine, and
# checks that the three tools give the same bytes: on a seeded random sweep and on every
# shipped example, with its trajectory and events files. Needs scripts/deps.sh --portability.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${SPHERION_JOBS:-2}
out=build-portability
rm -rf "$out"
mkdir -p "$out"
start=$SECONDS
phase() { echo "== $1 ($((SECONDS - start)) s)"; }

phase "Linux"
# Optimised as the other two; GCC 12 at -O3 sees a false overlap in libstdc++'s own string
# code (GCC bug 105329), as cmake/mingw-w64-x86_64.cmake says.
cmake -S . -B build-linux-core -G Ninja -DCMAKE_BUILD_TYPE=Release -DSPHERION_GUI=OFF \
  -DSPHERION_TESTS=OFF -DSPHERION_BENCH=OFF -DSPHERION_IPO=OFF -DSPHERION_HARDEN=OFF \
  -DSPHERION_WERROR=ON -DCMAKE_CXX_FLAGS=-Wno-error=restrict > "$out/linux-configure.log"
cmake --build build-linux-core -j"$jobs" --target spherion-batch

phase "WebAssembly"
cmake --preset wasm > "$out/wasm-configure.log"
cmake --build build-wasm -j"$jobs"
phase "WebAssembly tests under Node"
ctest --test-dir build-wasm -j"$jobs" --output-on-failure

phase "Windows"
cmake --preset mingw > "$out/mingw-configure.log"
cmake --build build-mingw -j"$jobs"
export WINEPREFIX=$PWD/build-mingw/wine-prefix WINEDEBUG=-all
wine=/usr/lib/wine/wine64
phase "Windows tests under Wine"
ctest --test-dir build-mingw -j"$jobs" --output-on-failure

# Each tool by the same name; paths are relative, which all three read alike.
linux_tool() { build-linux-core/tools/batch/spherion-batch "$@"; }
wasm_tool() { node build-wasm/tools/batch/spherion-batch.js "$@"; }
windows_tool() { "$wine" build-mingw/tools/batch/spherion-batch.exe "$@"; }

phase "Comparing outputs"
status=0
for platform in linux wasm windows; do
  dir=$out/$platform
  mkdir -p "$dir"
  # Exit status 1: some lines were rejected, as some are meant to be.
  code=0
  "${platform}_tool" --sweep tests/portability/sweep.jsonl --jobs "$jobs" > "$dir/sweep.jsonl" ||
    code=$?
  echo "$code" > "$dir/sweep.status"
  for example in data/scenarios/*.spherion.json; do
    name=$(basename "$example" .spherion.json)
    code=0
    "${platform}_tool" --scenario "$example" --trajectory "$dir/$name.trajectory.csv" \
      --events "$dir/$name.events.csv" > "$dir/$name.json" 2> "$dir/$name.err" || code=$?
    echo "$code" > "$dir/$name.status"
  done
done
for platform in wasm windows; do
  if diff -r "$out/linux" "$out/$platform" > "$out/$platform.diff"; then
    echo "$platform: the same bytes as Linux ($(ls "$out/linux" | wc -l) files," \
      "$(wc -l < "$out/linux/sweep.jsonl") sweep lines)"
  else
    echo "$platform: differs from Linux, see $out/$platform.diff" >&2
    status=1
  fi
done
phase "Done"
exit "$status"
