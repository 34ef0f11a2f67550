#!/usr/bin/env bash
# The program on a large display, drawn at the display's scale, side by side
# in one run with an older build that stretched its 640 x 480 desktop:
# - time from launch until the menu is ready under the title: stretched, with
#   a cold cache of pictures (emptied before each start) and a warm one;
# - memory at the menu and after a whole test game of ten questions (VmHWM);
# - the size of the cache of pictures on disk after the game.
# Usage: bench/scale.sh BUILD_DIR STRETCHING_BUILD_DIR [WxH] [RUNS]
# (both built with -DCMAKE_BUILD_TYPE=Release; the second, for instance, from
# a checkout of the commit before the program drew at the display's scale)
set -u
build=$1; old=$2; size=${3:-1920x1080}; runs=${4:-5}
if [ -z "${BENCH_INSIDE_X:-}" ]; then
  work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
  cmake --install "$build" --prefix "$work/inst" >/dev/null || exit 1
  cmake --install "$old" --prefix "$work/old" >/dev/null || exit 1
  BENCH_INSIDE_X=1 BENCH_WORK=$work xvfb-run -a -s "-screen 0 ${size}x24" bash "$0" "$@"
  exit $?
fi
work=$BENCH_WORK
export XDG_CONFIG_HOME=$work/cfg XDG_CONFIG_DIRS=$work/nosys XDG_RUNTIME_DIR=$work/run
mkdir -p "$work/run"
"$work/inst/bin/orvalda-setup" --hd "$work/data" >/dev/null

# The desktop's units to the display's pixels, as the program maps them.
dw=${size%x*} dh=${size#*x}
if [ $((dw * 480)) -le $((dh * 640)) ]; then sn=$dw sd=640; else sn=$dh sd=480; fi
ox=$(((dw - 640 * sn / sd) / 2)) oy=$(((dh - 480 * sn / sd) / 2))
px() { echo $((ox + ((2 * $1 + 1) * sn) / (2 * sd))) $((oy + ((2 * $2 + 1) * sn) / (2 * sd))); }

start_ready() { # start_ready inst|old VAR=VALUE...: starts a program, waits for the menu
  local which=$1; shift
  rm -f "$work/ready"
  start=$(date +%s%N)
  env "$@" ORVALDA_READY_FILE="$work/ready" "$work/$which/bin/orvalda" >/dev/null 2>&1 &
  pid=$!
  while [ ! -s "$work/ready" ]; do sleep 0.002; done
  took=$(( ($(date +%s%N) - start) / 1000000 ))
}

median_of() { # median_of LABEL inst|old [cold]
  local label=$1 which=$2 cold=${3:-}
  local times=()
  for _ in $(seq "$runs"); do
    [ -n "$cold" ] && rm -rf "$work/cache"
    start_ready "$which" XDG_CACHE_HOME="$work/cache"
    times+=("$took")
    kill -TERM $pid; wait $pid
  done
  local sorted median
  sorted=$(printf '%s\n' "${times[@]}" | sort -n | tr '\n' ' ')
  median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")
  printf '%-34s median %5d ms over %d runs (%sms)\n' "$label" "$median" "$runs" "$sorted"
}

echo "display $size"
median_of "start to menu, stretched (old):" old
median_of "start to menu, drawn, cold cache:" inst cold
median_of "start to menu, drawn, warm cache:" inst

click() { xdotool mousemove $(px "$1" "$2") sleep 0.2 click 1; sleep "${3:-0.4}"; }
game() { # one test of ten questions from the title to the table and back
  click 320 240; click 150 250; click 480 222; click 385 284; click 231 313 0.8
  click 490 429; xdotool type --delay 30 "Ziak"; sleep 0.6; click 572 468 1
  for _ in $(seq 10); do click 300 234 1.5; done
  xdotool mousemove $(px 318 40) sleep 0.2 mousedown 1 sleep 0.1 mouseup 1; sleep 1
  click 572 468 1
}
# The second drawn game finds every picture of the first in the cache.
for run in old inst-cold inst-warm; do
  mode=${run%-*}
  start_ready $mode XDG_CACHE_HOME="$work/cache"
  sleep 0.5
  menu=$(grep VmHWM /proc/$pid/status | tr -s ' ' | cut -d' ' -f2-)
  game
  peak=$(grep VmHWM /proc/$pid/status | tr -s ' ' | cut -d' ' -f2-)
  now=$(grep VmRSS /proc/$pid/status | tr -s ' ' | cut -d' ' -f2-)
  case $run in
    old) label="stretched:" ;;
    inst-cold) label="drawn, pictures drawn:" ;;
    *) label="drawn, from the cache:" ;;
  esac
  printf '%-24s memory at the menu %s, after a game of ten questions peak %s, now %s\n' \
    "$label" "$menu" "$peak" "$now"
  kill -TERM $pid; wait $pid
done
echo "cache of pictures on disk: $(du -sh "$work/cache" 2>/dev/null | cut -f1) ($(find "$work/cache" -type f 2>/dev/null | wc -l) files)"
