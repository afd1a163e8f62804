#!/usr/bin/env bash
# Speed of the ported builds, measured (a benchmark, not a test; nothing fails on a figure):
#  1. the 6000-step run (data/scenarios/step-limit.spherion.json) in WebAssembly under Node
#     against the native tool: the module's run() in one Node process (the median of rounds
#     after a warm-up), the WebAssembly tool's and the native tool's sweeps of the same run
#     many times over, each on one thread, without their start-up;
#  2. what the core's own sin, cos, atan and hypot cost in the native BM_TimeStep (and the
#     other physics benchmarks), against the C library's (SPHERION_SYSTEM_MATH) in a scratch
#     build beside it.
# Needs a built build-wasm (scripts/portability.sh) and libbenchmark-dev. Builds its native
# scratch folders in build-speed/.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${SPHERION_JOBS:-2}
scratch=build-speed
mkdir -p "$scratch"
scenario=data/scenarios/step-limit.spherion.json
api=build-wasm/tools/wasm/spherion-api.js
wasm_batch=build-wasm/tools/batch/spherion-batch.js
[ -f "$api" ] && [ -f "$wasm_batch" ] || { echo "build-wasm first: scripts/portability.sh" >&2; exit 1; }

# Native builds as a release optimises them, one with each sin, cos, atan and hypot.
for math in portable system; do
  system=OFF
  [ "$math" = system ] && system=ON
  cmake -S . -B "$scratch/$math" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSPHERION_GUI=OFF \
    -DSPHERION_TESTS=OFF -DSPHERION_BENCH=ON -DSPHERION_WERROR=ON \
    -DCMAKE_CXX_FLAGS=-Wno-error=restrict -DSPHERION_SYSTEM_MATH=$system > /dev/null
  targets=(spherion_physics_bench)
  [ "$math" = portable ] && targets+=(spherion-batch)
  cmake --build "$scratch/$math" -j"$jobs" --target "${targets[@]}" > /dev/null
done
native_batch=$scratch/portable/tools/batch/spherion-batch

echo "== The 6000-step run: WebAssembly under Node ($(node --version)) against native"
# Sweeps of the same run, short and long: the difference is the runs alone, without the
# start-up (Node's, and its compiler's warming up).
short=400
long=20000
python3 -c 'import json, sys; line = json.dumps(json.load(open(sys.argv[1])));
open(sys.argv[2], "w").write((line + "\n") * int(sys.argv[3]))
open(sys.argv[4], "w").write((line + "\n") * int(sys.argv[5]))' \
  "$scenario" "$scratch/short.jsonl" "$short" "$scratch/long.jsonl" "$long"
# Milliseconds per run: the best of five of each sweep.
per_run() {
  python3 - "$short" "$long" "$scratch" "$@" <<'PY'
import subprocess, sys, time
short, long, scratch, command = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3], sys.argv[4:]
def best(lines):
    times = []
    for _ in range(5):
        start = time.perf_counter()
        subprocess.run(command + ["--sweep", f"{scratch}/{lines}.jsonl", "--jobs", "1"],
                       check=True, stdout=subprocess.DEVNULL)
        times.append(time.perf_counter() - start)
    return min(times)
t_short, t_long = best("short"), best("long")
print(f"{(t_long - t_short) * 1000 / (long - short):.3f} {t_short * 1000:.0f}")
PY
}
read -r native native_short < <(per_run "$native_batch")
read -r wasm_tool wasm_short < <(per_run node "$wasm_batch")
api_json=$(node bench/wasm/api_speed.js "$api" "$scenario" 2000 9)
api_ms=$(python3 -c 'import json, sys; print("%.3f" % json.loads(sys.argv[1])["medianMs"])' \
  "$api_json")
ratio() { python3 -c "import sys; print(f'{float(sys.argv[1]) / float(sys.argv[2]):.2f}')" "$1" "$2"; }
echo "native tool's sweep:                  $native ms per run ($short runs: $native_short ms)"
echo "WebAssembly tool's sweep under Node:  $wasm_tool ms per run" \
  "($(ratio "$wasm_tool" "$native") x native; $short runs: $wasm_short ms)"
echo "WebAssembly module's run() in Node:   $api_ms ms per run" \
  "($(ratio "$api_ms" "$native") x native; goal <= 2.5)"

echo "== The portable maths against the C library's, native (Google Benchmark)"
filter='BM_TimeStep$|BM_CollisionResponse$|BM_BatchRun6000Steps$'
# Taken in turns, three rounds: the least median of each stands for it, the others having
# been slowed by whatever else ran.
for round in 1 2 3; do
  for math in portable system; do
    "$scratch/$math/bench/physics/spherion_physics_bench" --benchmark_filter="$filter" \
      --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
      --benchmark_format=json > "$scratch/$math-$round.json" 2> /dev/null
  done
done
python3 - "$scratch" <<'PY'
import json, sys
def least_medians(math):
    least = {}
    for round in (1, 2, 3):
        with open(f"{sys.argv[1]}/{math}-{round}.json") as f:
            for b in json.load(f)["benchmarks"]:
                if b.get("aggregate_name") == "median":
                    name = b["run_name"]
                    time = min(b["cpu_time"], least.get(name, (float("inf"),))[0])
                    least[name] = (time, b["time_unit"])
    return least
portable, system = least_medians("portable"), least_medians("system")
for name, (time, unit) in portable.items():
    cost = (time / system[name][0] - 1) * 100
    goal = " (goal <= 5 %)" if name == "BM_TimeStep" else ""
    print(f"{name:24} portable {time:9.1f}  C library {system[name][0]:9.1f} {unit} CPU"
          f"  cost {cost:+.1f} %{goal}")
PY
