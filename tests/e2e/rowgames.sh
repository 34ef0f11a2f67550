#!/usr/bin/env bash
# The row games with the installed program: a matching game of 15 pairs played
# with real mouse drags (a set of ten, then five), then a true-or-false game of
# five statements, each into the table of results. Then tab.dat holds both
# rows and Vysledky.dat both records.
# Usage: rowgames.sh BUILD_DIR
set -u
source "$(dirname "$0")/lib.sh"
e2e_begin 640x480 "$@"

oval_y() { echo $((136 + 32 * ($1 - 1))); }
# drag FROM_ROW TO_ROW: the oval follows the mouse in steps and is dropped.
drag() {
  local y1 y2 step
  y1=$(oval_y "$1"); y2=$(oval_y "$2")
  xdotool mousemove 411 "$y1" sleep 0.2 mousedown 1
  for step in 1 2 3 4; do
    xdotool mousemove $((411 + 5 * step)) $((y1 + (y2 - y1) * step / 4)) sleep 0.05
  done
  xdotool mouseup 1
  sleep 0.3
}

setup rows
"$prog" >"$work/rows.log" 2>&1 &
pid=$!
wait_window $pid || fail "no window"
sleep 1
click 320 240          # the title closes
click 158 189          # era 2, antiquity
click 480 244          # its topic 2
click 540 284          # matching pairs
click 230 390 0.8      # fifteen pairs
click 495 429          # the name box
xdotool type --delay 60 "Dávid Šťastný"
sleep 1
click 573 468 1.5      # continue: the first set of ten
drag 1 4; drag 7 2; drag 10 5; drag 3 9
press 318 42 1.2       # evaluate
click 573 468 1.5      # continue: the set of five
drag 5 1; drag 2 3
press 318 42 1.2       # evaluate
click 573 468 1        # continue: the table of results
click 591 42 0.8       # back to the setup screen
click 540 356          # true or false
click 156 273 0.8      # five statements
click 573 468 1.2      # continue
for row in 1 2 3 4 5; do
  y=$((117 + 36 * (row - 1)))
  click 576 $y 0.3
  [ $((row % 2)) -eq 0 ] && click 576 $y 0.3   # false for the even rows
done
press 318 42 1.2       # evaluate
click 573 468 1        # continue: the table of results
click 591 42 0.6       # back to the setup screen
click 591 42 0.6       # back to the menu
click 591 42 0.6       # the end button asks
xdotool key Return     # Yes
wait_exit $pid 10 || fail "the program did not end"
[ "$rc" = 0 ] || fail "exit $rc: $(cat "$work/rows.log")"

table=$("$work/inst/bin/orvalda-data" unpack "$work/rows/data/tab.dat")
check_row() { # check_row HEADER COUNT
  local row right wrong
  row=$(echo "$table" | grep -A1 -xF "$1" | tail -1)
  case "$row" in
    "Dávid Šťastný|"*) ;;
    *) fail "first row of $1 is not the pupil's: $row"; return ;;
  esac
  right=$(echo "$row" | cut -d'|' -f2); wrong=$(echo "$row" | cut -d'|' -f3)
  [ $((right + wrong)) -eq "$2" ] || fail "right and wrong of $1 do not add up to $2: $row"
}
check_row '[2-2-s]' 15
check_row '[2-2-r]' 5

report=$(iconv -f WINDOWS-1250 -t UTF-8 "$work/rows/data/Vysledky.dat")
echo "$report" | grep -q '^Hra: Grécko - Spájačky' || fail "no matching record: $report"
echo "$report" | grep -q '^Hra: Grécko - Správnosť' || fail "no true-or-false record: $report"
echo "$report" | grep -q '^Počet príkladov: *15 ' || fail "no count of 15: $report"
[ "$(echo "$report" | grep -c '^=\{75\}')" -eq 2 ] || fail "not exactly two records: $report"

[ $failures -eq 0 ] && echo "all passed"
exit $((failures > 0))
