#!/usr/bin/env bash
# The program's options, answered without any display: a terminal over ssh, a
# packaging script, a reviewer typing `poteden --version`. Qt's own options must
# pass through to Qt, and anything else must be refused with one line. Without
# options and without a display the program says so in one line and ends with 1.
#   options_test.sh PROGRAM VERSION
source "$(dirname "$0")/../common/command_cases.sh"
program="$1" version="$2"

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
  check_case "$program" "$args" "$want_status" "$want_out" "$want_err"
done
finish_cases "${#rows[@]} option cases answered without a display"
