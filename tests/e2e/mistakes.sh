#!/usr/bin/env bash
# A pupil's mistakes come back, with the installed program: a true-or-false
# game of five left unanswered is logged as five wrong answers; back on the
# setup screen the control of the pupil's mistakes appears, and the next game,
# with it on as it starts, asks exactly those five statements and is logged as
# a game of the pupil's mistakes. Answered right there and in one more game,
# they are learnt: the control is gone and the screen is as it was before.
# Every statement of the topic is made true here, so one click answers each
# row right wherever the game puts it.
# Usage: mistakes.sh BUILD_DIR
set -u
source "$(dirname "$0")/lib.sh"
e2e_begin 640x480 "$@"

area() { import -window root -crop "$CHYBY_AREA" rgb:- 2>/dev/null | md5sum; }
# answers GAME_ID: the game's answers in odpovede.csv, "spravne|text", sorted.
answers() {
  /usr/bin/python3 -c 'import csv, sys
rows = csv.reader(open(sys.argv[1], encoding="utf-8", newline=""))
print("\n".join(sorted(r[3] + "|" + r[2] for r in rows if r[0] == sys.argv[2])))' \
    "$work/m/data/odpovede.csv" "$1"
}
# texts GAME_ID: the texts of the game's statements, sorted.
texts() { answers "$1" | cut -d'|' -f2-; }
# row N: the Nth game row of hry.csv, without its line end.
row() { tail -n +2 "$work/m/data/hry.csv" | sed -n "$1p" | tr -d '\r'; }

setup m
spr=$work/m/data/spr.dat
"$work/inst/bin/orvalda-data" unpack "$spr" |
  awk '/^\[/ { on = $0 == "[2-2]" } on && /^0 / { $0 = "1" substr($0, 2) } 1' >"$work/spr.txt"
"$work/inst/bin/orvalda-data" pack "$work/spr.txt" "$spr" >/dev/null || fail "spr.dat not packed"
start "$work/m.log"
ready || fail "no window"
setup_game 2 2 3 5 "Eva Nová"   # antiquity, Greece, true or false, five
without=$(area)
click_at POKR          # the game starts
press_at KONT          # evaluated with nothing answered
click_at POKR          # the table of results
click_at ZPET          # back to the setup screen
click_at KIND_3
click_at COUNT_5

hry="$work/m/data/hry.csv"
[ "$(tail -n +2 "$hry" | wc -l)" -eq 1 ] || fail "not one game logged: $(cat "$hry")"
first=$(row 1 | cut -d, -f1)
case "$(row 1)" in
  *,2-2,r,5,0,5,5,0) ;;
  *) fail "the first game's row: $(row 1)" ;;
esac
[ "$(answers "$first" | grep -c '^0|')" -eq 5 ] || fail "not five wrong answers: $(answers "$first")"
[ "$(area)" != "$without" ] || fail "the control of the pupil's mistakes is not shown"

# answer_all: each row answered "true" (right, as every statement is true).
answer_all() { for r in 1 2 3 4 5; do click_at SPR_ANSWER_$r; done; }
click_at POKR          # the next game, the mistakes first
answer_all
press_at KONT
click_at POKR
click_at ZPET
click_at KIND_3
click_at COUNT_5
[ "$(area)" != "$without" ] || fail "the control is gone after one right game"
click_at POKR          # and once more
answer_all
press_at KONT
click_at POKR
click_at ZPET
click_at KIND_3
click_at COUNT_5
[ "$(area)" = "$without" ] || fail "the control is still shown after two right games"
table_to_end
wait_exit $pid 10 || fail "the program did not end"
[ "$rc" = 0 ] || fail "exit $rc: $(cat "$work/m.log")"

[ "$(tail -n +2 "$hry" | wc -l)" -eq 3 ] || fail "not three games logged: $(cat "$hry")"
for n in 2 3; do
  case "$(row $n)" in
    *,2-2,r,5,5,0,?,1) ;;
    *) fail "game $n is not five right of the pupil's mistakes: $(row $n)" ;;
  esac
  game=$(row $n | cut -d, -f1)
  [ -n "$(texts "$first")" ] && [ "$(texts "$first")" = "$(texts "$game")" ] ||
    fail "game $n's statements are not the first's: $(texts "$first") / $(texts "$game")"
done

[ $failures -eq 0 ] && echo "all passed"
exit $((failures > 0))
