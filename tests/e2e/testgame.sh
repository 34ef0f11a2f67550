#!/usr/bin/env bash
# A pupil's whole road with the installed program: the title, an era and a
# topic, a test of five questions with a name typed in Slovak, the summary
# and its evaluation, the table of results, back to the menu and the end.
# Then tab.dat holds the result and Vysledky.dat its record.
# Usage: testgame.sh BUILD_DIR
set -u
source "$(dirname "$0")/lib.sh"
e2e_begin 640x480 "$@"

setup game
start "$work/game.log"
ready || fail "no window"
setup_game 3 2 1 5 "Žiačka Ľuba"   # era 3, the Middle Ages, topic 2, a test of five
click_at POKR          # continue: the test starts
for _ in 1 2 3 4 5; do click_at TEST_ANSWER_1; done
press_at KONT          # evaluate
click_at POKR          # continue: the table of results
click_at ZPET          # back to the setup screen
click_at ZPET          # back to the menu
click_at ZPET          # the end button asks
key Return             # Yes
wait_exit $pid 10 || fail "the program did not end"
[ "$rc" = 0 ] || fail "exit $rc: $(cat "$work/game.log")"

table=$("$work/inst/bin/orvalda-data" unpack "$work/game/data/tab.dat")
echo "$table" | grep -qx '\[3-2-t\]' || fail "no table for era 3, topic 2, test in tab.dat: $table"
row=$(echo "$table" | grep -A1 -x '\[3-2-t\]' | tail -1)
case "$row" in
  "Žiačka Ľuba|"*) ;;
  *) fail "first row is not the pupil's: $row" ;;
esac
right=$(echo "$row" | cut -d'|' -f2); wrong=$(echo "$row" | cut -d'|' -f3)
[ $((right + wrong)) -eq 5 ] || fail "right and wrong do not add up to five: $row"

report=$(iconv -f WINDOWS-1250 -t UTF-8 "$work/game/data/Vysledky.dat")
echo "$report" | grep -q '^Meno: Žiačka Ľuba  ' || fail "report has no name line: $report"
echo "$report" | grep -q '^Hra: Na začiatku slovenských dejín - Test' || fail "report has no game line: $report"
echo "$report" | grep -q "^Počet príkladov:  5        Správne:  $right" || fail "report counts differ: $report"
[ "$(echo "$report" | grep -c '^=\{75\}')" -eq 1 ] || fail "not exactly one record: $report"

[ $failures -eq 0 ] && echo "all passed"
exit $((failures > 0))
