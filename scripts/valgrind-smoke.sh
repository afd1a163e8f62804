#!/usr/bin/env bash
# Builds the GUI smoke tour without sanitizers (Debug, own build folder) and runs it under
# valgrind's memcheck on the offscreen platform: start-up, a batch run and its close, an
# animated run into a collision with the collision view turned, the version window, "end"
# and "quit". Any invalid read or write, use of an uninitialised value or definitely lost
# block fails the script. Extra arguments go to valgrind; SPHERION_VALGRIND_FILTER picks other
# tests of the same program (for instance 'Seeds/GuiStress.*/0', one seed of the stress).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --valgrind
build=${SPHERION_VALGRIND_BUILD_DIR:-build-valgrind}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSPHERION_SANITIZE=OFF \
  -DSPHERION_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j2 --target spherion_stress_tests

export QT_QPA_PLATFORM=offscreen
log="$build/valgrind-smoke.log"
status=0
valgrind --tool=memcheck --error-exitcode=1 --leak-check=full \
  --errors-for-leak-kinds=definite --show-leak-kinds=definite --num-callers=30 \
  --log-file="$log" "$@" \
  "$build/tests/stress/spherion_stress_tests" --gtest_filter="${SPHERION_VALGRIND_FILTER:-GuiSmoke.*}" || status=$?
grep -E 'ERROR SUMMARY|definitely lost|indirectly lost|Invalid (read|write)' "$log" || true
echo "full report: $log"
exit "$status"
