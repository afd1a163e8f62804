#!/usr/bin/env bash
# Makes sure Debian's packages that the build needs are present. As root it installs the
# missing ones; otherwise it prints the apt-get line to run and fails.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev qt6-l10n-tools qt6-tools-dev libgl-dev
  fonts-ipafont-gothic fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev libmpfr-dev
  libcli11-dev nlohmann-json3-dev python3 python3-jsonschema libqpdf-dev poppler-utils python3-matplotlib
  xdg-utils
)
# Extra tools for the screenshots, the fuzzers, redrawing the icon, building and checking
# the Debian package, the Python module, building the core for WebAssembly and Windows, and
# the browser edition with the browser its tests drive, asked for by name.
for extra in "$@"; do
  case "$extra" in
    --screens) packages+=(xvfb xauth x11-apps imagemagick) ;;
    --fuzz) packages+=(clang libclang-rt-14-dev) ;;
    --valgrind) packages+=(valgrind) ;;
    --icons) packages+=(librsvg2-bin) ;;
    --lint) packages+=(clang-format clang-tidy) ;;
    --package) packages+=(dpkg-dev appstream desktop-file-utils man-db strace lintian) ;;
    --python) packages+=(pybind11-dev python3-dev python3-numpy python3-pytest) ;;
    --portability)
      packages+=(emscripten nodejs g++-mingw-w64-x86-64-posix wine64 googletest
        libfmt-dev libfast-float-dev)
      ;;
    --web) packages+=(emscripten chromium libfmt-dev libfast-float-dev) ;;
  esac
done

# One query for all: CI calls this before each stage, and a query per package took seconds.
mapfile -t installed < <(dpkg-query -W -f='${Status} ${Package}\n' "${packages[@]}" 2>/dev/null |
  sed -n 's/^install ok installed //p')
missing=()
for p in "${packages[@]}"; do
  [[ " ${installed[*]} " == *" $p "* ]] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Install them with:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
