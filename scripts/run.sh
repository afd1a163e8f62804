#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
build=${SPHERION_BUILD_DIR:-build}
scripts/configure.sh "$build" "${SPHERION_BUILD_TYPE:-RelWithDebInfo}"
cmake --build "$build" --target spherion spherion-batch
if [ -x "$build/src/app/spherion" ]; then
  exec "$build/src/app/spherion" "$@"
fi
exec "$build/tools/batch/spherion-batch" "$@"
