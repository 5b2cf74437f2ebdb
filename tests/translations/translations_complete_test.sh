#!/usr/bin/env bash
# Every text the sources mark has a finished translation in every language's file:
# lupdate, run over the sources as `update_translations` runs it but into copies of
# the files, changes none of them, and no entry is left unfinished.
#   translations_complete_test.sh LUPDATE PROJECT_DESCRIPTION GENERATOR TS_FILE... -- OPTION...
set -euo pipefail
lupdate="$1" project="$2" generator="$3"
shift 3
ts_files=()
while [ "$1" != -- ]; do ts_files+=("$1"); shift; done
shift

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
copies=()
for ts in "${ts_files[@]}"; do
  cp "$ts" "$work/"
  copies+=("\"$work/$(basename "$ts")\"")
done
cmake -DIN_FILE="$project" -DOUT_FILE="$work/project.json" -P "$generator" > /dev/null
list="$(IFS=,; echo "${copies[*]}")"
sed -i "s#\"translations\": \[.*\]#\"translations\": [ $list ]#" "$work/project.json"
"$lupdate" -project "$work/project.json" "$@" > "$work/lupdate.log" 2>&1 || { cat "$work/lupdate.log" >&2; exit 1; }

failures=0
for ts in "${ts_files[@]}"; do
  copy="$work/$(basename "$ts")"
  if ! cmp -s "$ts" "$copy"; then
    echo "FAIL: $(basename "$ts") is not what lupdate makes of the sources (run update_translations):" >&2
    diff "$ts" "$copy" | head -n 40 >&2
    failures=$((failures + 1))
  fi
  # The source language's own file needs no translations.
  grep -q 'language="ja_JP"' "$ts" && continue
  if grep -n 'type="unfinished"' "$copy" | head -n 20 | grep .; then
    echo "FAIL: $(basename "$ts") has unfinished entries" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" = 0 ] && echo "every marked text is translated in ${ts_files[*]##*/}"
exit "$failures"
