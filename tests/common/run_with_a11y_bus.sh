#!/usr/bin/env bash
# Runs a test program where a screen reader would meet it: on an X display of its own
# (run_under_x11.sh), with a session bus of its own and the accessibility bus on it,
# and Qt's accessibility switched on, so that Qt sends its accessibility events.
#   run_with_a11y_bus.sh PROGRAM [ARGS...]
# Exits with the program's status; 77 (skipped) when what the buses need is missing.
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
launcher=/usr/libexec/at-spi-bus-launcher
for tool in dbus-run-session dbus-send "$launcher"; do
  if ! command -v "$tool" > /dev/null; then
    echo "SKIP: $tool missing (bash scripts/setup.sh installs it)" >&2
    exit 77
  fi
done

# The accessibility bus answers on the session bus once it is up.
exec dbus-run-session -- bash -c '
  "$0" --launch-immediately > /dev/null 2>&1 &
  launcher=$!
  trap "kill $launcher 2> /dev/null; wait $launcher 2> /dev/null" EXIT
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress > /dev/null 2>&1 && break
    sleep 0.1
  done
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 bash "$1" "${@:2}"
' "$launcher" "$here/run_under_x11.sh" "$@"
