#!/usr/bin/env bash
# The program's options, answered without any display: a terminal over ssh, a
# packaging script, a reviewer typing `poteden --version`. Qt's own options must
# pass through to Qt, and anything else must be refused with one line. Without
# options and without a display the program says so in one line and ends with 1.
#   options_test.sh PROGRAM VERSION
set -uo pipefail
program="$1" version="$2"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chmod 700 "$work"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# One row per case: arguments | exit status | what standard output holds (a
# grep pattern; empty: nothing) | the one line on standard error (a grep pattern;
# empty: no line).
usage_error="^poteden: .*poteden --help"
rows=(
  "--help|0|^Usage: .*poteden \[options\]|"
  "-h|0|--version|"
  "--version|0|^poteden $version |"
  "-v|0|^Copyright the poteden authors|"
  "-platform offscreen -style Fusion -reverse --version|0|^poteden $version |"
  "--platform=xcb -display :99 -session id -qwindowtitle T --help|0|^Usage:|"
  "--no-such-option|2||$usage_error"
  "-x|2||$usage_error"
  "Readme.txt|2||$usage_error"
  "-platform|2||$usage_error"
  "|1||^poteden: .*No display: start it on an X11 or Wayland desktop"
)
for row in "${rows[@]}"; do
  IFS='|' read -r args want_status want_out want_err <<< "$row"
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
  if [ -z "$want_err" ]; then
    [ "$err_lines" = 0 ] || fail "'$args' wrote on standard error: $(cat "$work/err")"
  else
    [ "$err_lines" = 1 ] || fail "'$args' wrote $err_lines lines on standard error, not one: $(cat "$work/err")"
    grep -q -- "$want_err" "$work/err" || fail "'$args': the error line does not match '$want_err': $(cat "$work/err")"
  fi
done

if ((failures)); then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "${#rows[@]} option cases answered without a display"
