#!/usr/bin/env bash
# Makes docs/main-window.png (key-table panel hidden) and docs/main-window-panel.png
# (panel shown) from the built program under Xvfb, after 12 × 3 = typed on the keypad.
# Installs xvfb, xauth, xdotool and imagemagick when they are missing.
#   bash docs/screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
[ -n "${POTEDEN_SCREENSHOT_DISPLAY:-}" ] || bash scripts/setup.sh xvfb xauth xdotool imagemagick
if [ ! -x "$build/poteden" ]; then
  echo "no $build/poteden: build it first (bash scripts/build.sh)" >&2
  exit 1
fi
if [ -z "${POTEDEN_SCREENSHOT_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" env POTEDEN_SCREENSHOT_DISPLAY=1 bash "$0" "$build"
fi

runtime="$(mktemp -d)"
chmod 700 "$runtime"
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT

env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" "$build/poteden" &
pid=$!
window="$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)"
xdotool windowfocus --sync "$window"
sleep 0.5

shoot() {
  /usr/bin/import -window "$window" "png:-" | /usr/bin/convert - -strip "$1"
}

xdotool key KP_1 KP_2 KP_Multiply KP_3 Return
sleep 0.3
shoot docs/main-window.png

# The "表示" key sits at the lower right of the client area, 285 pixels high below the menu bar.
eval "$(xdotool getwindowgeometry --shell "$window")"
menu_bar=$((HEIGHT - 285))
xdotool mousemove --window "$window" 375 $((menu_bar + 268)) click 1 mousemove 0 0
sleep 0.5
shoot docs/main-window-panel.png
echo "wrote docs/main-window.png and docs/main-window-panel.png"
