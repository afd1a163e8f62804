#!/usr/bin/env bash
# The code that runs threads (the sweep's ordered pool, and the tool that uses it) and its tests
# under ThreadSanitizer. No GUI is built.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
build=${SPHERION_TSAN_BUILD_DIR:-build-tsan}
scripts/configure.sh "$build" Debug -DSPHERION_TSAN=ON -DSPHERION_GUI=OFF -DSPHERION_BENCH=OFF \
  -DSPHERION_WERROR=ON -DCMAKE_CXX_FLAGS_DEBUG=-g1 "$@" >/dev/null
cmake --build "$build" --target spherion_batch_tests spherion-batch
# A race found in the tool run by a test fails that test through the tool's exit status. The
# program's shares of cases run side by side, as in the other builds.
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 ${TSAN_OPTIONS:-}"
ctest --test-dir "$build" -R '^spherion_batch_tests' -j"$(nproc)" --output-on-failure
