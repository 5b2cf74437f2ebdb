#!/usr/bin/env bash
# Runs a test program on an X display of its own with a window manager, so that
# window positions and activation behave as on a desktop:
#   run_under_x11.sh PROGRAM [ARGS...]
# X_SCREEN sets the screen's size and depth (1280x1024x24 unless given).
# X_MONITORS divides it into monitors side by side, as a desktop with several
# screens has them: "WxH+X+Y ..." (the first is the primary one).
# Exits with the program's status; 77 (skipped) when Xvfb or openbox is missing,
# or xrandr where monitors are asked for.
set -uo pipefail

tools=(Xvfb openbox)
[ -z "${X_MONITORS:-}" ] || tools+=(xrandr)
for tool in "${tools[@]}"; do
  if ! command -v "$tool" > /dev/null; then
    echo "SKIP: $tool missing (bash scripts/setup.sh installs it)" >&2
    exit 77
  fi
done

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2> /dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number itself and writes it to fd 3.
exec 3> "$work/display"
# No reset when a client leaves: the monitors set below would go with it.
Xvfb -displayfd 3 -noreset -screen 0 "${X_SCREEN:-1280x1024x24}" -nolisten tcp > "$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
if [ ! -s "$work/display" ]; then
  cat "$work/xvfb.log" >&2
  echo "FAIL: Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"

# Each monitor with the size in millimetres of a 96-dpi screen; the first takes the
# screen's one output, the others none.
output=screen
index=0
for monitor in ${X_MONITORS:-}; do
  if [[ ! "$monitor" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]]; then
    echo "FAIL: monitor \"$monitor\" is not WxH+X+Y" >&2
    exit 1
  fi
  w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]}
  geometry="$w/$((w * 254 / 960))x$h/$((h * 254 / 960))+${BASH_REMATCH[3]}+${BASH_REMATCH[4]}"
  if ! xrandr --setmonitor "monitor$index" "$geometry" "$output" > /dev/null; then
    echo "FAIL: xrandr could not set monitor $monitor" >&2
    exit 1
  fi
  output=none
  index=$((index + 1))
done

openbox --sm-disable > "$work/openbox.log" 2>&1 &
pids+=($!)
# openbox marks the root window once it manages windows.
if command -v xprop > /dev/null; then
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && break
    sleep 0.1
  done
else
  sleep 1
fi

env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@" &
program=$!
pids+=("$program")
wait "$program"
