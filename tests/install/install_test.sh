#!/usr/bin/env bash
# Installs the build into a temporary prefix with cmake --install and checks what
# a user and another program meet there: every installed file, the licence, the
# changelog and the manual page, the menu entry and the software-centre
# description (validated when their tools are installed), find_package(poteden)
# from an outside program, the installed program itself, started under Xvfb,
# opening its read-me from the help menu and the area window's guide from that
# window's help menu, and the removal of it all again: a prefix that did not exist
# is gone again, and in a prefix that held other things only what the install
# made goes.
#   install_test.sh BUILD_DIR SOURCE_DIR VERSION BINDIR DATADIR LIBDIR INCLUDEDIR MANDIR LIBEXECDIR
set -euo pipefail
build="$1" source="$2" version="$3" bindir="$4" datadir="$5" libdir="$6" includedir="$7" mandir="$8"
libexecdir="$9"
consumer="$source/tests/install/consumer"

work="$(mktemp -d)"
pids=()
# cmake --install writes the build folder's install_manifest.txt and
# install_folders.txt, which the uninstall target reads: the user's own install
# must still be removable after this test.
manifest="$build/install_manifest.txt"
record="$build/install_folders.txt"
mkdir "$work/users"
for kept in "$manifest" "$record"; do
  [ ! -f "$kept" ] || cp -p "$kept" "$work/users/"
done
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for kept in "$manifest" "$record"; do
    if [ -f "$work/users/$(basename "$kept")" ]; then
      cp -p "$work/users/$(basename "$kept")" "$kept"
    else
      rm -f "$kept"
    fi
  done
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
  "$libexecdir/poteden/poteden-help"
  "$datadir/poteden/Readme.txt"
  "$datadir/poteden/Readme.en.txt"
  "$mandir/man1/poteden.1.gz"
  "$datadir/doc/poteden/copyright"
  "$datadir/doc/poteden/changelog.gz"
  "$datadir/doc/poteden-dev/copyright"
  "$datadir/doc/poteden-dev/changelog.gz"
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
# The engine's variables are its own: other programs see only its public face.
[ ! -e "$prefix/$includedir/poteden/engine/calc_vars.h" ] || fail "the engine's inner header is installed"
[ -x "$prefix/$libexecdir/poteden/poteden-help" ] || fail "the help program is not executable"
file "$icons/scalable/apps/$app_id.svg" | grep -q 'SVG' || fail "the scalable icon is no SVG picture"
for size in 16 22 24 32 48 64 128 256; do
  png="$icons/${size}x${size}/apps/$app_id.png"
  file "$png" 2>/dev/null | grep -q "PNG image data, $size x $size," || fail "no $size x $size icon at $png"
done

# The licence, whole, in the machine-readable copyright file of each package.
license_text() { sed -n '/^Permission /,$p' "$source/LICENSE"; }
for package in poteden poteden-dev; do
  copyright="$prefix/$datadir/doc/$package/copyright"
  head -n 1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
    || fail "$package: the copyright file is not in the machine-readable format"
  grep -qx 'Copyright: [0-9, -]* the poteden authors' "$copyright" || fail "$package: no copyright line"
  grep -qx 'License: MIT' "$copyright" || fail "$package: no MIT licence named"
  sed -n '/^License: MIT$/,$p' "$copyright" | tail -n +2 | sed 's/^ \.$//; s/^ //' > "$work/license"
  license_text | diff -u - "$work/license" > "$work/license.diff" \
    || { cat "$work/license.diff" >&2; fail "$package: the licence text differs from LICENSE"; }
  gzip -dc "$prefix/$datadir/doc/$package/changelog.gz" | head -n 1 | grep -q "^poteden ($version) " \
    || fail "$package: the changelog's newest entry is not version $version"
done

# What describes the program names no address of a domain it does not own.
for described in "$metainfo" "$desktop" "$prefix/$datadir/doc/poteden/copyright"; do
  ! grep -n 'example\.com' "$described" || fail "$described names example.com"
done
gzip -dc "$prefix/$datadir/doc/poteden/changelog.gz" | { ! grep -n 'example\.com'; } \
  || fail "the changelog names example.com"

# The manual page reads cleanly and says what the program takes and keeps.
if command -v man > /dev/null; then
  page="$prefix/$mandir/man1/poteden.1.gz"
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" > "$work/man.txt" 2> "$work/man.err" \
    || fail "man -l cannot show the manual page"
  [ ! -s "$work/man.err" ] || { cat "$work/man.err" >&2; fail "the manual page gives warnings"; }
  for text in 'poteden - desktop scientific calculator' '--help' '--version' \
              'POTEDEN/POTEDEN.ini' 'poteden/history.txt' 'poteden.lock' 'poteden-help' \
              'DISPLAY' 'WAYLAND_DISPLAY' 'QT_QPA_PLATFORM'; do
    grep -qF -- "$text" "$work/man.txt" || fail "the manual page does not say '$text'"
  done
else
  fail "man missing (bash scripts/setup.sh installs man-db)"
fi

# The menu entry starts the installed program by its path, without field codes,
# and claims no file types: the program takes nothing on its command line.
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = "$prefix/$bindir/poteden" ] || fail "Exec is '$(entry Exec)'"
[ "$(entry 'Name\[ja\]')" = "ぽてこ電卓２" ] || fail "Name[ja] is '$(entry 'Name\[ja\]')'"
[ "$(entry Name)" = "Poteko Calculator 2" ] || fail "Name is '$(entry Name)'"
[ -n "$(entry Comment)" ] || fail "no Comment"
[ "$(entry Icon)" = "$app_id" ] || fail "Icon is '$(entry Icon)'"
[ "$(entry Categories)" = "Utility;Calculator;" ] || fail "Categories is '$(entry Categories)'"
! grep -q '^MimeType=' "$desktop" || fail "the menu entry claims file types"
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
  echo "note: desktop-file-validate not installed, entry not validated"
fi

# The description's release is the project's version and its licence MIT; it names
# no web address, as the project has none of its own to name.
grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\}\"" "$metainfo" \
  || fail "no release $version in the description"
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "no MIT licence in the description"
! grep -n '://' "$metainfo" || fail "the description names a web address"
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli validate"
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

# The visible window with exactly this title, once it is there (xdotool's own
# search by name does not match Japanese titles).
window_called() {
  for _ in $(seq 200); do
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
      [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return; }
    done
    sleep 0.1
  done
}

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
skipped=
if [ "$(xdotool getwindowname "$window")" = "起動エラー" ]; then
  skipped=1
else
  xdotool windowfocus --sync "$window"
  sleep 0.5
  xdotool key alt+h
  for _ in $(seq 100); do [ -f "$work/opened" ] && break; sleep 0.1; done
  opened="$(cat "$work/opened" 2>/dev/null || true)"
  [ "$opened" = "$prefix/$datadir/poteden/Readme.txt" ] \
    || fail "the help menu opened '$opened', not the installed read-me"

  # The area window's help menu starts the installed help program, which shows the
  # window's operating guide.
  xdotool key alt+n a
  area="$(window_called 'ぽてこ電卓２ 面積・体積計算画面')"
  if [ -z "$area" ]; then
    fail "the area window did not open"
  else
    xdotool windowfocus --sync "$area"
    sleep 0.5
    xdotool key alt+h
    guide="$(window_called 'ぽてこ電卓２ 面積・体積計算 そうさほうほう')"
    if [ -z "$guide" ]; then
      fail "the area window's help menu showed no guide"
    else
      pids+=("$(xdotool getwindowpid "$guide")")
    fi
  fi
fi
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true

# Removing it from a prefix that did not exist before leaves nothing at all.
cmake -D MANIFEST="$manifest" -P "$source/packaging/uninstall.cmake" > "$work/uninstall.log" 2>&1 \
  || { cat "$work/uninstall.log" >&2; fail "the uninstall script failed"; }
if [ -e "$prefix" ]; then
  fail "left after removal from a new prefix: $(cd "$prefix" && find . -mindepth 1 | sort | tr '\n' ' ')"
fi

# In a prefix that held other things, removing takes every installed file and the
# folders that the install made, and leaves what was there and what others put
# beside poteden's files since: an empty folder of programs (as /usr/local/bin
# is), a menu entry of another program, a file the user added to poteden's data
# folder, and the folders that hold them.
shared="$(realpath "$work")/shared"
mkdir -p "$shared/$bindir" "$shared/$datadir/applications"
touch "$shared/$datadir/applications/other.desktop"
cmake --install "$build" --prefix "$shared" > "$work/install-shared.log"
touch "$shared/$datadir/poteden/notes.txt"
cmake -D MANIFEST="$manifest" -P "$source/packaging/uninstall.cmake" > "$work/uninstall-shared.log" 2>&1 \
  || { cat "$work/uninstall-shared.log" >&2; fail "the uninstall script failed in a shared prefix"; }
left="$(cd "$shared" && find . -mindepth 1 | sort)"
kept="$(printf '%s\n' "./$bindir" "./$datadir" "./$datadir/applications" "./$datadir/applications/other.desktop" \
          "./$datadir/poteden" "./$datadir/poteden/notes.txt" | sort)"
[ "$left" = "$kept" ] || fail "a shared prefix holds after removal: $(echo "$left" | tr '\n' ' '), not: $(echo "$kept" | tr '\n' ' ')"

if ((failures)); then
  echo "$failures failure(s)" >&2
  exit 1
fi
if [ -n "$skipped" ]; then
  echo "skipped the start of the installed program: a calculator of this user is running already"
  exit 77
fi
echo "installation in $prefix complete and removed again"
