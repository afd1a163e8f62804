#!/usr/bin/env bash
# The style checks CI runs: every C++ file as .clang-format writes it, and clang-tidy's checks
# from .clang-tidy on the program's and the tools' sources. Needs a built build folder (its
# compile_commands.json and generated headers); the first argument names it (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --lint
build=${1:-build}
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${sources[@]}"
echo "formatting: ${#sources[@]} files as .clang-format writes them"
# A batched build hands clang-tidy files that include sources, which its suspicious-include
# check would report; that check is made here instead, on the sources themselves.
if git grep -n -E '^#include ["<].*\.(cpp|cc|cxx)[">]' -- src tools; then
  echo "a source includes another source" >&2
  exit 1
fi
mapfile -t units < <(scripts/tidy-units.py "$build")
printf '%s\n' "${units[@]}" | xargs -P"$(nproc)" -n1 clang-tidy -p "$build" --quiet \
  --checks=-bugprone-suspicious-include 2>/dev/null
mapfile -t checked < <(git ls-files 'src/*.cpp' 'tools/*.cpp' 'python/*.cpp' ':!tools/wasm/*')
echo "clang-tidy: ${#checked[@]} files clean, read as ${#units[@]} units"
