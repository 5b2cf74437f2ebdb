#!/usr/bin/env bash
# Exits 0 when a calculator of this user holds the single-instance lock, so that a
# script about to start poteden (benchmarks, screenshots) can say why it would be
# refused instead of measuring or photographing the refusal.
# The places are those the program tries, in its order.
set -u
uid="$(id -u)"
state="${XDG_STATE_HOME:-$HOME/.local/state}"
for folder in ${XDG_RUNTIME_DIR:+"$XDG_RUNTIME_DIR"} "/run/user/$uid" "$state/poteden"; do
  lock="$folder/poteden.lock"
  [ -f "$lock" ] && [ ! -L "$lock" ] || continue
  flock -n "$lock" true 2>/dev/null || exit 0
done
exit 1
