#!/usr/bin/env bash
# Takes docs/screenshot.png: the main window after a demo calculation.
#
#   scripts/screenshot.sh [OUTPUT.png]
#
# Builds the program (build/release, as ./geomer does; GEOMER_BUILD_DIR picks
# another configured tree), starts it on a
# virtual X server, presses "Демо" and then "Расчет" with xdotool, grabs the
# screen with ImageMagick's import and crops it to the window.
# Needs Xvfb, xdotool and ImageMagick; as root on Debian they are installed
# when missing.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
ROOT=$PWD
OUT=${1:-$ROOT/docs/screenshot.png}

# Where the two buttons are, in pixels from the window's top left corner
# (menu bar included), for the window at its start size of 700 x 452 client
# pixels: "Демо" on the page "По координатам" and "Расчет" under the check
# lists.  Both sit at fixed places of the layout.
DEMO_X=285 DEMO_Y=105
RUN_X=287 RUN_Y=215

need() {  # need COMMAND PACKAGE
  command -v "$1" >/dev/null 2>&1 && return
  if command -v apt-get >/dev/null 2>&1; then
    local sudo=""
    [[ $(id -u) -eq 0 ]] || sudo="sudo"
    echo "screenshot: installing $2" >&2
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$2" >&2
  fi
  command -v "$1" >/dev/null 2>&1 || { echo "screenshot: $1 is missing (package $2)" >&2; exit 1; }
}
need Xvfb xvfb
need xdotool xdotool
need import imagemagick
# ImageMagick's own convert, not a stand-in that may come first on PATH.
CONVERT=/usr/bin/convert
[[ -x $CONVERT ]] || CONVERT=$(command -v convert)

# Build: in build/release unless GEOMER_BUILD_DIR names a configured build tree.
BUILD=${GEOMER_BUILD_DIR:-build/release}
if [[ ! -f $BUILD/build.ninja ]]; then
  cmake --preset release >&2
fi
cmake --build "$BUILD" --target geomer >&2
PROGRAM=$(readlink -f "$BUILD")/src/ui/geomer

WORK=$(mktemp -d)
XVFB_PID="" APP_PID=""
cleanup() {
  [[ -n $APP_PID ]] && kill "$APP_PID" 2>/dev/null || true
  [[ -n $XVFB_PID ]] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

# A virtual screen on the first free display number.
exec 3>"$WORK/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
exec 3>&-
for _ in $(seq 100); do
  [[ -s $WORK/display ]] && break
  sleep 0.1
done
[[ -s $WORK/display ]] || { echo "screenshot: Xvfb did not start" >&2; cat "$WORK/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$WORK/display")"

# The program, in Russian (the decimal comma comes from the locale).
env -u LC_ALL -u LC_NUMERIC LANG=ru_RU.UTF-8 QT_QPA_PLATFORM=xcb "$PROGRAM" >"$WORK/geomer.log" 2>&1 &
APP_PID=$!
WID=$(timeout 20 xdotool search --sync --onlyvisible --pid "$APP_PID" --name 'Геомер' | head -n1) || true
[[ -n $WID ]] || { echo "screenshot: the window did not appear" >&2; cat "$WORK/geomer.log" >&2; exit 1; }
sleep 0.5

click() {  # click X Y, relative to the window
  xdotool mousemove --window "$WID" "$1" "$2" click 1
  sleep 0.3
}
click "$DEMO_X" "$DEMO_Y"
click "$RUN_X" "$RUN_Y"
xdotool mousemove 1020 760  # out of the way: no hover highlight in the picture
sleep 0.5

eval "$(xdotool getwindowgeometry --shell "$WID")"  # X, Y, WIDTH, HEIGHT
import -window root "$WORK/screen.png"
mkdir -p "$(dirname "$OUT")"
"$CONVERT" "$WORK/screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$OUT"

# The drawing area (right of the left column) must not be blank white.
mean=$("$CONVERT" "$OUT" -crop "300x300+$((WIDTH - 320))+$((HEIGHT / 2 - 150))" +repage -format '%[fx:mean]' info:)
if awk -v m="$mean" 'BEGIN { exit !(m > 0.999) }'; then
  echo "screenshot: the drawing area is empty; did the clicks miss the buttons?" >&2
  exit 1
fi
echo "$OUT"
