#!/usr/bin/env bash
# Start and end of the installed program: the title, a key that closes it,
# the menu's end button and its question, a second copy, a missing title picture, and SIGTERM.
# Usage: startup.sh BUILD_DIR
set -u

source "$(dirname "$0")/lib.sh"
e2e_begin 800x600 "$@"

echo "== title, second copy, a key closes the title, the menu ends the program"
setup title
start "$work/title.log"
ready || fail "no window"
[ "$(window_size $pid)" = "800x600" ] || fail "title does not fill the display: $(window_size $pid)"
colour=$(import -window root -crop 1x1+400+300 txt:- 2>/dev/null | tail -1)
case "$colour" in *"#000000"*|"") fail "nothing drawn at the centre: $colour" ;; esac
start=$(date +%s%N)
"$prog" >"$work/second.log" 2>&1
second=$?
took=$(( ($(date +%s%N) - start) / 1000000 ))
[ $second -eq 0 ] || fail "second copy exit $second"
[ $took -lt 2000 ] || fail "second copy took ${took} ms"
[ -s "$work/second.log" ] && fail "second copy said: $(cat "$work/second.log")"
kill -0 $pid 2>/dev/null || fail "first copy ended"
title=$(import -window root rgb:- 2>/dev/null | md5sum)
xdotool search --onlyvisible --pid $pid windowactivate --sync >/dev/null 2>&1
key space
kill -0 $pid 2>/dev/null || fail "the program ended with the title"
[ "$(import -window root rgb:- 2>/dev/null | md5sum)" != "$title" ] || fail "a key did not close the title"
# The menu's end button (the clicks find its place scaled by 1.25 on this
# display), then Enter on the question's default answer, Yes.
click_at ZPET
kill -0 $pid 2>/dev/null || fail "the program ended without asking"
key Return
wait_exit $pid 10 || fail "the end button and Yes did not end the program"
[ "$rc" = 0 ] || fail "exit $rc after the title: $(cat "$work/title.log")"
tab_written "$work/title" || fail "tab.dat not written"

echo "== missing title picture"
setup notitle
rm "$work/notitle/cd/BMP/title.bmp"
start "$work/notitle.log"
ready || fail "no message"
[ "$(window_size $pid)" = "640x480" ] || fail "the display changed before the message: $(window_size $pid)"
xdotool search --onlyvisible --pid $pid windowactivate --sync >/dev/null 2>&1
key Return
wait_exit $pid 10 || fail "message did not end the program"
[ "$rc" = 0 ] || fail "exit $rc after the message"
tab_written "$work/notitle" && fail "tab.dat written though the program never started"

echo "== damaged title picture: the same as a missing one"
setup badtitle
title_bmp=$work/badtitle/cd/BMP/title.bmp
truncate -s $(($(stat -c %s "$title_bmp") / 2)) "$title_bmp"
start "$work/badtitle.log"
ready || fail "damaged title: no message"
[ "$(window_size $pid)" = "640x480" ] || fail "damaged title: the display changed: $(window_size $pid)"
xdotool search --onlyvisible --pid $pid windowactivate --sync >/dev/null 2>&1
key Return
wait_exit $pid 10 || fail "damaged title: the message did not end the program"
[ "$rc" = 0 ] || fail "damaged title: exit $rc: $(cat "$work/badtitle.log")"
tab_written "$work/badtitle" && fail "damaged title: tab.dat written"

echo "== no display answers: a message, exit 1, and the lock is not held"
setup nodisplay
DISPLAY=:59 "$prog" >"$work/nodisplay.out" 2>"$work/nodisplay.err" &
nodisplay=$!
sleep 1
# While that copy waits for its display, a start on the real one is not refused.
start "$work/nodisplay2.log"
ready || fail "a copy without a display kept the next one from starting"
wait_exit $nodisplay 20 || fail "no display: the program runs on without a window"
[ "$rc" = 1 ] || fail "no display: exit $rc"
grep -q "program sa nemá kde zobraziť" "$work/nodisplay.err" || fail "no display: said $(cat "$work/nodisplay.err")"
kill -TERM $pid
wait_exit $pid 10 || fail "the copy on the real display did not end"

echo "== missing question bank"
setup nobank
rm "$work/nobank/data/spr.dat"
start "$work/nobank.log"
ready || fail "no message"
kill -0 $pid 2>/dev/null || fail "ended without the message"
xdotool search --onlyvisible --pid $pid windowactivate --sync >/dev/null 2>&1
key Return
wait_exit $pid 10 || fail "the message did not end the program"
[ "$rc" = 1 ] || fail "exit $rc after a missing question bank"
tab_written "$work/nobank" && fail "tab.dat written though it was never read"

echo "== SIGTERM ends in order"
setup term
start "$work/term.log"
ready || fail "no window"
kill -TERM $pid
wait_exit $pid 10 || fail "SIGTERM did not end the program"
[ "$rc" = 0 ] || fail "exit $rc after SIGTERM: $(cat "$work/term.log")"
tab_written "$work/term" || fail "tab.dat not written after SIGTERM"

[ $failures -eq 0 ] && echo "all passed"
exit $((failures > 0))
