#!/bin/sh
# Runs a command with openbox managing the windows of the X display it is
# given (inside xvfb-run). Exits 77 (skipped) without openbox or xprop.
# usage: with_window_manager.sh COMMAND [ARGUMENT]...
for tool in openbox xprop; do command -v $tool >/dev/null || exit 77; done
openbox >/dev/null 2>&1 &
manager=$!
trap 'kill $manager 2>/dev/null' EXIT
for tick in $(seq 40); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.25
done
"$@"
