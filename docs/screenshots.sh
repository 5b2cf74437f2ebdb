#!/usr/bin/env bash
# Makes docs/main-window.png (key-table panel hidden) and docs/main-window-panel.png
# (panel shown) from the built program under Xvfb, after 12 × 3 = typed on the keypad,
# then docs/utilities.png and docs/about.png of two side windows.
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
  /usr/bin/import -window "${2:-$window}" "png:-" | /usr/bin/convert - -strip "$1"
}

# Focuses the window with the given title once it is shown, and prints its id.
find_window() {
  local id
  id="$(xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)"
  xdotool windowfocus --sync "$id"
  sleep 0.3
  echo "$id"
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

# The number utilities window from "他画面へ" > "オマケ計算", asked whether 999999937 is a prime.
xdotool key alt+n o
sub="$(find_window "ぽてこ電卓２ 第２画面")"
xdotool type --delay 20 999999937
xdotool key Tab space
sleep 0.3
shoot docs/utilities.png "$sub"
xdotool key alt+b
sleep 0.3

# The version window from "バージョン".
xdotool windowfocus --sync "$window"
xdotool key alt+v
about="$(find_window "ぽてこ電卓２のバージョン情報")"
shoot docs/about.png "$about"
xdotool key Return
echo "wrote docs/main-window.png, docs/main-window-panel.png, docs/utilities.png and docs/about.png"
