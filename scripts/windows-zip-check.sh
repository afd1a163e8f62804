#!/usr/bin/env bash
# Makes the Windows zip in a configured mingw build (cpack -G ZIP) and checks it as a user
# gets it: exactly the files it should hold, an .exe that needs no DLL beside Windows' own,
# and that .exe, unpacked, running the README's commands under Wine with the same bytes as
# a reference tool (the Linux build's).
#   scripts/windows-zip-check.sh [mingw-build] [reference-spherion-batch]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-mingw}
reference=$(realpath "${2:-build-linux-core/tools/batch/spherion-batch}")
wine=/usr/lib/wine/wine64
export WINEPREFIX=$PWD/$build/wine-prefix WINEDEBUG=-all

fail() {
  echo "windows-zip-check: $*" >&2
  exit 1
}

rm -f "$build"/spherion-batch-*-windows-x86_64.zip
(cd "$build" && cpack -G ZIP > /dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=spherion-batch-$version-windows-x86_64
zip=$build/$name.zip
[ -f "$zip" ] || fail "no zip $zip"

# What it holds: the program, the README, the notices and the examples, in one folder.
expected=$( (
  printf '%s\n' "$name/" "$name/spherion-batch.exe" "$name/README.txt" "$name/THIRD-PARTY.txt" \
    "$name/scenarios/"
  for example in data/scenarios/*.spherion.json; do echo "$name/scenarios/${example##*/}"; done
) | sort)
held=$(python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' \
  "$zip" | sort)
# Folders may be listed or left implicit; the files must be exactly these.
diff <(grep -v '/$' <<<"$expected") <(grep -v '/$' <<<"$held") ||
  fail "$zip holds other files than it should (above: < missing, > extra)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
python3 -m zipfile -e "$zip" "$scratch"
unpacked=$scratch/$name
for package in mingw-w64-x86-64-dev gcc-mingw-w64-base libcli11-dev nlohmann-json3-dev; do
  grep -q "^==== $package\$" "$unpacked/THIRD-PARTY.txt" || fail "no notices of $package"
done

# One file: only DLLs that every Windows has.
dlls=$(x86_64-w64-mingw32-objdump -p "$unpacked/spherion-batch.exe" |
  sed -n 's/^\tDLL Name: //p' | tr '[:upper:]' '[:lower:]' | sort | tr '\n' ' ')
[ "$dlls" = "kernel32.dll msvcrt.dll " ] || fail "spherion-batch.exe needs the DLLs: $dlls"

# The README's commands, from the unpacked folder, as a Windows user types them.
cd "$unpacked"
windows() { "$wine" ./spherion-batch.exe "$@"; }
linux() { "$reference" "$@"; }
windows --help > help.txt || fail "--help failed under Wine"
grep -q -- '--scenario FILE' help.txt || fail "--help does not list --scenario"
for tool in windows linux; do
  mkdir -p "$tool"
  "$tool" --mass-a 30 --speed-b 0 > "$tool/fields.json"
  "$tool" --scenario scenarios/three-to-one.spherion.json \
    --trajectory "$tool/run.csv" > "$tool/three-to-one.json"
  code=0
  "$tool" --scenario scenarios/three-to-one.spherion.json --mass-a 0 --lang ja \
    2> "$tool/refused.txt" || code=$?
  echo "$code" > "$tool/refused.status"
done
# The README's Windows path, with a backslash.
windows --scenario 'scenarios\three-to-one.spherion.json' > backslash.json
cmp backslash.json linux/three-to-one.json || fail "a Windows path gave another result"
diff -r linux windows || fail "the unpacked .exe differs from $reference"
echo "windows-zip-check: $zip: $(wc -l <<<"$held") entries, runs under Wine as $reference does"
