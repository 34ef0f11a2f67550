#!/usr/bin/env bash
# A picture game of five items with the installed program, on a question bank
# and photographs of the test's own: each row opened and answered in the photo
# dialog, a choice changed, the set evaluated, a wrong row's icon opened for
# its solution, the table of results, back and the end. Then tab.dat holds
# the result and Vysledky.dat its record.
# Usage: picturegame.sh BUILD_DIR (E2E_SHOTS=DIR keeps screenshots there)
set -u
source "$(dirname "$0")/lib.sh"
e2e_begin 640x480 "$@"
shots=${E2E_SHOTS:-}
fixtures=$(cd "$(dirname "$0")/../fixtures/foto" && pwd)

shot() { [ -z "$shots" ] || import -window root "$shots/$1.png"; }
photo_area() { import -window root -crop "$FOTO_PHOTO" rgb:- | md5sum; }

setup pictures
root=$work/pictures
foto=$(find "$root/cd" -maxdepth 1 -iname bmp)/foto
mkdir -p "$foto"
cp "$fixtures/big.jpg" "$fixtures/small.jpg" "$fixtures/detail.jpg" "$foto/"
# Era 3, topic 2: five groups, one question too long for its row.
mkdir -p "$work/obr"
{
  echo "[3-2]"
  for i in 1 2 3 4 5; do
    case $i in
      1) echo "Ktorá stavba je na obrázku, v ktorom storočí ju postavili a kto v nej sídlil, keď sa krajina volala ešte inak ako dnes?" ;;
      *) echo "Čo je na obrázku číslo $i?" ;;
    esac
    echo "Správna odpoveď $i"
    echo "Zlá odpoveď $i A"
    echo "Zlá odpoveď $i B"
    case $i in 1|4) echo big.jpg ;; 2|5) echo small.jpg ;; *) echo detail.jpg ;; esac
  done
} >"$work/obr/3-2.txt"
"$work/inst/bin/orvalda-data" pack "$work/obr/3-2.txt" "$root/data/obr.dat" >/dev/null ||
  fail "the fixture bank does not pack"

start "$work/game.log"
ready || fail "no window"
setup_game 3 2 4 5 "Žiačka Ľuba"   # era 3, the Middle Ages, topic 2, five picture tasks
click_at POKR          # continue: the picture game starts
shot 1-rows
for row in 1 2 3 4 5; do
  click_at OBR_ROW_$row          # the row's question opens the dialog
  [ $row = 1 ] && shot 2-dialog
  click_at FOTO_OPTION_1         # the first option
  [ $row = 1 ] && { click_at FOTO_OPTION_2; shot 3-chosen; }   # changed to the second
  click_at POKR                  # continue: back to the rows
done
shot 4-answered
press_at KONT          # evaluate
shot 5-evaluated
# The icon of the first wrong row opens the dialog with the solution; a
# right row's icon does nothing.
before=$(photo_area)
opened=
for row in 1 2 3 4 5; do
  press_at OBR_MARKER_$row
  [ "$(photo_area)" != "$before" ] && { opened=$row; break; }
done
if [ -n "$opened" ]; then
  shot 6-solution
  click_at POKR        # out of the dialog
fi
click_at POKR          # continue: the table of results
shot 7-table
click_at ZPET          # back to the setup screen
click_at ZPET          # back to the menu
click_at ZPET          # the end button asks
key Return             # Yes
wait_exit $pid 10 || fail "the program did not end"
[ "$rc" = 0 ] || fail "exit $rc: $(cat "$work/game.log")"

table=$("$work/inst/bin/orvalda-data" unpack "$root/data/tab.dat")
echo "$table" | grep -qx '\[3-2-o\]' || fail "no table for era 3, topic 2, pictures in tab.dat: $table"
row=$(echo "$table" | grep -A1 -x '\[3-2-o\]' | tail -1)
case "$row" in
  "Žiačka Ľuba|"*) ;;
  *) fail "first row is not the pupil's: $row" ;;
esac
right=$(echo "$row" | cut -d'|' -f2); wrong=$(echo "$row" | cut -d'|' -f3)
[ $((right + wrong)) -eq 5 ] || fail "right and wrong do not add up to five: $row"

report=$(iconv -f WINDOWS-1250 -t UTF-8 "$root/data/Vysledky.dat")
echo "$report" | grep -q '^Hra: Na začiatku slovenských dejín - Obrázky' || fail "report has no game line: $report"
echo "$report" | grep -q "^Počet príkladov:  5        Správne:  $right" || fail "report counts differ: $report"

[ $failures -eq 0 ] && echo "all passed"
exit $((failures > 0))
