#!/usr/bin/env bash
# Builds the Qt-free core and spherion-batch for WebAssembly (run by Node, with the module's
# JavaScript API) and for Windows (run by Wine, with its zip) with Debian's own toolchains,
# runs the core's tests under Node and Wine, and checks that every build's tool gives the
# Linux tool's bytes: on the committed random sweep and on every shipped example, with its
# trajectory and events files. Needs scripts/deps.sh --portability.
#   SPHERION_LINUX_BATCH=path  the Linux spherion-batch to compare with (CI: the shipped
#                              build's); otherwise one is built in build-linux-core
#   SPHERION_JOBS=N            parallel jobs (default 2)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${SPHERION_JOBS:-2}
out=build-portability
rm -rf "$out"
mkdir -p "$out"
start=$SECONDS
phase() { echo "== $1 ($((SECONDS - start)) s)"; }

if [ -n "${SPHERION_LINUX_BATCH:-}" ]; then
  linux_batch=$(realpath "$SPHERION_LINUX_BATCH")
else
  phase "Linux"
  # Optimised as the other two; GCC 12 at -O3 sees a false overlap in libstdc++'s own string
  # code (GCC bug 105329), as cmake/mingw-w64-x86_64.cmake says.
  cmake -S . -B build-linux-core -G Ninja -DCMAKE_BUILD_TYPE=Release -DSPHERION_GUI=OFF \
    -DSPHERION_TESTS=OFF -DSPHERION_BENCH=OFF -DSPHERION_IPO=OFF -DSPHERION_HARDEN=OFF \
    -DSPHERION_WERROR=ON -DCMAKE_CXX_FLAGS=-Wno-error=restrict > "$out/linux-configure.log"
  cmake --build build-linux-core -j"$jobs" --target spherion-batch > "$out/linux-build.log"
  linux_batch=$PWD/build-linux-core/tools/batch/spherion-batch
fi

phase "WebAssembly and Windows builds"
# The JavaScript API's test compares the module with the Linux tool.
cmake --preset wasm -DSPHERION_REFERENCE_BATCH="$linux_batch" > "$out/wasm-configure.log"
cmake --preset mingw > "$out/mingw-configure.log"
# Side by side: each build ends in links that keep one core alone busy.
build() {
  if ! cmake --build "build-$1" -j"$jobs" > "$out/$1-build.log" 2>&1; then
    cat "$out/$1-build.log" >&2
    return 1
  fi
}
build wasm &
wasm_build=$!
build mingw &
mingw_build=$!
built=0
wait "$wasm_build" || built=1
wait "$mingw_build" || built=1
[ "$built" -eq 0 ]

phase "WebAssembly tests under Node"
ctest --test-dir build-wasm -j"$jobs" --output-on-failure

export WINEPREFIX=$PWD/build-mingw/wine-prefix WINEDEBUG=-all
wine=/usr/lib/wine/wine64
phase "Windows tests under Wine"
# The tests start Wine side by side: the prefix is made and one server kept for the stage
# first, or two first starts race to make them ("chdir to /tmp/wine-...").
mkdir -p "$WINEPREFIX"
/usr/lib/wine/wineserver64 -p
trap '/usr/lib/wine/wineserver64 -k 2>/dev/null || true' EXIT
"$wine" wineboot --init > "$out/wineboot.log" 2>&1
ctest --test-dir build-mingw -j"$jobs" --output-on-failure
phase "Windows zip"
scripts/windows-zip-check.sh build-mingw "$linux_batch"

# Each tool by the same name; paths are relative, which all of them read alike.
linux_tool() { "$linux_batch" "$@"; }
wasm_tool() { node build-wasm/tools/batch/spherion-batch.js "$@"; }
windows_tool() { "$wine" build-mingw/tools/batch/spherion-batch.exe "$@"; }
platforms=(linux wasm windows)

phase "Comparing outputs"
run_platform() {
  local platform=$1 dir=$out/$1 code name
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
}
for platform in "${platforms[@]}"; do
  run_platform "$platform"
done
status=0
for platform in "${platforms[@]:1}"; do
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
