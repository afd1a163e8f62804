#!/usr/bin/env bash
# Photographs the program's windows on a virtual X display and writes PNGs to screens/:
#   config.png        the configuration window after start-up
#   status.png        the status window after a batch run of the default parameters
#   config-batch.png  the configuration window beside that finished batch run
#   error.png         the configuration window with the message for a rejected mass
#   trace.png         the trace window a few steps into an animated run
#   draw.png          the collision view at the first collision, "collision situation" ticked
#   about.png         the version window
# Needs: scripts/deps.sh --screens (xvfb, xauth, x11-apps, imagemagick).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${SPHERION_BUILD_DIR:-build}
out=${SPHERION_SCREENS_DIR:-$root/screens}

if [ -z "${SPHERION_IN_XVFB:-}" ]; then
  scripts/deps.sh --screens
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${SPHERION_BUILD_TYPE:-RelWithDebInfo} \
    -DSPHERION_TESTS=ON >/dev/null
  cmake --build "$build" --target spherion-screens
  mkdir -p "$out"
  exec env SPHERION_IN_XVFB=1 SPHERION_BUILD_DIR="$build" SPHERION_SCREENS_DIR="$out" \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

driver=$build/tests/app/spherion-screens

# One stage: start the driver, photograph the windows it names, then end it.
# A line "name id" is one window; "root" asks for the screen around the configuration
# window once its message box is up; "ready" ends the list. With names given after the
# stage, only those windows are photographed.
shoot() {
  local stage=$1 prefix=$2 name id
  shift 2
  local wanted=" $* "
  coproc DRIVER { exec "$driver" "$stage" 2>/dev/null; }
  local pid=$DRIVER_PID
  while read -r -t 30 name id <&"${DRIVER[0]}"; do
    case "$name" in
      ready) break ;;
      root)
        sleep 1
        import -window root -crop 481x473+20+31 +repage "$out/error.png"
        echo "  error.png" ;;
      *)
        if [ "$wanted" != "  " ] && [[ "$wanted" != *" $name "* ]]; then
          continue
        fi
        if [ "$prefix$name" = batch-config ]; then
          # The status window covers the bottom rows of the configuration window, and X
          # hands out no picture for a covered part of a window: photograph the screen
          # where the window stands (450, 615 twips; 6615 x 6495 twips inside).
          import -window root -crop 441x433+30+41 +repage "$out/$prefix$name.png"
        else
          import -window "$id" "$out/$prefix$name.png"
        fi
        echo "  $prefix$name.png" ;;
    esac
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

echo "Writing screenshots to $out"
shoot startup ""
shoot batch batch-
# The README shows the status window as "status.png" and the configuration window beside
# a finished run as "config-batch.png".
mv "$out/batch-status.png" "$out/status.png"
mv "$out/batch-config.png" "$out/config-batch.png"
shoot error ""
shoot trace "" trace
shoot draw "" draw
shoot about "" about
