#!/usr/bin/env bash
# The style checks CI runs: every C++ file as .clang-format writes it, and clang-tidy's checks
# from .clang-tidy on the program's and the tools' sources. Needs a configured build folder
# (its compile_commands.json); the first argument names it (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --lint
build=${1:-build}
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${sources[@]}"
echo "formatting: ${#sources[@]} files as .clang-format writes them"
mapfile -t checked < <(git ls-files 'src/*.cpp' 'tools/*.cpp')
printf '%s\n' "${checked[@]}" | xargs -P"$(nproc)" -n4 clang-tidy -p "$build" --quiet 2>/dev/null
echo "clang-tidy: ${#checked[@]} files clean"
