#!/usr/bin/env bash
# The help program's command line, without any display: "[A]" is taken and the
# program goes on to look for a display (and, finding none, says so and ends with
# status 1); everything else is refused with one line on standard error and
# status 2, before a display is looked for.
#   help_program_test.sh PROGRAM
set -uo pipefail
program="$1"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# arguments | exit status | a pattern the one line on standard error matches
rows=(
  "[A]|1|^poteden: .*No display"
  "|2|^poteden-help: .*usage: poteden-help \[A\]"
  "[B]|2|^poteden-help: .*'\[B\]'.*usage: poteden-help \[A\]"
  "--help|2|^poteden-help: .*'--help'"
  "[A] [A]|2|^poteden-help: .*usage: poteden-help \[A\]"
  "[A] extra|2|^poteden-help: .*'extra'"
)
for row in "${rows[@]}"; do
  IFS='|' read -r args want_status want_err <<< "$row"
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" $args > "$work/out" 2> "$work/err"
  status=$?
  [ "$status" = "$want_status" ] || fail "'$args' ended with $status, not $want_status: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "'$args' printed on standard output: $(cat "$work/out")"
  [ "$(wc -l < "$work/err")" = 1 ] || fail "'$args' wrote not one line on standard error: $(cat "$work/err")"
  grep -q -- "$want_err" "$work/err" || fail "'$args': the error line does not match '$want_err': $(cat "$work/err")"
done

if ((failures)); then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "${#rows[@]} command lines answered as they should"
