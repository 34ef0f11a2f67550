#!/usr/bin/env bash
# A monkey on the installed program: random clicks, drags, keys and typed text
# (Slovak letters, "[", "|", "#", "\", very long names) all over the screen,
# and, for a fair share of its actions, clicks and drags on the controls of
# the screens (the places of the layout tables of the menu, the setup screen,
# the test, matching pairs, true or false and the table of results), so that
# games of every kind are finished and tables closed. The program is started again whenever it ends. Counted:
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

# Control places, from the screens' layout tables (printed by e2e_layout as
# KONT='318 42' and so on). The steered actions walk a pupil's road through a
# game of five, over and over, the kind chosen anew for each road: a test
# (it waits a second after each answer), matching pairs (drags and taps of
# the ovals) or true or false; the random actions knock them off it.
topics=(0 2 3 4 4 4 7)
test_road=("320 240" ERA TOPIC "$KIND_1" "$COUNT_5" NAME "$POKR" TANS TANS TANS TANS TANS TANS
  "$KONT" "$POKR" "$ZPET")
spoj_road=(ERA TOPIC "$KIND_2" "$COUNT_5" NAME "$POKR" DRAG TAPS DRAG DRAG "$KONT" "$POKR" "$ZPET")
spr_road=(ERA TOPIC "$KIND_3" "$COUNT_5" NAME "$POKR" SPR SPR SPR SPR SPR SPR SPR "$KONT" "$POKR" "$ZPET")
roads=(test_road spoj_road spr_road)
declare -n road=test_road
step=0
texts=("Žiak" "Ľubica Šťastná" "Ô[|#\\" "Ťažký" "ľščťžýáíé" "Eva" "[3-2-t]" "a|b|c|1" "\\\\server\\x"
  "$(printf 'Dlhé meno %.0s' $(seq 12))")

starts=0 crashes=0 hangs=0 actions=0 steered_actions=0
start_program() {
  log=$work/monkey-$((starts + 1)).log
  start "$log"
  ready || { echo "start $starts: no window"; }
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
    if [ $step -eq 0 ]; then declare -n road=${roads[$((RANDOM % 3))]}; fi
    case $place in
      ERA) era=$((RANDOM % 6 + 1)); at ERA_$era ;;
      TOPIC) at TOPIC_${era:-6}_$((RANDOM % ${topics[${era:-6}]} + 1)) ;;
      NAME) at NAME ;;
      TANS) at TEST_ANSWER_$((RANDOM % 3 + 1)) ;;
      SPR) at SPR_ANSWER_$((RANDOM % 5 + 1)) ;;
      DRAG | TAPS) at SPOJ_OVAL_$((RANDOM % 5 + 1)); x1=$x y1=$y; at SPOJ_OVAL_$((RANDOM % 5 + 1)) ;;
      *) read -r x y <<<"$place" ;;
    esac
    case $place in
      DRAG) # the oval follows the mouse and is dropped on another
        xdotool mousemove $x1 $y1 mousedown 1 mousemove $(((x1 + x) / 2)) $(((y1 + y) / 2)) \
          mousemove $x $y mouseup 1 2>/dev/null ;;
      TAPS) xdotool mousemove $x1 $y1 click 1 mousemove $x $y click 1 2>/dev/null ;;
      # The header buttons act on their press, the others on a click.
      *) xdotool mousemove $x $y mousedown 1 sleep 0.05 mouseup 1 2>/dev/null ;;
    esac
    [ "$place" = NAME ] && xdotool type --delay 5 "${texts[$((RANDOM % ${#texts[@]}))]}" 2>/dev/null
    [ "$place" = TANS ] && sleep 0.6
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
