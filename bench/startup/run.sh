#!/usr/bin/env bash
# Compares the start of poteden with a bare Qt 6 window of as many controls:
# time from start until the window is mapped, and resident memory, medians of
# ROUNDS alternating starts under Xvfb (installed when missing), with the interface
# in LANGUAGE (ja, the default, or en), chosen in settings of the run's own.
#   bash bench/startup/run.sh [BUILD_DIR] [ROUNDS] [LANGUAGE]
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
rounds="${2:-15}"
language="${3:-ja}"
bash scripts/setup.sh xvfb xauth
cmake --build "$build" --target poteden bare_window startup_bench >/dev/null

if bash scripts/calculator_running.sh; then
  echo "A calculator is running for this user; close it first: it would refuse every start measured here." >&2
  exit 1
fi

config="$(mktemp -d)"
trap 'rm -rf "$config"' EXIT
mkdir -p "$config/POTEDEN"
printf '[OPTIONS]\nLanguage=%s\n' "$language" > "$config/POTEDEN/POTEDEN.ini"

xvfb-run -a -s "-screen 0 1280x1024x24" \
  env -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$config" \
  "$build/bench/startup/startup_bench" "$rounds" "$build/poteden" "$build/bench/startup/bare_window"
