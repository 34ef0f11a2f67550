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

