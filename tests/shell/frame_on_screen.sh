#!/bin/sh
# Run inside xvfb-run on a 1024 x 768 screen: the program, framed by openbox
# at QT_SCALE_FACTOR=2, keeps its whole frame, title bar included, on the
# screen. Exits 77 (skipped) without openbox, xwininfo or xprop.
# usage: frame_on_screen.sh PROGRAM
for tool in openbox xwininfo xprop; do command -v $tool >/dev/null || exit 77; done
program=$1
openbox >/dev/null 2>&1 &
manager=$!
trap 'kill $manager $window 2>/dev/null' EXIT
wait_for() {
  for tick in $(seq 40); do
    "$@" && return 0
    sleep 0.25
  done
  return 1
}
manager_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for manager_ready || { echo "openbox did not start" >&2; exit 1; }
QT_SCALE_FACTOR=2 CORVAMAP_AUTO_CLOSE_MS=20000 "$program" &
window=$!

# The frame openbox puts around the window: its parent, once there is one.
frame_geometry() {
  client=$(xwininfo -name CORVAMAP 2>/dev/null | awk '/Window id/ {print $4}')
  [ -n "$client" ] || return 1
  frame=$(xwininfo -children -id "$client" | awk '/Parent window id/ {print $4}')
  xwininfo -children -id "$client" | grep -q 'Parent window id.*(the root window)' && return 1
  xwininfo -id "$frame" | awk '
    /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2}
    END {print x, y, w, h}'
}

# The window manager and Qt settle the frame after the window shows: the
# program keeps looking for 3 seconds.
wait_for frame_geometry >/dev/null || { echo "no framed window CORVAMAP" >&2; exit 1; }
sleep 4
geometry=$(frame_geometry) || { echo "the window CORVAMAP lost its frame" >&2; exit 1; }
set -- $geometry
echo "frame at $1,$2, $3 x $4"
screen=$(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
set -- $geometry $screen
if [ "$1" -lt 0 ] || [ "$2" -lt 0 ] || [ $(($1 + $3)) -gt "$5" ] || [ $(($2 + $4)) -gt "$6" ]; then
  echo "the frame runs off the $5 x $6 screen" >&2
  exit 1
fi
