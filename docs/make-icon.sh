#!/usr/bin/env bash
# Draws the program's icon (a small calculator) into widgets/resources/poteden.png.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh imagemagick
args=(-size 64x64 xc:none
  -fill '#1d3f8f' -stroke '#0b1f4f' -strokewidth 2 -draw 'roundrectangle 8,2 56,62 7,7'
  -fill '#d8f0d0' -stroke '#0b1f4f' -strokewidth 1 -draw 'rectangle 14,8 50,22'
  -fill '#c00000' -stroke none -draw 'rectangle 38,12 46,18')
for row in 0 1 2; do
  for col in 0 1 2; do
    x=$((14 + col * 13)); y=$((28 + row * 11))
    fill='#f0f0f0'; [ "$col" -eq 2 ] && fill='#ffcc33'
    args+=(-fill "$fill" -stroke '#0b1f4f' -draw "roundrectangle $x,$y $((x + 10)),$((y + 8)) 2,2")
  done
done
/usr/bin/convert "${args[@]}" widgets/resources/poteden.png
