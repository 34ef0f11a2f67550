#!/usr/bin/env bash
# Spell-checks the question banks with the Slovak dictionary. Words it does not
# know must be listed as accepted names and terms in content/spelling/.
set -u
content=$1
accepted=$(mktemp)
trap 'rm -f "$accepted"' EXIT
cat "$content"/spelling/*.txt 2>/dev/null | sed 's/\r$//' | grep -v '^$' | sort -u >"$accepted"
fail=0
for f in "$content"/test/*.txt "$content"/spoj/*.txt "$content"/spr/*.txt "$content"/obr/*.txt; do
  [ -f "$f" ] || continue
  # The header, the truth digit of statements and the photograph names of
  # picture tasks (every fifth line of a group) are not words.
  case $f in
  */obr/*) text=$(awk 'NR > 1 && (NR - 1) % 5 != 0' "$f") ;;
  *) text=$(tail -n +2 "$f" | sed -E 's/^[0-9] //; s/\|/ /g') ;;
  esac
  words=$(printf '%s\n' "$text" | hunspell -d sk_SK -l -p "$accepted" | sort -u)
  if [ -n "$words" ]; then
    echo "${f#$content/}: $(echo $words)"
    fail=1
  fi
done
[ $fail -eq 0 ] && echo "spelling: all words known or accepted"
exit $fail
