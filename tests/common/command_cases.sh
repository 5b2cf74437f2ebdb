# Runs a program as a user runs it in a terminal with no display of any kind, one
# command line at a time, and checks how each ends. Sourced by a test script:
#   source tests/common/command_cases.sh
#   check_case PROGRAM "ARGUMENTS" STATUS OUT_PATTERN ERR_PATTERN
#   finish_cases "N command lines answered"
# OUT_PATTERN is a grep pattern that standard output matches (empty: no output);
# ERR_PATTERN the pattern of the one line on standard error (empty: no line).
set -uo pipefail

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chmod 700 "$work"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

check_case() {
  local program="$1" args="$2" want_status="$3" want_out="$4" want_err="$5" status err_lines
  # The arguments are split at blanks and nothing else: "[A]" is no file pattern.
  local -
  set -f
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
}

finish_cases() {
  if ((failures)); then
    echo "$failures failure(s)" >&2
    exit 1
  fi
  echo "$1"
}
