#!/usr/bin/env bash
# Renders the program icon's PNG sizes from its two drawings: the small one keeps its edges
# on the pixel grid at 16 and 32 pixels, the large one serves every bigger size.
# Needs rsvg-convert: scripts/deps.sh --icons installs it.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 32; do
  rsvg-convert -w "$size" -h "$size" spherion-small.svg -o "spherion-$size.png"
done
for size in 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" spherion.svg -o "spherion-$size.png"
done
