#!/usr/bin/env bash
# The row games with the installed program: a matching game of 15 pairs played
# with real mouse drags (a set of ten, then five), then a true-or-false game of
# five statements, each into the table of results. Then tab.dat holds both
# rows and Vysledky.dat both records.
# Usage: rowgames.sh BUILD_DIR
set -u
source "$(dirname "$0")/lib.sh"
e2e_begin 640x480 "$@"

# drag FROM_ROW TO_ROW: the oval follows the mouse in steps and is dropped.
drag() {
  local x1 y1 x2 y2 step before
  at SPOJ_OVAL_$1; x1=$x y1=$y
  at SPOJ_OVAL_$2; x2=$x y2=$y
  handled
  before=$buttons
  apart "$x1" "$y1"
  xdotool mousemove "$x1" "$y1" mousedown 1
  for step in 1 2 3 4; do
    xdotool mousemove $((x1 + 5 * step)) $((y1 + (y2 - y1) * step / 4)) sleep 0.05
  done
  xdotool mouseup 1
  settle buttons "$before"
}

setup rows
start "$work/rows.log"
ready || fail "no window"
setup_game 2 2 2 15 "Dávid Šťastný"   # era 2, antiquity, topic 2, fifteen pairs
click_at POKR          # continue: the first set of ten
drag 1 4; drag 7 2; drag 10 5; drag 3 9
press_at KONT          # evaluate
click_at POKR          # continue: the set of five
drag 5 1; drag 2 3
press_at KONT          # evaluate
click_at POKR          # continue: the table of results
click_at ZPET          # back to the setup screen
click_at KIND_3        # true or false
click_at COUNT_5       # five statements
click_at POKR          # continue
for row in 1 2 3 4 5; do
  click_at SPR_ANSWER_$row
  [ $((row % 2)) -eq 0 ] && click_at SPR_ANSWER_$row   # false for the even rows
done
press_at KONT          # evaluate
click_at POKR          # continue: the table of results
click_at ZPET          # back to the setup screen
click_at ZPET          # back to the menu
click_at ZPET          # the end button asks
key Return             # Yes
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
