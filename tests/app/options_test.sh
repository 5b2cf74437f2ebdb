#!/usr/bin/env bash
# The program's options, answered without any display: a terminal over ssh, a
# packaging script, a reviewer typing `poteden --version`. Qt's own options must
# pass through to Qt, and anything else must be refused with one line.
#   options_test.sh PROGRAM VERSION
set -uo pipefail
program="$1" version="$2"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chmod 700 "$work"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# One row per case: arguments | exit status | what standard output holds (a
# grep pattern; empty: nothing) | lines on standard error.
rows=(
  "--help|0|^Usage: .*poteden \[options\]|0"
  "-h|0|--version|0"
  "--version|0|^poteden $version |0"
  "-v|0|^Copyright the poteden authors|0"
  "-platform offscreen -style Fusion -reverse --version|0|^poteden $version |0"
  "--platform=xcb -display :99 -session id -qwindowtitle T --help|0|^Usage:|0"
  "--no-such-option|2||1"
  "-x|2||1"
  "Readme.txt|2||1"
  "-platform|2||1"
)
for row in "${rows[@]}"; do
  IFS='|' read -r args want_status want_out want_err_lines <<< "$row"
  # No display of any kind: the options are answered before Qt looks for one.
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work" \
    timeout 20 "$program" $args > "$work/out" 2> "$work/err"
  status=$?
  [ "$status" = "$want_status" ] || fail "'$args' ended with $status, not $want_status: $(cat "$work/err")"
  if [ -n "$want_out" ]; then
    grep -q -- "$want_out" "$work/out" || fail "'$args' printed no line matching '$want_out': $(cat "$work/out")"
  else
    [ ! -s "$work/out" ] || fail "'$args' printed on standard output: $(cat "$work/out")"
  fi
  err_lines=$(wc -l < "$work/err")
  [ "$err_lines" = "$want_err_lines" ] || fail "'$args' wrote $err_lines lines on standard error, not $want_err_lines: $(cat "$work/err")"
  if [ "$want_err_lines" = 1 ]; then
    grep -q "^poteden: .*poteden --help" "$work/err" || fail "'$args': the error line names neither poteden nor --help: $(cat "$work/err")"
  fi
done

if ((failures)); then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "${#rows[@]} option cases answered without a display"
