#!/usr/bin/env bash
# Installs the build into a temporary prefix with cmake --install and checks what
# a user and another program meet there: every installed file, the menu entry and
# the software-centre description (validated when their tools are installed),
# find_package(poteden) from an outside program, and the installed program itself,
# started under Xvfb, opening its read-me from the help menu.
#   install_test.sh BUILD_DIR CONSUMER_SOURCE VERSION BINDIR DATADIR LIBDIR INCLUDEDIR
set -euo pipefail
build="$1" consumer="$2" version="$3" bindir="$4" datadir="$5" libdir="$6" includedir="$7"

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
prefix="$(realpath "$work")/prefix"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" > "$work/install.log"

app_id=com.example.poteden
desktop="$prefix/$datadir/applications/$app_id.desktop"
metainfo="$prefix/$datadir/metainfo/$app_id.metainfo.xml"
icons="$prefix/$datadir/icons/hicolor"

# Every file the installation promises.
expected=(
  "$bindir/poteden"
  "$datadir/poteden/Readme.txt"
  "$datadir/applications/$app_id.desktop"
  "$datadir/metainfo/$app_id.metainfo.xml"
  "$datadir/icons/hicolor/scalable/apps/$app_id.svg"
  "$libdir/libpoteden_engine.a"
  "$includedir/poteden/engine/calc_engine.h"
  "$libdir/cmake/poteden/potedenConfig.cmake"
  "$libdir/cmake/poteden/potedenConfigVersion.cmake"
  "$libdir/cmake/poteden/potedenTargets.cmake"
)
for file in "${expected[@]}"; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
[ -x "$prefix/$bindir/poteden" ] || fail "the program is not executable"
file "$icons/scalable/apps/$app_id.svg" | grep -q 'SVG' || fail "the scalable icon is no SVG picture"
for size in 16 22 24 32 48 64 128 256; do
  png="$icons/${size}x${size}/apps/$app_id.png"
  file "$png" 2>/dev/null | grep -q "PNG image data, $size x $size," || fail "no $size x $size icon at $png"
done

# The menu entry starts the installed program by its path, without field codes,
# and claims no file types: the program takes nothing on its command line.
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = "$prefix/$bindir/poteden" ] || fail "Exec is '$(entry Exec)'"
[ "$(entry 'Name\[ja\]')" = "ぽてこ電卓２" ] || fail "Name[ja] is '$(entry 'Name\[ja\]')'"
[ -n "$(entry Name)" ] || fail "no Name"
[ -n "$(entry Comment)" ] || fail "no Comment"
[ "$(entry Icon)" = "$app_id" ] || fail "Icon is '$(entry Icon)'"
[ "$(entry Categories)" = "Utility;Calculator;" ] || fail "Categories is '$(entry Categories)'"
! grep -q '^MimeType=' "$desktop" || fail "the menu entry claims file types"
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
  echo "note: desktop-file-validate not installed, entry not validated"
fi

# The description's release is the project's version; the software centre shows a screenshot.
grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\}\"" "$metainfo" \
  || fail "no release $version in the description"
grep -q '<screenshot type="default">' "$metainfo" || fail "no screenshot in the description"
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
else
  echo "note: appstreamcli not installed, description not validated"
fi

# Another program finds the engine with find_package and calculates with it.
if cmake -S "$consumer" -B "$work/consumer" -G Ninja -DCMAKE_BUILD_TYPE=Release \
     -DCMAKE_PREFIX_PATH="$prefix" > "$work/consumer.log" 2>&1 &&
   cmake --build "$work/consumer" >> "$work/consumer.log" 2>&1; then
  "$work/consumer/engine_consumer" || fail "the outside program calculates wrongly"
else
  cat "$work/consumer.log" >&2
  fail "an outside program cannot build with find_package(poteden)"
fi

# The installed program, started on a display of its own, opens its read-me from
# the help menu. The desktop would open it with xdg-open; a stand-in records what
# it was given.
for tool in Xvfb xdotool; do
  command -v "$tool" > /dev/null || { echo "FAIL: $tool missing (bash scripts/setup.sh installs it)" >&2; exit 1; }
done
mkdir -p "$work/fake-bin" "$work/runtime" "$work/config"
chmod 700 "$work/runtime"
cat > "$work/fake-bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$*" > "$work/opened.tmp" && mv "$work/opened.tmp" "$work/opened"
EOF
chmod +x "$work/fake-bin/xdg-open"

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(head -n 1 "$work/display")"
[ "$display" != ":" ] || { cat "$work/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }

(cd "$work" && exec env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION DISPLAY="$display" QT_QPA_PLATFORM=xcb \
   PATH="$work/fake-bin:$PATH" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" \
   "$prefix/$bindir/poteden") > "$work/program.log" 2>&1 &
pids+=($!)
program=$!
export DISPLAY="$display"
window="$(timeout 30 xdotool search --sync --onlyvisible --pid "$program" | head -n 1)" || true
if [ -z "$window" ]; then
  cat "$work/program.log" >&2
  echo "FAIL: the installed program shows no window" >&2
  exit 1
fi
# Only one calculator runs per user: one already running refuses this start.
if [ "$(xdotool getwindowname "$window")" = "起動エラー" ]; then
  ((failures)) && { echo "$failures failure(s)" >&2; exit 1; }
  echo "skipped the start of the installed program: a calculator of this user is running already"
  exit 77
fi
xdotool windowfocus --sync "$window"
sleep 0.5
xdotool key alt+h
for _ in $(seq 100); do [ -f "$work/opened" ] && break; sleep 0.1; done
opened="$(cat "$work/opened" 2>/dev/null || true)"
[ "$opened" = "file://$prefix/$datadir/poteden/Readme.txt" ] \
  || fail "the help menu opened '$opened', not the installed read-me"

if ((failures)); then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "installation in $prefix complete"
