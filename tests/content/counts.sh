#!/usr/bin/env bash
# Every topic offers at least 25 test questions, 25 pairs, 25 statements and
# 25 picture tasks over at least 10 photographs, and its statements are about
# evenly true and false.
set -u
content=$1
topics="1-1 1-2 2-1 2-2 2-3 3-1 3-2 3-3 3-4 4-1 4-2 4-3 4-4 5-1 5-2 5-3 5-4 6-1 6-2 6-3 6-4 6-5 6-6 6-7"
fail=0
printf '%-5s %5s %5s %5s %5s %5s %5s\n' topic test spoj spr true obr foto
for t in $topics; do
  counts=()
  for kind in test spoj spr; do
    f=$content/$kind/$t.txt
    if [ ! -f "$f" ]; then echo "$t: chýba $kind/$t.txt"; fail=1; counts+=(0); continue; fi
    n=$(($(grep -c '' "$f") - 1))
    [ "$kind" = test ] && n=$((n / 4))
    counts+=("$n")
    [ "$n" -ge 25 ] || { echo "$t: $kind má len $n položiek, treba aspoň 25"; fail=1; }
  done
  true_n=0
  [ -f "$content/spr/$t.txt" ] && true_n=$(grep -c '^1 ' "$content/spr/$t.txt")
  spr=${counts[2]}
  # About even: neither side below a third.
  if [ "$spr" -gt 0 ] && { [ $((3 * true_n)) -lt "$spr" ] || [ $((3 * (spr - true_n))) -lt "$spr" ]; }; then
    echo "$t: $true_n pravdivých z $spr tvrdení"; fail=1
  fi
  obr=0 photos=0
  f=$content/obr/$t.txt
  if [ ! -f "$f" ]; then
    echo "$t: chýba obr/$t.txt (aspoň hlavička [$t])"; fail=1
  else
    obr=$((($(grep -c '' "$f") - 1) / 5))
    photos=$(awk 'NR > 1 && (NR - 1) % 5 == 0' "$f" | sort -u | grep -c .)
    if [ "$obr" -lt 25 ] || [ "$photos" -lt 10 ]; then
      echo "$t: obr má $obr úloh nad $photos fotografiami, treba aspoň 25 úloh a 10 fotografií"; fail=1
    fi
  fi
  printf '%-5s %5s %5s %5s %5s %5s %5s\n' "$t" "${counts[0]}" "${counts[1]}" "$spr" "$true_n" "$obr" "$photos"
done
exit $fail
