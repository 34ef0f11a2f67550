#!/usr/bin/env bash
# The installed program on a 1920 x 1080 display: its 640 x 480 desktop drawn
# at 2.25 (1440 x 1080, centred between black bars). The title shows exactly
# the title that the asset generator draws at 2.25; then one game of each of
# the four kinds is played through with the mouse at the scaled places (a
# test, a matching game with drags, true or false, the pictures with their
# photo dialog), each into the table of results, and the program ends.
# Usage: hires.sh BUILD_DIR (E2E_SHOTS=DIR keeps a screenshot of every screen)
set -u
source "$(dirname "$0")/lib.sh"
e2e_begin 1920x1080 "$@"
shots=${E2E_SHOTS:-}
shot() { [ -z "$shots" ] || import -window root "$shots/$1.png"; }

# drag FROM_ROW TO_ROW: the oval follows the mouse in steps and is dropped.
drag() {
  local x1 y1 x2 y2 step before
  at SPOJ_OVAL_$1; x1=$x y1=$y
  at SPOJ_OVAL_$2; x2=$x y2=$y
  handled
  before=$buttons
  apart "$x1" "$y1"
  xdotool mousemove $(px "$x1" "$y1") mousedown 1
  for step in 1 2 3 4; do
    xdotool mousemove $(px $((x1 + 5 * step)) $((y1 + (y2 - y1) * step / 4))) sleep 0.05
  done
  xdotool mouseup 1
  settle buttons "$before"
}

setup hires
root=$work/hires
# The title as the generator draws it at 2.25, drawn before the program
# starts, since the title closes by itself after a while.
# It goes to memory where it can (the tree is 245 MB of BMP files, whose
# writing would hold up the syncs of the programs of the tests beside this
# one), at the lowest priority, and only its title is kept.
drawn=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d -p "$work")
nice -n 19 "$build/tools/assetgen/orvalda-assetgen" --scale 2.25 "$drawn" >/dev/null 2>&1 ||
  fail "the generator does not draw the tree at 2.25"
title=$(find "$drawn" -iname title.bmp | head -1)
[ -n "$title" ] && cp "$title" "$work/title-2.25.bmp" && title=$work/title-2.25.bmp
rm -rf "$drawn"
start "$work/hires.log" XDG_CACHE_HOME="$root/cache"
ready || fail "no window"
shot 01-title

# The title on the display: the drawn one, in the middle.
if [ -n "$title" ]; then
  [ "$(identify -format '%wx%h' "$title")" = 1440x1080 ] || fail "the title at 2.25 is not 1440 x 1080"
  # The window may still be settling into full screen when the program
  # first waits for the pupil: the title is looked at until it is still.
  for _ in $(seq 20); do
    diff=$(import -window root -crop 1440x1080+240+0 +repage png:- |
      compare -metric AE png:- "$title" null: 2>&1)
    [ "$diff" = 0 ] && break
    pause 0.25
  done
  [ "$diff" = 0 ] || {
    fail "the title on the display differs from the title drawn at 2.25 in $diff pixels"
    [ -z "$shots" ] || import -window root "$shots/00-title-differs.png"
  }
  bars=$(import -window root -crop 240x1080+0+0 +repage -format '%[fx:maxima.intensity]' info:)
  [ "$bars" = 0 ] || fail "the bar left of the title is not black"
else
  fail "no title in the tree drawn at 2.25"
fi

# A name xdotool types whole on a busy machine: the letters are not what is
# looked at here.
setup_game 3 2 1 5 "Zuzana Nova"   # era 3, topic 2, a test of five
shot 02-setup
click_at POKR          # the test starts
shot 03-test
for _ in 1 2 3 4 5; do click_at TEST_ANSWER_1; done
shot 04-summary
press_at KONT          # evaluate
shot 05-evaluated
click_at POKR          # the table of results
shot 06-table
click_at ZPET          # back to the setup screen

click_at KIND_2        # matching pairs
click_at COUNT_5
click_at POKR
shot 07-spoj
drag 1 4; drag 3 2
shot 08-spoj-dragged
press_at KONT
shot 09-spoj-evaluated
click_at POKR
click_at ZPET

click_at KIND_3        # true or false
click_at COUNT_5
click_at POKR
for row in 1 2 3 4 5; do
  click_at SPR_ANSWER_$row
  [ $((row % 2)) -eq 0 ] && click_at SPR_ANSWER_$row
done
shot 10-spravne
press_at KONT
shot 11-spravne-evaluated
click_at POKR
click_at ZPET

click_at KIND_4        # pictures
click_at COUNT_5
click_at POKR
shot 12-obrazky
for row in 1 2 3 4 5; do
  click_at OBR_ROW_$row           # the row's question opens the photo dialog
  [ $row = 1 ] && shot 13-foto
  click_at FOTO_OPTION_1
  click_at POKR
done
press_at KONT
shot 14-obrazky-evaluated
click_at POKR
shot 15-table
click_at ZPET          # back to the setup screen
click_at ZPET          # back to the menu
shot 16-menu
click_at ZPET          # the end button asks
shot 17-end
key Return             # Yes
wait_exit $pid 10 || fail "the program did not end"
[ "$rc" = 0 ] || fail "exit $rc: $(cat "$work/hires.log")"

table=$("$work/inst/bin/orvalda-data" unpack "$root/data/tab.dat")
for kind in t s r o; do
  row=$(echo "$table" | grep -A1 -x "\[3-2-$kind\]" | tail -1)
  case "$row" in
    "Zuzana Nova|"*) ;;
    *) fail "no row of the pupil for 3-2-$kind: $row" ;;
  esac
done
[ -n "$(find "$root/cache" -type f 2>/dev/null | head -1)" ] ||
  fail "nothing was kept in the cache of pictures at 2.25"

[ $failures -eq 0 ] && echo "all passed"
exit $((failures > 0))
