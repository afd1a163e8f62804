#!/usr/bin/env bash
# Configures a build folder with Ninja, through ccache where it is installed.
#   scripts/configure.sh BUILD_FOLDER BUILD_TYPE [cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
type=$2
shift 2
launcher=()
if command -v ccache >/dev/null; then
  # The test programs' precompiled headers are cached only when ccache may overlook their
  # timestamps and macros.
  launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_SLOPPINESS=pch_defines,time_macros;ccache")
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${launcher[@]}" "$@"
