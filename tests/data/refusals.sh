#!/usr/bin/env bash
# Bad input to "orvalda-data import": a Slovak message, exit 1, and the data
# directory exactly as it was, unless --preskoc-chybne takes the sound part.
#   refusals.sh ORVALDA_DATA DATA_DIR
set -euo pipefail
DATA_TOOL=$1 DATA=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "refusals: $*" >&2; exit 1; }

mkdir -p "$WORK/cd/data" "$WORK/hd"
cp "$DATA"/*.dat "$WORK/cd/data/"
cp "$DATA"/*.dat "$WORK/hd/"
state() { (cd "$WORK/hd" && find . -type f ! -name tab.lock | sort | xargs md5sum); }
before=$(state)

# Refused: exit 1, the message on the error output, nothing written.
refused() { # FORMAT FILE TOPIC MESSAGE
  if "$DATA_TOOL" import --format "$1" "$2" --topic "$3" --data "$WORK/hd" --cd "$WORK/cd" \
    >"$WORK/out" 2>"$WORK/err"; then
    fail "$2 into $3 was taken"
  fi
  grep -qF -- "$4" "$WORK/err" || fail "$2: no \"$4\" in: $(cat "$WORK/err")"
  [ "$(state)" = "$before" ] || fail "$2: the data directory changed"
}

printf 'Kto?{=a ~b ~c}\n' >"$WORK/good.gift"
truncate -s 100M "$WORK/huge.gift"
refused gift "$WORK/huge.gift" 2-2 "súbor je priveľký"
head -c 4096 /dev/urandom >"$WORK/binary.gift"
printf '\0' >>"$WORK/binary.gift"
refused gift "$WORK/binary.gift" 2-2 "súbor nie je text"
refused gift "$WORK/good.gift" 7-1 "téma \"7-1\" neexistuje"
refused gift "$WORK/good.gift" 2-9 "téma \"2-9\" neexistuje"
printf 'otazka;odpoved\nKde?;tu\n' >"$WORK/header.csv"
refused csv "$WORK/header.csv" 2-2 "neznáma hlavička"

cat >"$WORK/mixed.csv" <<'CSV'
otazka;spravne;zle1;zle2
Ktorý vládca dal postaviť Partenón v Aténach?;Perikles;Leonidas;Dareios
Kto písal o ostrove Ōgi?;Homér;Sapfó;Ezop
Kto vládol v Aténach bez odpovedí?;Perikles
CSV
refused csv "$WORK/mixed.csv" 2-2 "riadok 3: otázka: znak \"Ō\""
grep -qF "riadok 4: má 2 polia" "$WORK/err" || fail "the missing fields are not named"

# Measured with the program's own font: a term wider than its column.
printf 'pojem;dvojica\nVeľkomoravské knieža Svätopluk I.;vládca\n' >"$WORK/wide.csv"
refused csv "$WORK/wide.csv" 2-2 "na obrazovke je miesto na 180"

# With --preskoc-chybne the sound question goes in and the others are named.
"$DATA_TOOL" import --format csv "$WORK/mixed.csv" --topic 2-2 --data "$WORK/hd" --cd "$WORK/cd" \
  --preskoc-chybne >"$WORK/out" 2>"$WORK/err" || fail "--preskoc-chybne: $(cat "$WORK/err")"
grep -qF "riadok 3" "$WORK/err" || fail "--preskoc-chybne does not name the refused question"
grep -qx "Ktorý vládca dal postaviť Partenón v Aténach?" "$WORK/hd/vlastne/test/2-2.txt" ||
  fail "the sound question is not in vlastne/test/2-2.txt"
"$DATA_TOOL" unpack "$WORK/hd/test.dat" | grep -x "Ktorý vládca dal postaviť Partenón v Aténach?" >/dev/null ||
  fail "the sound question is not packed into test.dat"

# The same question again is a duplicate of an own one.
before=$(state)
refused csv "$WORK/mixed.csv" 2-2 "riadok 2: otázka \"Ktorý vládca dal postaviť Partenón v Aténach?\" už v téme je"

# Kinds the program lacks are skipped and named; the rest goes in.
cat >"$WORK/kinds.gift" <<'GIFT'
Napíšte esej o Aténach.{}

Koľko bolo olympijských bohov?{#12}

Sparta ležala na Peloponéze.{T}
GIFT
"$DATA_TOOL" import --format gift "$WORK/kinds.gift" --topic 2-2 --data "$WORK/hd" --cd "$WORK/cd" \
  >"$WORK/out" 2>"$WORK/err" || fail "kinds.gift: $(cat "$WORK/err")"
grep -qF "riadok 1: esej" "$WORK/out" && grep -qF "riadok 3: číselná otázka" "$WORK/out" ||
  fail "the skipped kinds are not named: $(cat "$WORK/out")"
"$DATA_TOOL" unpack "$WORK/hd/spr.dat" | grep -x "1 Sparta ležala na Peloponéze." >/dev/null ||
  fail "the statement is not packed into spr.dat"
echo "refusals: every bad file refused with its message and nothing written"
