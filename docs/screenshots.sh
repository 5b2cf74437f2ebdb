#!/usr/bin/env bash
# Makes pictures of every window from the built program under Xvfb and openbox:
# main-window.png (key-table panel hidden, after 12 × 3 = typed on the keypad),
# main-window-panel.png (panel shown), utilities.png, about.png, area.png,
# viewer.png, game.png and history.png, into BUILD_DIR/screenshots/, and
# desktop.png, the whole screen with the calculator, the area window with its
# diagram and the history window where they open. With --docs the window pictures
# replace those in docs/ that the README shows instead (desktop.png stays in the
# build folder).
# With --scale the program runs with QT_SCALE_FACTOR at that factor, to check that
# nothing is blurred or clipped on a high-resolution screen: --scale 1.5 for 150 %,
# --scale 2 for 200 %; the pictures are then named main-window@1.5x.png,
# main-window@2x.png and so on.
# The screen is 1280 × 1024 at the scale (2560 × 2048 at 200 %) unless --screen
# gives its size in device pixels: --scale 2 --screen 1920x1080 is a 1920 × 1080
# screen at 200 %, on which the windows must still open whole.
# With --lang en the program starts in English (its settings file, in a configuration
# folder of its own, says so) and the pictures are named main-window-en.png and so on.
# Installs xvfb, xauth, openbox, xdotool and imagemagick when they are missing.
#   bash docs/screenshots.sh [--docs] [--scale FACTOR] [--screen WxH] [--lang ja|en] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
scale=1
to_docs=
screen=
lang=ja
usage="usage: bash docs/screenshots.sh [--docs] [--scale FACTOR] [--screen WxH] [--lang ja|en] [BUILD_DIR]"
while (($#)); do
  case "$1" in
    --scale) scale="${2:?--scale needs a factor, for instance 1.5 or 2}"; shift 2 ;;
    --screen) screen="${2:?--screen needs a size, for instance 1920x1080}"; shift 2 ;;
    --docs) to_docs=1; shift ;;
    --lang) lang="${2:?--lang needs a language, ja or en}"; shift 2 ;;
    -*) echo "unknown option $1; $usage" >&2; exit 2 ;;
    *) break ;;
  esac
done
build="${1:-build}"
[ -n "${POTEDEN_SCREENSHOT_DISPLAY:-}" ] || bash scripts/setup.sh xvfb xauth openbox xdotool imagemagick
if [ ! -x "$build/poteden" ]; then
  echo "no $build/poteden: build it first (bash scripts/build.sh)" >&2
  exit 1
fi
if bash scripts/calculator_running.sh; then
  echo "A calculator is running for this user; close it first: it would refuse the start photographed here." >&2
  exit 1
fi

# A length of the design, in logical pixels, on the scaled screen.
px() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s + 0.5 }'; }

if [ "$lang" != ja ] && [ "$lang" != en ]; then
  echo "--lang takes ja or en; $usage" >&2
  exit 2
fi
if ! [[ "$scale" =~ ^[0-9]+(\.[0-9]+)?$ ]]; then
  echo "--scale takes a factor such as 1.5 or 2; $usage" >&2
  exit 2
fi
[ -n "$screen" ] || screen="$(px 1280)x$(px 1024)"
if ! [[ "$screen" =~ ^[0-9]+x[0-9]+$ ]]; then
  echo "--screen takes a size such as 1920x1080; $usage" >&2
  exit 2
fi

if [ -z "${POTEDEN_SCREENSHOT_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 ${screen}x24" env POTEDEN_SCREENSHOT_DISPLAY=1 \
    bash "$0" ${to_docs:+--docs} --scale "$scale" --screen "$screen" --lang "$lang" "$build"
fi

pictures=docs
[ -n "$to_docs" ] || pictures="$build/screenshots"
mkdir -p "$pictures"

suffix=
[ "$lang" = ja ] || suffix="-$lang"
[ "$scale" = 1 ] || suffix="$suffix@${scale}x"
runtime="$(mktemp -d)"
chmod 700 "$runtime"
# A data folder of its own: the calculations typed here stay out of the user's history.
data="$(mktemp -d)"
# A configuration folder of its own for another language, whose settings file chooses it.
config=
if [ "$lang" != ja ]; then
  config="$(mktemp -d)"
  mkdir -p "$config/POTEDEN"
  printf '[OPTIONS]\nLanguage=%s\n' "$lang" > "$config/POTEDEN/POTEDEN.ini"
fi
pid=
wm=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  rm -rf "$runtime" "$data" ${config:+"$config"}
}
trap cleanup EXIT

# A window manager, so that windows are placed as on a desktop (the area window
# sits against the calculator).
openbox > /dev/null 2>&1 &
wm=$!
sleep 0.5

# The windows' titles and the menus' access keys, in the language of the interface.
if [ "$lang" = en ]; then
  name="Poteko Calculator 2"
  title_sub="$name Utilities" title_about="About $name" title_area="Area and Volume"
  title_viewer="Viewer" title_game="Poteko Mini Game" title_history="$name History"
  key_windows=alt+w key_sub=n key_about=alt+a key_diagram=alt+d key_history=h
  readme=Readme.en.txt
else
  title_sub="ぽてこ電卓２ 第２画面" title_about="ぽてこ電卓２のバージョン情報" title_area="ぽてこ電卓２ 面積・体積計算画面"
  title_viewer="簡易ビューワ" title_game="ぽてこミニゲーム" title_history="ぽてこ電卓２ 計算履歴"
  key_windows=alt+n key_sub=o key_about=alt+v key_diagram=alt+s key_history=r
  readme=Readme.txt
fi

env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" XDG_DATA_HOME="$data" ${config:+XDG_CONFIG_HOME="$config"} \
  QT_SCALE_FACTOR="$scale" "$build/poteden" &
pid=$!
window="$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)"
xdotool windowfocus --sync "$window"
sleep 0.5

written=()
shoot() {
  local file="$pictures/$1$suffix.png"
  [ "$1" != desktop ] || file="$build/screenshots/$1$suffix.png"
  mkdir -p "$(dirname "$file")"
  /usr/bin/import -window "${2:-$window}" "png:-" | /usr/bin/convert - -strip "$file"
  written+=("$file")
}

# Focuses the window with the given title once it is shown, and prints its id;
# prints nothing when no such window shows within a few seconds (not built yet).
find_window() {
  local id
  id="$(timeout 5 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)" || true
  if [ -z "$id" ]; then
    echo "no window \"$1\": skipped" >&2
    return
  fi
  xdotool windowfocus --sync "$id"
  sleep 0.3
  echo "$id"
}

back_to_main() {
  xdotool windowfocus --sync "$window"
  sleep 0.3
}

xdotool key KP_1 KP_2 KP_Multiply KP_3 Return
sleep 0.3
shoot main-window

# The "表示" key sits at the lower right of the client area, 285 pixels high below the menu bar.
eval "$(xdotool getwindowgeometry --shell "$window")"
menu_bar=$((HEIGHT - $(px 285)))
xdotool mousemove --window "$window" "$(px 375)" $((menu_bar + $(px 268))) click 1 mousemove 0 0
sleep 0.5
shoot main-window-panel

# The number utilities window from "他画面へ" > "オマケ計算", asked whether 999999937 is a prime.
xdotool key "$key_windows" "$key_sub"
sub="$(find_window "$title_sub")"
if [ -n "$sub" ]; then
  xdotool type --delay 20 999999937
  xdotool key Tab space
  sleep 0.3
  shoot utilities "$sub"
  xdotool key alt+b
  sleep 0.3
fi

# The version window from "バージョン".
back_to_main
xdotool key "$key_about"
about="$(find_window "$title_about")"
if [ -n "$about" ]; then
  shoot about "$about"
  xdotool key Return
fi

# The area window from "他画面へ" > "面積・体積計算": a trapezoid of height 3 and
# sides 4 and 2, with its diagram shown ("図形表示" > "ひょうじ").
back_to_main
xdotool key "$key_windows" a
area="$(find_window "$title_area")"
if [ -n "$area" ]; then
  xdotool type 3; xdotool key Tab; xdotool type 4; xdotool key Tab; xdotool type 2
  xdotool key Tab Tab Tab Tab Tab Tab Tab space   # to "台形"
  sleep 0.3
  xdotool key "$key_diagram" Return
  sleep 0.5
  shoot area "$area"
  xdotool key alt+x
  sleep 0.3
fi

# The viewer from "他画面へ" > "簡易ビューワへ", showing the read-me of the language.
back_to_main
xdotool key "$key_windows" v
viewer="$(find_window "$title_viewer")"
if [ -n "$viewer" ]; then
  xdotool key Tab
  xdotool type --delay 20 "$readme"
  sleep 0.5
  shoot viewer "$viewer"
  xdotool key alt+x
  sleep 0.3
fi

# The game from "他画面へ" > "ゲーム画面へ", as it opens.
back_to_main
xdotool key "$key_windows" g
game="$(find_window "$title_game")"
if [ -n "$game" ]; then
  shoot game "$game"
  xdotool key alt+x
  sleep 0.3
fi

# The history from "他画面へ" > "計算履歴", under the calculator, after four more
# calculations: 5 + 3 × 2 =, 2 ^ 10 = (F9), 100 / 7 = and 5 ! (F).
back_to_main
xdotool key KP_5 KP_Add KP_3 KP_Multiply KP_2 Return KP_2 F9 KP_1 KP_0 Return
xdotool key KP_1 KP_0 KP_0 KP_Divide KP_7 Return KP_5 f
sleep 0.3
xdotool key "$key_windows" "$key_history"
history="$(find_window "$title_history")"
if [ -n "$history" ]; then
  shoot history "$history"
  xdotool key alt+F4
  sleep 0.3
fi

# The whole screen: the calculator with the area window and its diagram, and the
# history window, each where it opens on this screen.
back_to_main
xdotool key "$key_windows" a
area="$(find_window "$title_area")"
if [ -n "$area" ]; then
  xdotool key "$key_diagram" Return
  sleep 0.5
fi
back_to_main
xdotool key "$key_windows" "$key_history"
history="$(find_window "$title_history")"
sleep 0.5
shoot desktop root

echo "wrote ${written[*]}"
