#!/usr/bin/env bash
# The help program's command line, without any display: "[A]" is taken and the
# program goes on to look for a display (and, finding none, says so and ends with
# status 1); everything else is refused with one line on standard error and
# status 2, before a display is looked for.
#   help_program_test.sh PROGRAM
source "$(dirname "$0")/../common/command_cases.sh"
program="$1"

# arguments | exit status | what standard output holds | the one line on standard error
rows=(
  "[A]|1||^poteden: .*No display"
  "--language=en [A]|1||^poteden: .*No display"
  "|2||^poteden-help: .*usage: poteden-help \[A\]"
  "[B]|2||^poteden-help: .*'\[B\]'.*usage: poteden-help \[A\]"
  "--help|2||^poteden-help: .*'--help'"
  "[A] [A]|2||^poteden-help: .*usage: poteden-help \[A\]"
  "[A] extra|2||^poteden-help: .*'extra'"
)
for row in "${rows[@]}"; do
  IFS='|' read -r args want_status want_out want_err <<< "$row"
  check_case "$program" "$args" "$want_status" "$want_out" "$want_err"
done
finish_cases "${#rows[@]} command lines answered as they should"
