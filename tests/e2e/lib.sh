# Shared by the end-to-end tests: installs the build into a temporary prefix,
# reruns the calling script on an X display of its own, and gives each case a
# fresh installation of its own. Source it with the screen size:
# e2e_begin WxH "$@". With E2E_SHARDS=N set first, the script runs N times at
# once, each run on its own display with E2E_SHARD=1..N; it fails when one does.
#
# The scripts never sleep for the program: it writes a line to its idle file
# each time it has handled a click or key and waits for the pupil again, and
# every input here waits for that line.
e2e_begin() {
  local size=$1; shift
  command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb or xdotool: skipped"; exit 77; }
  build=$1
  if [ -z "${E2E_INSIDE_X:-}" ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cmake --install "$build" --prefix "$work/inst" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
    local shards=${E2E_SHARDS:-1} s rc=0
    local pids=()
    for s in $(seq "$shards"); do
      E2E_INSIDE_X=1 E2E_WORK=$work E2E_SHARD=$s on_display "$size" bash "$0" "$build" >"$work/shard$s.out" 2>&1 &
      pids+=($!)
    done
    for s in $(seq "$shards"); do
      wait "${pids[$((s - 1))]}" || rc=1
      [ "$shards" = 1 ] || echo "-- run $s of $shards"
      cat "$work/shard$s.out"
    done
    exit $rc
  fi
  work=$E2E_WORK
  shard=${E2E_SHARD:-1}
  # The program shows its 640 x 480 desktop at the scale that fits the
  # display, centred: s = min(W/640, H/480) as the fraction sn/sd, and the
  # bars ox, oy. Positions below are in the desktop's units.
  local dw=${size%x*} dh=${size#*x}
  if [ $((dw * 480)) -le $((dh * 640)) ]; then sn=$dw sd=640; else sn=$dh sd=480; fi
  ox=$(((dw - 640 * sn / sd) / 2)) oy=$(((dh - 480 * sn / sd) / 2))
  prog=$work/inst/bin/orvalda
  failures=0 starts=0 pid=
  # The places of the controls, from the program's layout tables.
  eval "$("${E2E_LAYOUT:-$build/tests/e2e/e2e_layout}")" || { echo "no layout"; exit 1; }
}

# on_display WxH COMMAND...: runs the command on a new Xvfb display. The
# server takes the first free number itself, so tests run side by side.
on_display() {
  local size=$1; shift
  local numfile xpid rc
  numfile=$(mktemp)
  Xvfb -displayfd 3 -nolisten tcp -screen 0 "${size}x24" 3>"$numfile" 2>/dev/null &
  xpid=$!
  for _ in $(seq 300); do
    [ -s "$numfile" ] && break
    kill -0 $xpid 2>/dev/null || break
    sleep 0.05
  done
  [ -s "$numfile" ] || { echo "FAIL: Xvfb did not start"; rm -f "$numfile"; return 1; }
  DISPLAY=:$(head -1 "$numfile") "$@"
  rc=$?
  kill $xpid 2>/dev/null
  wait $xpid 2>/dev/null
  rm -f "$numfile"
  return $rc
}

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# px X Y: the display pixel in the middle of the desktop's unit X, Y.
px() { echo $((ox + ((2 * $1 + 1) * sn) / (2 * sd))) $((oy + ((2 * $2 + 1) * sn) / (2 * sd))); }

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

# start LOG [VAR=VALUE...]: the installed program in the background, with its
# own idle file; sets pid and idle.
start() {
  local log=$1; shift
  starts=$((starts + 1))
  idle=$work/idle.$shard.$starts
  rm -f "$idle"
  env "$@" ORVALDA_IDLE_FILE="$idle" "$prog" >"$log" 2>&1 &
  pid=$!
}

# The waits below poll often, so they start no process: a pause is a read
# that times out on a pipe nobody writes to.
exec {never}<> <(:)
pause() { read -r -t "$1" -u $never || true; }
now_ms() { local t=${EPOCHREALTIME/./}; echo $((t / 1000)); }

# The program's last idle line into buttons and keys: the releases it has
# handled, -1 before it first waited for the pupil.
handled() {
  local line=""
  [ -s "$idle" ] && { mapfile -t lines <"$idle"; line=${lines[-1]}; }
  read -r buttons keys <<<"${line:--1 -1}"
}

# ready [SECONDS]: the program shows its first screen and waits for the pupil.
ready() {
  local n=$((${1:-60} * 20))
  for ((i = 0; i < n; i++)); do
    [ -s "$idle" ] && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    pause 0.05
  done
  return 1
}

# settle buttons|keys BEFORE: waits until the program has handled more button
# or key releases than the count BEFORE and waits for the pupil again.
settle() {
  local which=$1 before=$2
  for ((i = 0; i < 3000; i++)); do
    handled
    [ "${!which}" -gt "$before" ] && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    pause 0.02
  done
  fail "no answer within a minute to an input"
  return 1
}

# Two presses within half a second near one place are a double click, whose
# second press starts no click: a press near the last one waits that long.
last_x=-100 last_y=-100 last_at=0
apart() {
  local gap=$(($(now_ms) - last_at))
  if [ $(($1 - last_x)) -lt 40 ] && [ $((last_x - $1)) -lt 40 ] && [ $(($2 - last_y)) -lt 40 ] &&
    [ $((last_y - $2)) -lt 40 ] && [ $gap -lt 600 ]; then
    pause "0.$(printf '%03d' $((600 - gap)))"
  fi
  last_x=$1 last_y=$2 last_at=$(now_ms)
}

# click X Y: a click, and the program has handled it.
click() {
  handled
  local before=$buttons
  apart "$1" "$2"
  xdotool mousemove $(px "$1" "$2") click 1
  settle buttons "$before"
}
# The header buttons act on the press: press X Y.
press() {
  handled
  local before=$buttons
  apart "$1" "$2"
  xdotool mousemove $(px "$1" "$2") mousedown 1 sleep 0.1 mouseup 1
  settle buttons "$before"
}
# key NAME: a key, and the program has handled it.
key() {
  handled
  local before=$keys
  xdotool key "$1"
  settle keys "$before"
}
# at NAME: x and y of a control of the layout tables ("at POKR; click $x $y").
at() { read -r x y <<<"${!1}"; }
# click_at NAME, press_at NAME: the same on a control of the layout tables.
click_at() { at "$1"; click "$x" "$y"; }
press_at() { at "$1"; press "$x" "$y"; }

# wait_exit PID SECONDS -> sets rc
wait_exit() {
  local pid=$1 n=$(($2 * 20))
  for _ in $(seq "$n"); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; rc=$?; return 0; }
    sleep 0.05
  done
  kill -KILL "$pid" 2>/dev/null; wait "$pid"; rc=timeout
  return 1
}

window_size() {
  local w
  w=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1)
  [ -n "$w" ] && xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: //p'
}

topics_of() { local n=(0 2 3 4 4 4 7); echo ${n[$1]}; }

# From the title to the setup screen of a topic, its kind and count chosen and
# the name typed: setup_game ERA TOPIC KIND COUNT NAME.
setup_game() {
  click_at TITLE
  click_at ERA_$1
  click_at TOPIC_$1_$2
  click_at KIND_$3
  click_at COUNT_$4
  click_at NAME
  type_text "$5"
}

# type_text TEXT: typed into the box that has the focus. xdotool types a
# letter missing from the display's keyboard map by binding it to a spare key
# for about half the delay; a program busier than that reads the map too late
# and loses the letter (seen at 60 ms with the machine loaded), so the delay is
# generous. When the first key the
# program ever gets is such a letter it is now and then lost all the same (as
# seen here, not explained): a plain Shift goes first.
type_text() {
  xdotool key shift
  xdotool type --delay 400 "$1"
}

# From the title to the table of a finished test of five questions (era 3,
# topic 2 unless given), with the name given.
play_to_table() { # play_to_table NAME [ERA TOPIC]
  setup_game "${2:-3}" "${3:-2}" 1 5 "$1"
  click_at POKR           # the test starts
  for _ in 1 2 3 4 5; do click_at TEST_ANSWER_1; done
  press_at KONT           # evaluate
  click_at POKR           # the table of results
}

# From the table after a game back to the menu, and the end with "Áno".
table_to_end() {
  click_at ZPET; click_at ZPET; click_at ZPET
  key Return
}

# Writes a tab.dat from UTF-8 lines (the program's scrambling, Windows-1250).
write_tab() { # write_tab FILE LINE...
  local file=$1; shift
  printf '%s\r\n' "$@" | iconv -f UTF-8 -t WINDOWS-1250 |
    perl -0777 -pe 's/(.)/chr(ord($1) ^ 0xA7)/gse' >"$file"
}

# The row lines of a table in tab.dat, as UTF-8.
table_rows() { # table_rows DATA_DIR HEADER
  "$work/inst/bin/orvalda-data" unpack "$1/tab.dat" | awk -v h="$2" '$0 == h {on = 1; next} /\[/ {on = 0} on'
}
