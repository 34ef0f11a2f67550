#!/usr/bin/env bash
# A monkey on the installed program: random clicks, drags, keys and typed text
# (Slovak letters, "[", "|", "#", "\", very long names) all over the screen,
# and, for a fair share of its actions, clicks on the controls of the screens
# (the places of the layout tables of the menu, the setup screen, the test,
# its summaries and the table of results), so that games are finished and
# tables closed. The program is started again whenever it ends. Counted:
# crashes (a signal, a sanitizer report, an exit code other than 0), hangs
# (10 s of busy processor with no end, or a process without its window),
# finished games. At the end tab.dat passes the data tool's check and every
# report record has four lines.
# Usage: monkey.sh BUILD_DIR   (MONKEY_SECONDS=60 and MONKEY_SEED=N by hand)
set -u
source "$(dirname "$0")/lib.sh"
e2e_begin 640x480 "$@"

# By hand too: the leaks of the system's libraries are known and suppressed.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "$0")/.." && pwd)/screens/lsan.supp:print_suppressions=0}
seconds=${MONKEY_SECONDS:-60}
seed=${MONKEY_SEED:-$(date +%s)}
echo "seed $seed, $seconds s (MONKEY_SEED=$seed MONKEY_SECONDS=$seconds to repeat)"
RANDOM=$seed

setup monkey
data=$work/monkey/data

# Control places, from the screens' layout tables, in the order of a
# pupil's road through a test: the title, the menu's eras and topics, the
# setup screen's test tile, count and name box, its continue button, the
# test's answers (it waits a second after each), the evaluation button, the
# continue button to the table, and the table's way back. The steered actions
# walk this road over and over; the random ones knock them off it.
road=("320 240" ERA TOPIC "385 284" "156 273" NAME "572 468"
  "300 234" "300 306" "300 378" "300 234" "300 306" "300 378" "300 234" "300 306" "300 378" "300 234"
  "318 40" "572 468" "591 42")
step=0
texts=("Žiak" "Ľubica Šťastná" "Ô[|#\\" "Ťažký" "ľščťžýáíé" "Eva" "[3-2-t]" "a|b|c|1" "\\\\server\\x"
  "$(printf 'Dlhé meno %.0s' $(seq 12))")

starts=0 crashes=0 hangs=0 actions=0 steered_actions=0
start_program() {
  starts=$((starts + 1))
  log=$work/monkey-$starts.log
  "$prog" >"$log" 2>&1 &
  pid=$!
  wait_window $pid || { echo "start $starts: no window"; }
  sleep 1
  last_cpu=$(cpu_ticks); last_check=$(date +%s)
}
cpu_ticks() { awk '{print $14 + $15}' /proc/$pid/stat 2>/dev/null || echo 0; }
ended() { # the program ended: judge how
  wait $pid
  local rc=$?
  if [ $rc -ne 0 ] || grep -qE 'AddressSanitizer|LeakSanitizer|runtime error' "$log"; then
    crashes=$((crashes + 1))
    echo "CRASH at start $starts (exit $rc): $(grep -m3 -E 'ERROR|runtime error' "$log")"
  fi
}

end=$(($(date +%s) + seconds))
start_program
while [ "$(date +%s)" -lt $end ]; do
  if ! kill -0 $pid 2>/dev/null; then
    ended
    start_program
    continue
  fi
  actions=$((actions + 1))
  x=$((RANDOM % 640)) y=$((RANDOM % 480))
  r=$((RANDOM % 100))
  if [ $r -lt 60 ]; then
    steered_actions=$((steered_actions + 1))
    place=${road[$step]}
    step=$(((step + 1) % ${#road[@]}))
    case $place in
      ERA) x=150 y=$(era_y $((RANDOM % 6 + 1))) ;;
      TOPIC) x=480 y=$(topic_y 6 $((RANDOM % 7 + 1))) ;;
      NAME) x=490 y=429 ;;
      *) read -r x y <<<"$place" ;;
    esac
    # The evaluation button acts on its press, the others on a click.
    xdotool mousemove $x $y mousedown 1 sleep 0.05 mouseup 1 2>/dev/null
    [ "$place" = NAME ] && xdotool type --delay 5 "${texts[$((RANDOM % ${#texts[@]}))]}" 2>/dev/null
    case $place in "300 "*) sleep 0.5 ;; esac
  elif [ $r -lt 75 ]; then
    xdotool mousemove $x $y click 1 2>/dev/null
  elif [ $r -lt 83 ]; then
    xdotool mousemove $x $y mousedown 1 mousemove $((RANDOM % 640)) $((RANDOM % 480)) mouseup 1 2>/dev/null
  elif [ $r -lt 92 ]; then
    keys=(Return Escape space Tab BackSpace Delete Left Right Up Down F1 a 1 Home End)
    xdotool key "${keys[$((RANDOM % ${#keys[@]}))]}" 2>/dev/null
  else
    xdotool type --delay 5 "${texts[$((RANDOM % ${#texts[@]}))]}" 2>/dev/null
  fi
  sleep 0.0$((RANDOM % 9 + 1))
  # A hang: the processor busy for ten seconds and the program not ending, or a
  # running program without its window.
  now=$(date +%s)
  if [ $((now - last_check)) -ge 10 ] && kill -0 $pid 2>/dev/null; then
    cpu=$(cpu_ticks)
    hz=$(getconf CLK_TCK)
    if [ $((cpu - last_cpu)) -ge $((hz * 95 / 10)) ] ||
      ! xdotool search --onlyvisible --pid $pid >/dev/null 2>&1; then
      hangs=$((hangs + 1))
      echo "HANG at start $starts"
      kill -KILL $pid
      wait $pid
      start_program
      continue
    fi
    last_cpu=$cpu last_check=$now
  fi
done
# The end: the program ends in order (as at log-out).
if kill -0 $pid 2>/dev/null; then
  kill -TERM $pid
  for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then
    hangs=$((hangs + 1)); echo "HANG: SIGTERM did not end it"; kill -KILL $pid
  fi
  ended
fi

games=$(grep -c '^=\{75\}' "$data/Vysledky.dat" || true)
lines=$(grep -c '' "$data/Vysledky.dat" || true)
echo "monkey: $seconds s, $actions actions ($steered_actions steered), $starts starts," \
  "$crashes crashes, $hangs hangs, $games games finished"
[ $crashes -eq 0 ] || fail "$crashes crashes"
[ $hangs -eq 0 ] || fail "$hangs hangs"
[ $((games * 4)) -eq "$lines" ] || fail "the report has $lines lines for $games records"
"$work/inst/bin/orvalda-data" check --kind tab "$data/tab.dat" >"$work/check.log" 2>&1 ||
  fail "tab.dat fails the check: $(cat "$work/check.log")"
[ $failures -eq 0 ] && echo "all passed"
exit $((failures > 0))
