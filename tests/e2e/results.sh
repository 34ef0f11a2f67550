#!/usr/bin/env bash
# Results that survive: two copies on one data directory each finish a game
# (two pupils: their own runtime directories, one settings file); the program
# ended by SIGTERM and by its window's close while a table is open; a kill
# while a finished game's table is shown; temporary files of a cut-off write
# are gone at the next start.
# Usage: results.sh BUILD_DIR
set -u
source "$(dirname "$0")/lib.sh"
e2e_begin 640x480 "$@"

check_tab() { # check_tab CASE: tab.dat passes the data tool's check
  "$work/inst/bin/orvalda-data" check --kind tab "$work/$1/data/tab.dat" >/dev/null 2>&1 ||
    fail "$1: tab.dat does not pass the check"
}
has_row() { # has_row CASE NAME
  table_rows "$work/$1/data" '[3-2-t]' | grep -q "^$2|" || fail "$1: no row of $2 in tab.dat: $(table_rows "$work/$1/data" '[3-2-t]')"
}
records() { iconv -f WINDOWS-1250 -t UTF-8 "$work/$1/data/Vysledky.dat" | grep -c '^Meno: '; }

echo "== two copies on one data directory"
setup two
mkdir -p "$work/two/run2"
start "$work/two-a.log"
a=$pid idle_a=$idle
ready || fail "no window of the first copy"
play_to_table "Anna"
start "$work/two-b.log" XDG_RUNTIME_DIR="$work/two/run2"
b=$pid
ready || fail "the second pupil's copy did not start"
play_to_table "Boris"
table_to_end
wait_exit $b 10 || fail "the second copy did not end"
[ "$rc" = 0 ] || fail "second copy exit $rc: $(cat "$work/two-b.log")"
# The first copy's table is still open; it closes and the copy ends last.
pid=$a idle=$idle_a
xdotool search --onlyvisible --pid $a windowactivate --sync >/dev/null 2>&1
table_to_end
wait_exit $a 10 || fail "the first copy did not end"
[ "$rc" = 0 ] || fail "first copy exit $rc: $(cat "$work/two-a.log")"
has_row two Anna
has_row two Boris
[ "$(records two)" = 2 ] || fail "two copies: $(records two) report records, not 2"
check_tab two

for how in term close kill; do
  echo "== a table open, then $how"
  setup $how
  write_tab "$work/$how/data/tab.dat" '[3-2-t]' 'Učiteľ|5|0|1' ' |0|0|0' ' |0|0|0' ' |0|0|0' ' |0|0|0' \
    ' |0|0|0' ' |0|0|0' ' |0|0|0' ' |0|0|0' ' |0|0|0'
  start "$work/$how.log"
  ready || fail "$how: no window"
  play_to_table "Žiak $how"
  case $how in
    term) kill -TERM $pid ;;
    close)
      if [ -z "${E2E_WM_CLOSE:-}" ]; then
        echo "no X11 helper: the window's close is not tried"
        kill -TERM $pid
      else
        "$E2E_WM_CLOSE" "$(xdotool search --onlyvisible --pid $pid | head -1)"
        # The question is asked: the window's close is no key, so the program
        # is known to wait for the pupil again once it takes one.
        key shift
        kill -0 $pid 2>/dev/null || fail "close: the program ended without asking"
        key Return   # "Áno"
      fi ;;
    kill) kill -KILL $pid ;;
  esac
  wait_exit $pid 10 || fail "$how: the program did not end"
  case $how in
    kill) [ "$rc" = 137 ] || fail "kill: exit $rc" ;;
    *) [ "$rc" = 0 ] || fail "$how: exit $rc: $(cat "$work/$how.log")" ;;
  esac
  has_row $how "Učiteľ"
  has_row $how "Žiak $how"
  [ "$(records $how)" = 1 ] || fail "$how: $(records $how) report records"
  check_tab $how
done

echo "== leftovers of a cut-off write go at the next start"
# The kill case's data directory, with the files such kills leave.
touch "$work/kill/data/tab.dat.tmp-AbC123" "$work/kill/data/tab.dat.tmp-zz9"
export XDG_CONFIG_HOME=$work/kill/cfg XDG_RUNTIME_DIR=$work/kill/run
start "$work/leftover.log"
ready || fail "leftovers: no window"
left=$(ls "$work/kill/data" | grep -c '\.tmp-')
[ "$left" = 0 ] || fail "leftovers: $left temporary files still there"
kill -TERM $pid
wait_exit $pid 10
[ "$rc" = 0 ] || fail "leftovers: exit $rc"
has_row kill "Žiak kill"

[ $failures -eq 0 ] && echo "all passed"
exit $((failures > 0))
