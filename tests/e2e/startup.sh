#!/usr/bin/env bash
# Start and end of the installed program: the title, a key that closes it,
# the menu's end button and its question, a second copy, a missing title picture, and SIGTERM.
# Usage: startup.sh BUILD_DIR
set -u
build=$1
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "no xvfb-run or xdotool: skipped"; exit 77; }

if [ -z "${E2E_INSIDE_X:-}" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cmake --install "$build" --prefix "$work/inst" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
  E2E_INSIDE_X=1 E2E_WORK=$work xvfb-run -a -s "-screen 0 800x600x24" bash "$0" "$build"
  exit $?
fi

work=$E2E_WORK
prog=$work/inst/bin/orvalda
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A fresh installation for each case, with its own settings and lock.
setup() {
  local root=$work/$1
  rm -rf "$root"
  mkdir -p "$root/cfg" "$root/data" "$root/run"
  cp -r "$work/inst/share/orvalda" "$root/cd"
  export XDG_CONFIG_HOME=$root/cfg XDG_CONFIG_DIRS=$root/nosys XDG_RUNTIME_DIR=$root/run
  "$work/inst/bin/orvalda-setup" --cd "$root/cd" --hd "$root/data" >/dev/null
  touch -d '2000-01-01' "$root/data/tab.dat"
}

tab_written() { [ "$(stat -c %Y "$1/data/tab.dat")" -gt 946771200 ]; }

wait_window() { # wait_window PID: the program's window is mapped
  for _ in $(seq 100); do
    xdotool search --onlyvisible --pid "$1" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

wait_exit() { # wait_exit PID SECONDS -> sets rc
  local pid=$1 n=$(($2 * 10))
  for _ in $(seq "$n"); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; rc=$?; return 0; }
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null; wait "$pid"; rc=timeout
  return 1
}

window_size() {
  local w
  w=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1)
  [ -n "$w" ] && xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: //p'
}

echo "== title, second copy, a key closes the title, the menu ends the program"
setup title
"$prog" >"$work/title.log" 2>&1 &
pid=$!
wait_window $pid || fail "no window"
sleep 1
[ "$(window_size $pid)" = "800x600" ] || fail "title does not fill the display: $(window_size $pid)"
colour=$(import -window root -crop 1x1+400+300 txt:- 2>/dev/null | tail -1)
case "$colour" in *"#000000"*|"") fail "nothing drawn at the centre: $colour" ;; esac
start=$(date +%s%N)
"$prog" >"$work/second.log" 2>&1
second=$?
took=$(( ($(date +%s%N) - start) / 1000000 ))
[ $second -eq 0 ] || fail "second copy exit $second"
[ $took -lt 2000 ] || fail "second copy took ${took} ms"
[ -s "$work/second.log" ] && fail "second copy said: $(cat "$work/second.log")"
kill -0 $pid 2>/dev/null || fail "first copy ended"
title=$(import -window root rgb:- 2>/dev/null | md5sum)
xdotool search --onlyvisible --pid $pid windowactivate --sync >/dev/null 2>&1
xdotool key space
sleep 1
kill -0 $pid 2>/dev/null || fail "the program ended with the title"
[ "$(import -window root rgb:- 2>/dev/null | md5sum)" != "$title" ] || fail "a key did not close the title"
# The menu's end button (591, 42 of the program's desktop, scaled by 1.25
# on this display), then Enter on the question's default answer, Yes.
xdotool mousemove 739 52 sleep 0.2 click 1
sleep 1
kill -0 $pid 2>/dev/null || fail "the program ended without asking"
xdotool key Return
wait_exit $pid 10 || fail "the end button and Yes did not end the program"
[ "$rc" = 0 ] || fail "exit $rc after the title: $(cat "$work/title.log")"
tab_written "$work/title" || fail "tab.dat not written"

echo "== missing title picture"
setup notitle
rm "$work/notitle/cd/BMP/title.bmp"
"$prog" >"$work/notitle.log" 2>&1 &
pid=$!
wait_window $pid || fail "no message"
sleep 1
[ "$(window_size $pid)" = "640x480" ] || fail "the display changed before the message: $(window_size $pid)"
xdotool search --onlyvisible --pid $pid windowactivate --sync >/dev/null 2>&1
xdotool key Return
wait_exit $pid 10 || fail "message did not end the program"
[ "$rc" = 0 ] || fail "exit $rc after the message"
tab_written "$work/notitle" && fail "tab.dat written though the program never started"

echo "== SIGTERM ends in order"
setup term
"$prog" >"$work/term.log" 2>&1 &
pid=$!
wait_window $pid || fail "no window"
sleep 1
kill -TERM $pid
wait_exit $pid 10 || fail "SIGTERM did not end the program"
[ "$rc" = 0 ] || fail "exit $rc after SIGTERM: $(cat "$work/term.log")"
tab_written "$work/term" || fail "tab.dat not written after SIGTERM"

[ $failures -eq 0 ] && echo "all passed"
exit $((failures > 0))
