#!/usr/bin/env bash
# Builds the Debian packages in a configured build folder and checks them as a user gets
# them: what they hold, what they depend on, their hardening, what lintian says of them, the
# desktop metadata and manual pages, the programs run from the unpacked tree, and the Python
# module python3-spherion imported from its unpacked tree by Debian's python3.
#   scripts/package-check.sh [build-folder]     (default: $SPHERION_BUILD_DIR or build)
# Needs: scripts/deps.sh --package --python.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${SPHERION_BUILD_DIR:-build}}
scripts/deps.sh --package --python

fail() {
  echo "package-check: $*" >&2
  exit 1
}

# What lintian says of a package is shown; an error in it fails the check.
lintian_clean() {
  local status=0 report
  echo "== lintian $(basename "$1")"
  report=$(lintian --display-info --fail-on error "$1" 2>&1) || status=$?
  [ -z "$report" ] || echo "$report"
  if [ "$status" -ne 0 ] || grep -q '^E: ' <<<"$report"; then
    fail "lintian reports errors on $(basename "$1") (status $status)"
  fi
  echo "no errors"
}

cmake --build "$build"
(cd "$build" && cpack -G DEB)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/spherion_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no package $deb"
pydeb="$build/python3-spherion_${version}_$(dpkg --print-architecture).deb"
if grep -q '^SPHERION_PYTHON:STRING=OFF$' "$build/CMakeCache.txt"; then
  pydeb=""
  echo "package-check: the build leaves the Python module out (SPHERION_PYTHON=OFF)"
else
  [ -f "$pydeb" ] || fail "no package $pydeb (configure again after scripts/deps.sh --python)"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
dpkg-deb -x "$deb" "$root"
echo "== $deb"
dpkg-deb -c "$deb" | awk '{print $6}'

for file in bin/spherion bin/spherion-batch \
  share/spherion/planets2.csv share/spherion/spherion.txt share/spherion/spherion_en.txt \
  share/spherion/3collisn.pdf share/spherion/3collisn_ja.pdf \
  share/applications/org.example.spherion.desktop \
  share/mime/packages/org.example.spherion.scenario.xml \
  share/metainfo/org.example.spherion.metainfo.xml \
  share/man/man1/spherion.1.gz share/man/man1/spherion-batch.1.gz \
  share/icons/hicolor/scalable/apps/spherion.svg share/icons/hicolor/48x48/apps/spherion.png \
  share/doc/spherion/copyright share/doc/spherion/changelog.gz; do
  [ -f "$root/usr/$file" ] || fail "the package lacks /usr/$file"
done

# The binaries find their libraries where the system keeps them, never beside themselves.
for program in spherion spherion-batch; do
  if readelf -d "$root/usr/bin/$program" | grep -E 'RPATH|RUNPATH'; then
    fail "$program carries a run path"
  fi
done

# Debian's hardening: read-only relocations bound at start-up, and libc's checked calls.
for program in spherion spherion-batch; do
  # Read whole before grep, which would otherwise end readelf early under pipefail.
  elf=$(readelf -hldW --dyn-syms "$root/usr/bin/$program")
  grep -q GNU_RELRO <<<"$elf" || fail "$program has no read-only relocations"
  grep -Eq 'BIND_NOW|FLAGS.*\bNOW\b' <<<"$elf" || fail "$program is not bound now"
  grep -q 'DYN (' <<<"$elf" || fail "$program is not position-independent"
  grep -q '__[a-z_]*_chk' <<<"$elf" || fail "$program calls no fortified libc function"
done
echo "hardening: relro, bind now, PIE and fortified calls in both programs"

lintian_clean "$deb"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libc6; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed"
done

echo "== desktop-file-validate"
hints=$(desktop-file-validate "$root/usr/share/applications/org.example.spherion.desktop" 2>&1) ||
  fail "desktop entry: $hints"
[ -z "$hints" ] || fail "desktop entry: $hints"
echo "no errors, warnings or hints"
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.spherion.metainfo.xml"
echo "== manual pages"
for page in "$root"/usr/share/man/man1/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
  echo "$(basename "$page"): no warnings"
done
for manual in 3collisn.pdf 3collisn_ja.pdf; do
  [ "$(head -c 5 "$root/usr/share/spherion/$manual")" = "%PDF-" ] || fail "$manual is no PDF"
done

# The programs from the unpacked tree, away from the source and build folders and from any
# installed copy, so they can only find their data beside themselves.
cd "$scratch"
export XDG_DATA_DIRS=$scratch/nowhere XDG_DATA_HOME=$scratch/nowhere
echo "== spherion-batch"
"$root/usr/bin/spherion-batch" --help >/dev/null || fail "spherion-batch --help failed"
result=$("$root/usr/bin/spherion-batch" --mass-a 30.0) || fail "the batch run failed"
grep -q '"end":"collision","stepCount":31' <<<"$result" || fail "unexpected result: $result"
echo "--help and a batch run: fine"

echo "== spherion, offscreen for 5 seconds"
status=0
QT_QPA_PLATFORM=offscreen strace -f -qq -e trace=openat -o "$scratch/opened" \
  timeout 5 "$root/usr/bin/spherion" || status=$?
[ "$status" -eq 124 ] || fail "spherion ended with status $status before the timeout"
grep -Eq "\"$root/usr/share/spherion/planets2.csv\".* = [0-9]+$" "$scratch/opened" ||
  fail "spherion did not read its model from the unpacked data folder"
echo "still running at the timeout, with its model from /usr/share/spherion"

[ -n "$pydeb" ] || exit 0
cd - >/dev/null
echo "== $pydeb"
pyroot=$scratch/pyroot
dpkg-deb -x "$pydeb" "$pyroot"
contents=$(dpkg-deb -c "$pydeb" | awk '{print $6}' | grep -v '/$' | sort)
echo "$contents"
expected=$(printf '%s\n' ./usr/share/doc/python3-spherion/changelog.gz \
  ./usr/share/doc/python3-spherion/copyright \
  "./usr/lib/python3/dist-packages/spherion$(/usr/bin/python3 -c \
    'import sysconfig; print(sysconfig.get_config_var("EXT_SUFFIX"))')" | sort)
[ "$contents" = "$expected" ] || fail "python3-spherion holds other files than $expected"
module=$(echo "$pyroot"/usr/lib/python3/dist-packages/spherion.*.so)
elf=$(readelf -hldW --dyn-syms "$module")
grep -Eq 'RPATH|RUNPATH' <<<"$elf" && fail "the module carries a run path"
grep -q GNU_RELRO <<<"$elf" || fail "the module has no read-only relocations"
grep -Eq 'BIND_NOW|FLAGS.*\bNOW\b' <<<"$elf" || fail "the module is not bound now"
# The static libraries' names stay inside: Python's entry point is the one function exported.
exported=$(readelf --dyn-syms -W "$module" | awk '$5 == "GLOBAL" && $4 == "FUNC" && $7 != "UND" {print $8}')
[ "$exported" = PyInit_spherion ] || fail "the module exports more than its entry point: $exported"
echo "hardening: relro and bind now; PyInit_spherion the one function exported"
depends=$(dpkg-deb -f "$pydeb" Depends)
echo "Depends: $depends"
for needed in python3 python3-numpy 'python3-numpy-abi[0-9]+' 'libstdc\+\+6' libc6; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed"
done
lintian_clean "$pydeb"

echo "== python3-spherion, imported from the unpacked tree"
cd "$scratch"
expected=$("$root/usr/bin/spherion-batch" --mass-a 30.0 --dir-b=-1,0,0)
/usr/bin/python3 -s - "$pyroot/usr/lib/python3/dist-packages" "$expected" <<'PYTHON' ||
import json, sys
sys.path.insert(0, sys.argv[1])
import spherion
assert spherion.__file__.startswith(sys.argv[1]), spherion.__file__
expected = json.loads(sys.argv[2])
assert spherion.run({"massA": "30.0", "dirB": ["-1", "0", "0"]}) == expected
out = spherion.sweep({"massA": ["30.0", "0"], "dirB": [-1, 0, 0]}, jobs=2)
assert out["stepCount"][0] == expected["stepCount"] and out["error"]["status"][1] == 2
print("run() gives the unpacked spherion-batch's result; a sweep runs and refuses as it does")
PYTHON
  fail "the unpacked module does not run as the tool does"
