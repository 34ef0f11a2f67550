# Shared by the end-to-end tests: installs the build into a temporary prefix,
# reruns the calling script inside Xvfb, and gives each case a fresh
# installation of its own. Source it with the screen size: e2e_begin WxH "$@".
e2e_begin() {
  local size=$1; shift
  command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "no xvfb-run or xdotool: skipped"; exit 77; }
  build=$1
  if [ -z "${E2E_INSIDE_X:-}" ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cmake --install "$build" --prefix "$work/inst" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
    E2E_INSIDE_X=1 E2E_WORK=$work xvfb-run -a -s "-screen 0 ${size}x24" bash "$0" "$build"
    exit $?
  fi
  work=$E2E_WORK
  prog=$work/inst/bin/orvalda
  failures=0
}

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


click() { xdotool mousemove "$1" "$2" sleep 0.2 click 1; sleep "${3:-0.4}"; }
# The header buttons act on the press: press X Y [PAUSE].
press() { xdotool mousemove "$1" "$2" sleep 0.2 mousedown 1 sleep 0.1 mouseup 1; sleep "${3:-0.4}"; }

# Where the menu's eras and topics are (the menu's layout table), on a 640x480
# display: era_y ERA, topic_y ERA TOPIC.
era_y() { local tops=(0 102 163 224 285 346 407); echo $((${tops[$1]} + 26)); }
topic_y() {
  local t1=(0 133 280) t2=(0 133 234 326) t3=(0 133 212 280 348) t6=(0 133 182 221 260 299 338 377)
  case $1 in 1) echo $((${t1[$2]} + 10)) ;; 2) echo $((${t2[$2]} + 10)) ;; 6) echo $((${t6[$2]} + 10)) ;;
    *) echo $((${t3[$2]} + 10)) ;; esac
}
topics_of() { local n=(0 2 3 4 4 4 7); echo ${n[$1]}; }

# From the title to the table of a finished test of five questions (era 3,
# topic 2 unless given), on a 640x480 display, with the name given.
play_to_table() { # play_to_table NAME [ERA TOPIC]
  local era=${2:-3} topic=${3:-2}
  click 320 240            # the title closes
  click 150 "$(era_y $era)"
  click 480 "$(topic_y $era $topic)"
  click 385 284            # the test
  click 156 273 0.8        # five questions
  click 490 429            # the name box
  xdotool type --delay 40 "$1"
  sleep 0.6
  click 572 468 1          # the test starts
  for _ in 1 2 3 4 5; do click 300 234 1.5; done
  xdotool mousemove 318 40 sleep 0.2 mousedown 1 sleep 0.1 mouseup 1   # evaluate
  sleep 1
  click 572 468 1          # the table of results
}

# From the table after a game back to the menu, and the end with "Áno".
table_to_end() {
  click 591 42 0.6; click 591 42 0.6; click 591 42 0.6
  xdotool key Return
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
