#!/usr/bin/env bash
# The banks as a learning platform reads them, read back by real clients:
# the GIFT export parsed by gift-pegjs, the Moodle XML by xmllint and counted
# against the banks; a topic exported as GIFT and imported as a teacher's own
# packs to the same items, and a new installation of the banks keeps them.
#   exchange.sh ORVALDA_DATA ORVALDA_SETUP DATA_DIR ASSET_DIR NPM_DIR
set -euo pipefail
DATA_TOOL=$1 SETUP=$2 DATA=$3 ASSETS=$4 NPM=$5
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "exchange: $*" >&2; exit 1; }

mkdir -p "$WORK/banks"
for bank in test spoj spr obr; do
  "$DATA_TOOL" unpack "$DATA/$bank.dat" >"$WORK/banks/$bank.txt"
done

# GIFT: every question parses, and says what the bank says.
"$DATA_TOOL" export --format gift --data "$DATA" --cd "$ASSETS" "$WORK/all.gift"
node "$HERE/gift_check.js" "$NPM" "$WORK/all.gift" "$WORK/banks"
grep -q '^// Úlohy s obrázkami sa do formátu GIFT nedajú zapísať' "$WORK/all.gift" ||
  fail "the GIFT file does not say that the picture tasks are left out"

# Moodle XML: well formed, and as many questions of each kind as the banks hold.
"$DATA_TOOL" export --format moodle-xml --data "$DATA" --cd "$ASSETS" "$WORK/all.xml"
xmllint --noout --huge "$WORK/all.xml"
count() { xmllint --huge --xpath "count(//question[@type='$1'])" "$WORK/all.xml"; }
records() { # complete records of $2 lines in bank $1
  awk -v n="$2" '/^\[[0-9]+-[0-9]+\]$/ { total += int(lines / n); lines = 0; next }
                 { lines++ } END { print total + int(lines / n) }' "$WORK/banks/$1.txt"
}
tests=$(records test 4) pictures=$(records obr 5)
statements=$(grep -c '^[0-9]..' "$WORK/banks/spr.txt")
pairs=$(grep -c '|' "$WORK/banks/spoj.txt")
[ "$(count multichoice)" -eq $((tests + pictures)) ] ||
  fail "$(count multichoice) multiple choice for $tests tests and $pictures picture tasks"
[ "$(count truefalse)" -eq "$statements" ] || fail "$(count truefalse) true or false for $statements"
true_right=$(xmllint --huge --xpath \
  "count(//question[@type='truefalse']/answer[@fraction='100'][text='true'])" "$WORK/all.xml")
[ "$true_right" -eq "$(grep -c '^1..' "$WORK/banks/spr.txt")" ] ||
  fail "$true_right true statements marked right in the XML"
subquestions=$(xmllint --huge --xpath "count(//question[@type='matching']/subquestion)" "$WORK/all.xml")
[ "$subquestions" -eq "$pairs" ] || fail "$subquestions matching pairs for $pairs"
files=$(xmllint --huge --xpath "count(//questiontext/file[@encoding='base64'])" "$WORK/all.xml")
[ "$files" -eq "$pictures" ] || fail "$files embedded photographs for $pictures picture tasks"
echo "moodle-xml: $tests tests, $pictures picture tasks with photographs, $statements statements," \
  "$pairs pairs in $(count matching) matching questions; well formed"

# Every character that GIFT or XML gives a meaning to comes back as it was.
SPECIAL="$HERE/fixtures/escapes"
mkdir -p "$WORK/special/data" "$WORK/special/banks"
for bank in test spoj spr obr; do
  "$DATA_TOOL" pack "$SPECIAL/$bank.txt" "$WORK/special/data/$bank.dat"
  cp "$SPECIAL/$bank.txt" "$WORK/special/banks/"
done
"$DATA_TOOL" export --format gift --topic 1-1 --data "$WORK/special/data" --cd "$ASSETS" \
  "$WORK/special.gift" >/dev/null
node "$HERE/gift_check.js" "$NPM" "$WORK/special.gift" "$WORK/special/banks" 1-1
"$DATA_TOOL" export --format moodle-xml --topic 1-1 --data "$WORK/special/data" --cd "$ASSETS" \
  "$WORK/special.xml" >/dev/null
xmllint --noout "$WORK/special.xml"
first=$(xmllint --xpath "string(//question[@type='multichoice'][1]/answer[3]/text)" "$WORK/special.xml")
[ "$first" = "<p>mriežka # &amp; &lt;značka&gt;</p>" ] || fail "answer read back from XML: $first"
echo "special characters: read back as written by gift-pegjs and xmllint"

# Round trip: topic 2-2 taken out of the installed banks comes back whole as
# a teacher's own topic.
TOPIC=2-2
mkdir -p "$WORK/cd/data" "$WORK/hd" "$WORK/config"
for bank in test spoj spr obr; do
  if [ "$bank" = obr ]; then # GIFT has no pictures
    cp "$WORK/banks/obr.txt" "$WORK/$bank-without.txt"
  else # the topic's header stays, its items go
    awk -v h="[$TOPIC]" '/^\[/ { skip = 0 } $0 == h { print; skip = 1; next } !skip' \
      "$WORK/banks/$bank.txt" >"$WORK/$bank-without.txt"
  fi
  "$DATA_TOOL" pack "$WORK/$bank-without.txt" "$WORK/cd/data/$bank.dat"
done
for f in tab.dat Vysledky.dat Znamky.dat; do cp "$DATA/$f" "$WORK/cd/data/"; done
XDG_CONFIG_HOME="$WORK/config" "$SETUP" --cd "$WORK/cd" --hd "$WORK/hd" >/dev/null
"$DATA_TOOL" export --format gift --topic "$TOPIC" --data "$DATA" --cd "$ASSETS" "$WORK/topic.gift" >/dev/null
"$DATA_TOOL" import --format gift "$WORK/topic.gift" --topic "$TOPIC" --data "$WORK/hd" --cd "$WORK/cd"
same_banks() {
  for bank in test spoj spr; do
    "$DATA_TOOL" unpack "$WORK/hd/$bank.dat" | cmp -s - "$WORK/banks/$bank.txt" ||
      fail "$1: $bank.dat differs from the installed bank"
  done
}
same_banks "import"
# A new installation of the banks keeps the teacher's questions.
XDG_CONFIG_HOME="$WORK/config" "$SETUP" --cd "$WORK/cd" --hd "$WORK/hd" >/dev/null
same_banks "orvalda-setup again"
echo "round trip of topic $TOPIC: the same items after the import and after orvalda-setup"
