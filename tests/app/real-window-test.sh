#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Real-window test: runs the program on a virtual X server and checks its
# window through the X protocol alone, as a user's desktop would see it.
#
#   real-window-test.sh <wavorin-binary> <xwin-probe-binary> <golden-scene.png> <work-dir>
#
# Call it directly: it starts its own X server with
#   xvfb-run -a -s "-screen 0 1024x768x24"
# (-a picks a free display number, so tests may run side by side) and runs
# itself again inside it. No window manager runs there.
#
# Checks, in order:
#   1. a window titled "Falora" appears within 30 s (xdotool);
#   2. its picture (ImageMagick's import) holds the start-up scene pixel for
#      pixel: the golden image of the drawing area is found in it with no
#      pixel different (compare -subimage-search);
#   3. its WM_CLASS names "Wavorin" (xprop);
#   4. closed through the window system (WM_DELETE_WINDOW, as by the close
#      box; xwin-probe close), the program ends by itself within 10 s with
#      exit status 0.
#
# The screenshot (window.png), the comparison's report and the program's
# output are left in <work-dir>. Exit status: 0 passed, 1 failed, 2 wrong
# arguments.
set -euo pipefail

if [ $# -ne 4 ]; then
  echo "usage: $0 <wavorin-binary> <xwin-probe-binary> <golden-scene.png> <work-dir>" >&2
  exit 2
fi
wavorin=$(realpath "$1")
probe=$(realpath "$2")
golden=$(realpath "$3")
workdir=$4
mkdir -p "$workdir"
workdir=$(realpath "$workdir")
for binary in "$wavorin" "$probe"; do
  if [ ! -x "$binary" ]; then
    echo "not an executable: $binary" >&2
    exit 2
  fi
done
if [ ! -r "$golden" ]; then
  echo "no golden image: $golden" >&2
  exit 2
fi

if [ -z "${WAVORIN_REAL_WINDOW_XVFB:-}" ]; then
  for tool in xvfb-run:xvfb xdotool:xdotool xprop:x11-utils import:imagemagick compare:imagemagick; do
    if ! command -v "${tool%%:*}" >/dev/null; then
      echo "FAIL: ${tool%%:*} is not installed (Debian package ${tool##*:})" >&2
      exit 1
    fi
  done
  export WAVORIN_REAL_WINDOW_XVFB=1
  exec xvfb-run -a -e "$workdir/xvfb.log" -s "-screen 0 1024x768x24" \
    "$(realpath "$0")" "$wavorin" "$probe" "$golden" "$workdir"
fi

# From here on the script runs inside xvfb-run, with DISPLAY set.
export QT_QPA_PLATFORM=xcb
export QT_ENABLE_HIGHDPI_SCALING=0
export QT_SCALE_FACTOR=1
unset WAYLAND_DISPLAY

shot="$workdir/window.png"
report="$workdir/scene.txt"
log="$workdir/wavorin.log"
rm -f "$shot" "$report" "$log"

app_pid=""
cleanup() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill -TERM "$app_pid" 2>/dev/null || true
    for _ in 1 2 3 4 5 6 7 8 9 10; do
      kill -0 "$app_pid" 2>/dev/null || break
      sleep 0.2
    done
    kill -KILL "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT
trap 'echo "FAIL: interrupted" >&2; exit 1' INT TERM HUP

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$report" ]; then
    echo "--- scene comparison" >&2
    cat "$report" >&2
    echo >&2
  fi
  if [ -s "$log" ]; then
    echo "--- program output (last lines)" >&2
    tail -n 20 "$log" >&2
  fi
  exit 1
}

# Settings of the run's own: nothing remembered by an earlier run moves a window.
# The window in its own language, Polish, whatever the machine's locale.
mkdir -p "$workdir/config"
XDG_CONFIG_HOME="$workdir/config" "$wavorin" --language pl >"$log" 2>&1 &
app_pid=$!

# 1. The window, looked for once a second so that a program that ends early
# is noticed at once.
window=""
for _ in $(seq 30); do
  if window=$(xdotool search --onlyvisible --name '^Falora$' 2>/dev/null | head -n 1) &&
    [ -n "$window" ]; then
    break
  fi
  window=""
  if ! kill -0 "$app_pid" 2>/dev/null; then
    status=0
    wait "$app_pid" || status=$?
    app_pid=""
    fail "the program ended (status $status) before showing its window"
  fi
  sleep 1
done
[ -n "$window" ] || fail "no window titled \"Falora\" within 30 s"
echo "window $window: $(xdotool getwindowgeometry "$window" | tr -s ' \n' ' ')"

# 2. The scene. The window may be mapped before its first paint has reached
# the screen, so the picture is taken again for a while until it matches.
# compare prints "<differing pixels> @ <x>,<y>" for the best place and exits
# with 0 only where no pixel differs.
scene_ok=""
for _ in $(seq 6); do
  if import -window "$window" "$shot" 2>"$report" &&
    compare -metric AE -subimage-search -dissimilarity-threshold 1 \
      "$shot" "$golden" null: 2>"$report"; then
    scene_ok=1
    break
  fi
  sleep 0.5
done
[ -n "$scene_ok" ] || fail "the window does not show the start-up scene of $golden"
echo "drawing area: $(cat "$report") (differing pixels @ place in the window)"

# 3. The desktop name.
if ! class=$(xprop -id "$window" WM_CLASS); then
  fail "cannot read WM_CLASS"
fi
case "$class" in
  *'"Wavorin"'*) echo "$class" ;;
  *) fail "WM_CLASS \"$class\" does not name Wavorin" ;;
esac

# 4. Closing through the window system ends the program.
"$probe" close "$window" || fail "cannot send WM_DELETE_WINDOW"
for _ in $(seq 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then
  fail "the program still runs 10 s after its window was closed"
fi
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "closed; the program ended with status 0"
echo "PASS"
