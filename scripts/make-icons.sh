#!/usr/bin/env bash
# Draws the menu icon's PNG sizes from packaging/icons/corvamap.svg with
# rsvg-convert (librsvg2-bin); run it after changing the SVG and commit
# the PNGs.
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"
command -v rsvg-convert >/dev/null || bash ../../scripts/apt-install-missing.sh librsvg2-bin
for size in 16 24 32 48 64 128 256; do
  mkdir -p "${size}x${size}"
  rsvg-convert -w "$size" -h "$size" corvamap.svg -o "${size}x${size}/corvamap.png"
done
