#!/usr/bin/env bash
# Exits 0 when a calculator of this user holds the single-instance lock, so that a
# script about to start poteden (benchmarks, screenshots) can say why it would be
# refused instead of measuring or photographing the refusal.
set -u
uid="$(id -u)"
for folder in "/run/user/$uid" "/tmp/poteden-$uid"; do
  lock="$folder/poteden.lock"
  [ -f "$lock" ] && [ ! -L "$lock" ] || continue
  flock -n "$lock" true 2>/dev/null || exit 0
done
exit 1
