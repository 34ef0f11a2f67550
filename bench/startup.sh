#!/usr/bin/env bash
# Start-up and memory of the installed program under Xvfb:
# - time from launch until the menu is ready for input (the title can be
#   closed), over several runs, with the full installation;
# - peak memory (VmHWM) of the program after one whole test game.
# Usage: bench/startup.sh BUILD_DIR [RUNS]   (build with -DCMAKE_BUILD_TYPE=Release)
set -u
build=$1; runs=${2:-7}
if [ -z "${BENCH_INSIDE_X:-}" ]; then
  work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
  cmake --install "$build" --prefix "$work/inst" >/dev/null || exit 1
  BENCH_INSIDE_X=1 BENCH_WORK=$work xvfb-run -a -s "-screen 0 640x480x24" bash "$0" "$@"
  exit $?
fi
work=$BENCH_WORK
export XDG_CONFIG_HOME=$work/cfg XDG_CONFIG_DIRS=$work/nosys XDG_RUNTIME_DIR=$work/run
mkdir -p "$work/run"
"$work/inst/bin/orvalda-setup" --hd "$work/data" >/dev/null

times=()
for _ in $(seq "$runs"); do
  rm -f "$work/ready"
  start=$(date +%s%N)
  ORVALDA_READY_FILE=$work/ready "$work/inst/bin/orvalda" >/dev/null 2>&1 &
  pid=$!
  while [ ! -s "$work/ready" ]; do sleep 0.002; done
  times+=($(( ($(date +%s%N) - start) / 1000000 )))
  kill -TERM $pid; wait $pid
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n | tr '\n' ' ')
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")
echo "start to menu ready: median ${median} ms over $runs runs (${sorted}ms)"

click() { xdotool mousemove "$1" "$2" sleep 0.2 click 1; sleep "${3:-0.4}"; }
rm -f "$work/ready"
ORVALDA_READY_FILE=$work/ready "$work/inst/bin/orvalda" >/dev/null 2>&1 &
pid=$!
while [ ! -s "$work/ready" ]; do sleep 0.01; done
sleep 0.5
echo "memory at the menu: $(grep VmHWM /proc/$pid/status | tr -s ' ')"
click 320 240; click 150 250; click 480 222; click 385 284; click 231 313 0.8
click 490 429; xdotool type --delay 30 "Ziak"; sleep 0.6; click 572 468 1
for _ in $(seq 10); do click 300 234 1.5; done
xdotool mousemove 318 40 sleep 0.2 mousedown 1 sleep 0.1 mouseup 1; sleep 1
click 572 468 1
echo "peak memory after one game of 10 questions: $(grep VmHWM /proc/$pid/status | tr -s ' ') (VmRSS now: $(grep VmRSS /proc/$pid/status | tr -s ' ' | cut -d' ' -f2-))"
kill -TERM $pid; wait $pid
