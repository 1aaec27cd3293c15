#!/usr/bin/env bash
# Real-window test: runs the program on a virtual X server and checks its
# window through the X protocol alone, as a user's desktop would see it.
#
#   real-window-test.sh <wavorin-binary> <xwin-probe-binary> <work-dir>
#
# Call it directly: it starts its own X server with
#   xvfb-run -a -s "-screen 0 1024x768x24"
# (-a picks a free display number, so tests may run side by side) and runs
# itself again inside it. No window manager runs there.
#
# Checks, in order:
#   1. a window titled "Falora" appears within 30 s;
#   2. its picture shows the block (58 x 58, 3-pixel black outline, silver
#      inside) and, relative to the block, the wall, the floor and the rest
#      marker as laid out at start-up (xwin-probe check-scene);
#   3. its WM_CLASS names "Wavorin";
#   4. closed through the window system (WM_DELETE_WINDOW, as by the close
#      box), the program ends by itself within 10 s with exit status 0.
#
# The screenshot (window.ppm), the scene report and the program's output are
# left in <work-dir>. Exit status: 0 passed, 1 failed, 2 wrong arguments.
set -euo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 <wavorin-binary> <xwin-probe-binary> <work-dir>" >&2
  exit 2
fi
wavorin=$(realpath "$1")
probe=$(realpath "$2")
workdir=$3
mkdir -p "$workdir"
workdir=$(realpath "$workdir")
for binary in "$wavorin" "$probe"; do
  if [ ! -x "$binary" ]; then
    echo "not an executable: $binary" >&2
    exit 2
  fi
done

if [ -z "${WAVORIN_REAL_WINDOW_XVFB:-}" ]; then
  if ! command -v xvfb-run >/dev/null; then
    echo "FAIL: xvfb-run is not installed (Debian package xvfb)" >&2
    exit 1
  fi
  export WAVORIN_REAL_WINDOW_XVFB=1
  exec xvfb-run -a -e "$workdir/xvfb.log" -s "-screen 0 1024x768x24" \
    "$(realpath "$0")" "$wavorin" "$probe" "$workdir"
fi

# From here on the script runs inside xvfb-run, with DISPLAY set.
export QT_QPA_PLATFORM=xcb
export QT_ENABLE_HIGHDPI_SCALING=0
export QT_SCALE_FACTOR=1
unset WAYLAND_DISPLAY

shot="$workdir/window.ppm"
scene="$workdir/scene.txt"
log="$workdir/wavorin.log"
rm -f "$shot" "$scene" "$log"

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
  if [ -s "$scene" ]; then
    echo "--- scene check" >&2
    cat "$scene" >&2
  fi
  if [ -s "$log" ]; then
    echo "--- program output (last lines)" >&2
    tail -n 20 "$log" >&2
  fi
  exit 1
}

"$wavorin" >"$log" 2>&1 &
app_pid=$!

# 1. The window, waited for in steps of a second so that a program that
# ends early is noticed at once.
place=""
for _ in $(seq 30); do
  if place=$("$probe" wait "Falora" 1 2>/dev/null); then
    break
  fi
  place=""
  if ! kill -0 "$app_pid" 2>/dev/null; then
    status=0
    wait "$app_pid" || status=$?
    app_pid=""
    fail "the program ended (status $status) before showing its window"
  fi
done
[ -n "$place" ] || fail "no window titled \"Falora\" within 30 s"
read -r window x y width height <<<"$place"
echo "window $window at $x,$y size ${width}x$height"

# 2. The scene. The window may be mapped before its first paint has reached
# the screen, so the picture is taken again for a while until it matches.
scene_ok=""
for _ in $(seq 20); do
  if "$probe" shot "$window" "$shot" 2>"$scene" &&
    "$probe" check-scene "$shot" >"$scene" 2>&1; then
    scene_ok=1
    break
  fi
  sleep 0.5
done
[ -n "$scene_ok" ] || fail "the window does not show the scene as laid out at start-up"
cat "$scene"

# 3. The desktop name.
if ! class=$("$probe" wmclass "$window"); then
  fail "cannot read WM_CLASS"
fi
case "$class" in
  *Wavorin*) echo "WM_CLASS: $class" ;;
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
