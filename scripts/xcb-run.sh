#!/usr/bin/env bash
# Runs one command on a display of its own, as a user meets the program: a
# virtual X server (Xvfb, 1366x768) with a window manager (openbox) that
# activates windows, draws frames and moves the focus. The server and the
# window manager end with the command; its exit status is the script's.
#   scripts/xcb-run.sh ./build/window_tests EveryWindow
# Each call has its own server, so tests run in parallel never take each
# other's focus.
set -euo pipefail
for tool in Xvfb openbox; do
  command -v "$tool" >/dev/null || { echo "xcb-run: $tool is not installed (Debian packages xvfb, openbox)" >&2; exit 2; }
done

fifo_dir=$(mktemp -d)
xvfb_pid="" wm_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$fifo_dir"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number on the descriptor given.
mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$fifo_dir/display" >/dev/null 2>&1 &
xvfb_pid=$!
display=""
read -r -t 30 display <"$fifo_dir/display" || true
[ -n "$display" ] || { echo "xcb-run: Xvfb did not start" >&2; exit 2; }
export DISPLAY=":$display"

# The window manager is ready when it owns the screen's manager selection.
openbox --sm-disable >"$fifo_dir/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 1 200); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then break; fi
  kill -0 "$wm_pid" 2>/dev/null || { echo "xcb-run: openbox ended at start on $DISPLAY:" >&2; cat "$fifo_dir/openbox.log" >&2; exit 2; }
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
  { echo "xcb-run: openbox did not take the screen" >&2; exit 2; }

export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit "$status"
