#!/usr/bin/env bash
# The browser edition in one command: builds the WebAssembly module with Debian's emscripten
# (the wasm preset, build-wasm), puts it with the page, its Japanese texts, the sphere model
# and the shipped examples into one folder, and serves that folder on a local port, printing the address.
# Needs scripts/deps.sh --web.
#   --build-only   make the folder and stop (tests, CI, packaging)
#   --out DIR      the folder (default build-web)
#   --port N       the port (default 8000)
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-web
port=8000
serve=1
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) serve=0 ;;
    --out) out=$2; shift ;;
    --port) port=$2; shift ;;
    *) echo "usage: $0 [--build-only] [--out DIR] [--port N]" >&2; exit 64 ;;
  esac
  shift
done

# The build's own output only when it fails: ninja writes the compiler's errors there.
log=$(mktemp)
if { [ -f build-wasm/build.ninja ] || cmake --preset wasm; } > "$log" 2>&1 &&
  cmake --build build-wasm -j"${SPHERION_JOBS:-2}" --target spherion-api >> "$log" 2>&1; then
  rm -f "$log"
else
  cat "$log" >&2
  rm -f "$log"
  exit 1
fi

# Made anew beside the old one and put in place at once, so a server never sees it half made.
next=$(mktemp -d "${out%/}.XXXXXX")
trap 'rm -rf "$next"' EXIT
cp web/*.html web/*.css web/*.js "$next"/
cp build-wasm/tools/wasm/spherion-api.js build-wasm/tools/wasm/spherion-api.wasm "$next"/
cp data/planets2.csv "$next"/
python3 scripts/web-texts.py translations/spherion_ja.ts > "$next/texts-ja.json"
mkdir "$next/examples"
cp data/scenarios/*.spherion.json "$next/examples/"
python3 - "$next/examples" <<'PY'
import json, os, sys
folder = sys.argv[1]
names = sorted(n for n in os.listdir(folder) if n.endswith('.spherion.json'))
entries = []
for name in names:
    with open(os.path.join(folder, name), encoding='utf-8') as f:
        entries.append({'file': name, 'description': json.load(f).get('description', '')})
with open(os.path.join(folder, 'index.json'), 'w', encoding='utf-8') as f:
    json.dump(entries, f, ensure_ascii=False, indent=1)
PY
chmod -R a+rX "$next"
rm -rf "$out"
mv "$next" "$out"
trap - EXIT

if [ "$serve" -eq 0 ]; then
  echo "$out"
  exit 0
fi
echo "Spherion in the browser: http://127.0.0.1:$port/ (Ctrl-C ends)"
exec python3 -m http.server --bind 127.0.0.1 --directory "$out" "$port"
