#!/usr/bin/env bash
# Renders the scalable icon into the PNG sizes of the hicolor theme, under packaging/icons/.
# Run it again after changing com.example.poteden.svg, and commit the PNGs: building needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh librsvg2-bin
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "packaging/icons/$size"
  rsvg-convert -w "$size" -h "$size" packaging/com.example.poteden.svg -o "packaging/icons/$size/com.example.poteden.png"
done
