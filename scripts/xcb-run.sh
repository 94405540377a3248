#!/usr/bin/env bash
# Runs one command on a display of its own, as a user meets the program: a
# virtual X server (Xvfb, 1366x768) with a window manager (openbox) that
# activates windows, draws frames and moves the focus. The server and the
# window manager end with the command; its exit status is the script's.
#   scripts/xcb-run.sh ./build/window_tests EveryWindow
# Each call has its own server, so tests run in parallel never take each
# other's focus.
set -euo pipefail
# Whatever ends this script early says so (a test entry that fails says why).
trap 'echo "xcb-run: \"$BASH_COMMAND\" failed (status $?, line $LINENO)" >&2' ERR
for tool in Xvfb openbox xprop xmessage; do
  command -v "$tool" >/dev/null || { echo "xcb-run: $tool is not installed (Debian packages xvfb, openbox, x11-utils)" >&2; exit 2; }
done

work_dir=$(mktemp -d)
xvfb_pid="" wm_pid=""
stop_display() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && wait "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null || true
  wm_pid="" xvfb_pid=""
}
cleanup() {
  stop_display
  rm -rf "$work_dir"
}
trap cleanup EXIT

# One server and its window manager; false (with the reason on stderr) when
# either does not come up.
start_display() {
  # Xvfb picks a free display and writes its number on the descriptor given.
  rm -f "$work_dir/display"
  mkfifo "$work_dir/display"
  # Without GLX: nothing here draws with OpenGL, and the extension's software
  # renderer costs each display and each program connecting to it about a
  # fifth of a second of processor at start (a hundred and more a run).
  Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -extension GLX 3>"$work_dir/display" >"$work_dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local display=""
  read -r -t 30 display <"$work_dir/display" || true
  if [ -z "$display" ]; then
    echo "xcb-run: Xvfb did not start:" >&2; cat "$work_dir/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$display"
  # The window tests' round trips through the window manager
  # (tests/windows/WindowWalk.cpp) delete the desktop names it keeps on the
  # root window, which it writes back: another manager must do the same.
  openbox --sm-disable >"$work_dir/openbox.log" 2>&1 &
  wm_pid=$!
  # The window manager is ready when it manages a window shown to it: a
  # window of its own, framed (WM_STATE set on it) and closed again. Owning
  # the screen (_NET_SUPPORTING_WM_CHECK) is not enough: openbox marks the
  # screen before it has read its settings and written its desktops, and a
  # program's window mapped meanwhile, and a round trip through the manager
  # answered by the desktop names it writes as it starts, came before it
  # managed anything (a main window of the tests was never exposed within
  # 30 s under load). A window mapped while openbox starts may stay
  # unframed for good (seen: the probe at the top of the tree, unframed, a
  # minute after openbox had made its own windows), so a probe not framed
  # within its time is closed and another shown, each given 5 s more than
  # the one before.
  # A minute at most: beside a second full run (a load of fifty on eight
  # cores) a start takes seconds, not the fraction of a second of a quiet
  # machine.
  local ready=0 state begun=$SECONDS probe_pid="" probe_begun=0 probe_time=0
  while [ $((SECONDS - begun)) -lt 60 ]; do
    if [ -z "$probe_pid" ]; then
      xmessage -name zarv-xcb-run -title zarv-xcb-run "" >"$work_dir/xmessage.log" 2>&1 &
      probe_pid=$! probe_begun=$SECONDS probe_time=$((probe_time + 5))
    fi
    # (Read whole: grep -q leaving early would end xprop by a broken pipe.)
    state=$(xprop -name zarv-xcb-run WM_STATE 2>/dev/null || true)
    if [[ $state == *"window state"* ]]; then ready=1; break; fi
    if ! kill -0 "$wm_pid" 2>/dev/null; then
      echo "xcb-run: openbox ended at start on $DISPLAY:" >&2; cat "$work_dir/openbox.log" >&2
      break
    fi
    if ! kill -0 "$probe_pid" 2>/dev/null; then
      echo "xcb-run: xmessage ended at start on $DISPLAY:" >&2; cat "$work_dir/xmessage.log" >&2
      break
    fi
    if [ $((SECONDS - probe_begun)) -ge "$probe_time" ]; then
      kill "$probe_pid" 2>/dev/null || true
      wait "$probe_pid" 2>/dev/null || true
      probe_pid=""
    fi
    sleep 0.05
  done
  if [ "$ready" != 1 ] && kill -0 "$wm_pid" 2>/dev/null; then
    echo "xcb-run: openbox did not manage a window on $DISPLAY within $((SECONDS - begun)) s; its output:" >&2
    cat "$work_dir/openbox.log" >&2
    # Whether the server answers, and where the probe stands in its tree
    # (framed or not, mapped or not).
    echo "xcb-run: the windows of $DISPLAY:" >&2
    timeout 10 xwininfo -root -tree 2>&1 | head -n 30 >&2 || echo "xcb-run: the server did not answer within 10 s" >&2
    echo "xcb-run: the probe's xmessage wrote:" >&2
    cat "$work_dir/xmessage.log" >&2
  fi
  if [ -n "$probe_pid" ]; then
    kill "$probe_pid" 2>/dev/null || true
    wait "$probe_pid" 2>/dev/null || true
  fi
  [ "$ready" = 1 ] && return 0
  return 1
}

# A display that does not come up (met once among many started at the same
# time) is replaced by a fresh one, twice at most.
started=0
for attempt in 1 2 3; do
  if start_display; then started=1; break; fi
  stop_display
  [ "$attempt" -lt 3 ] && echo "xcb-run: starting another display" >&2
done
[ "$started" = 1 ] || exit 2

export QT_QPA_PLATFORM=xcb
# Windows drawn through the X connection rather than shared-memory segments:
# the same pictures, with a third less time for the hundreds of windows a
# test run opens and closes (each new segment costs system calls).
export QT_XCB_NO_MITSHM=1
status=0
"$@" || status=$?
# A command ended by a signal prints nothing of its own.
[ "$status" -gt 128 ] && echo "xcb-run: $1 ended by signal $((status - 128))" >&2
exit "$status"
