#!/usr/bin/env bash
# Builds everything and runs every test. Extra arguments go to cmake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
build=${SPHERION_BUILD_DIR:-build}
scripts/configure.sh "$build" "${SPHERION_BUILD_TYPE:-RelWithDebInfo}" "$@"
cmake --build "$build"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
