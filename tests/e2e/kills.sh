#!/usr/bin/env bash
# Kills and power cuts: the installed program plays tests on one installation
# and is killed (SIGKILL) at random moments, among them right after a finished
# game's table shows, right after a table closes and during the exit; some
# rounds end with SIGTERM instead. After every round tab.dat passes the data
# tool's check, the next start leaves no temporary file behind, and every
# result whose table the pupil saw is still in tab.dat, and in the game log
# with all its answers. SIGTERM always ends with exit 0. The rounds are dealt
# to several runs at once, each on its own display with an installation of
# its own.
# Usage: kills.sh BUILD_DIR   (KILL_ROUNDS=30, KILL_RUNS=5 and KILL_SEED=N by hand)
set -u
source "$(dirname "$0")/lib.sh"
rounds=${KILL_ROUNDS:-30}
export E2E_SHARDS=${KILL_RUNS:-5}
export KILL_SEED=${KILL_SEED:-$(date +%s)}
e2e_begin 640x480 "$@"

seed=$KILL_SEED
echo "seed $seed, $rounds rounds in $E2E_SHARDS runs, this run $shard" \
  "(KILL_SEED=$seed KILL_ROUNDS=$rounds KILL_RUNS=$E2E_SHARDS to repeat)"
RANDOM=$((seed + shard))
rand_ms() { local ms=$((RANDOM % $1)); printf '%d.%03d' $((ms / 1000)) $((ms % 1000)); } # seconds below MAX ms

setup kills$shard
data=$work/kills$shard/data
seen=()     # names whose table the pupil saw: they must stay
kills=0 terms=0 finished=0 checked=0 exits_before=0

alive() { kill -0 "$pid" 2>/dev/null; }
signal() { # signal SIG: sends it when the program still runs
  if alive; then
    kill -"$1" "$pid"
    [ "$1" = KILL ] && kills=$((kills + 1)) || terms=$((terms + 1))
    sent=$1
  fi
}

# The game log beside the report: every line a whole row ended by CR LF
# under one header; the game of every table seen there once, with all of its
# answers; no game twice.
check_log() {
  local f
  for f in hry.csv odpovede.csv; do
    [ -e "$data/$f" ] || continue
    [ "$(grep -c $'\r$' "$data/$f")" = "$(grep -c '' "$data/$f")" ] || fail "round $1: a cut line in $f"
    [ "$(grep -c '^hra,' "$data/$f")" = 1 ] && head -1 "$data/$f" | grep -q '^hra,' ||
      fail "round $1: $f has not one header first"
  done
  local s row
  for s in "${seen[@]}"; do
    row=$(awk -F, -v s="$s" '$4 == s { print $1, $9 }' "$data/hry.csv" 2>/dev/null)
    [ "$(echo "$row" | grep -c .)" = 1 ] || { fail "round $1: $s is in hry.csv $(echo "$row" | grep -c .) times"; continue; }
    set -- "$1" $row
    [ "$(grep -c "^$2," "$data/odpovede.csv")" = "$3" ] || fail "round $1: the answers of $s are not all in odpovede.csv"
  done
  [ -z "$(cut -d, -f4 "$data/hry.csv" 2>/dev/null | sort | uniq -d)" ] || fail "round $1: a game is twice in hry.csv"
}

for n in $(seq "$shard" "$E2E_SHARDS" "$rounds"); do
  modes=(random afterresult afterclose exit)
  mode=${modes[$((RANDOM % 4))]}
  sig=KILL
  [ $((RANDOM % 4)) = 0 ] && sig=TERM
  era=$((RANDOM % 6 + 1))
  topic=$((RANDOM % $(topics_of $era) + 1))
  name="K$n"
  sent=""
  start "$work/round$n.log"
  ready || { fail "round $n: no window"; kill -KILL $pid 2>/dev/null; wait $pid; continue; }
  left=$(ls "$data" | grep -c '\.tmp-')
  [ "$left" = 0 ] || fail "round $n: $left temporary files after the start"
  killer=""
  if [ $mode = random ]; then
    # A random moment of the road: a little after a random count of clicks.
    after=$((RANDOM % 18)) later=$(rand_ms 1500)
    (
      while handled && [ "$buttons" -lt $after ] && kill -0 $pid 2>/dev/null; do pause 0.02; done
      sleep "$later"
      kill -0 $pid 2>/dev/null && kill -$sig $pid && touch "$work/sent$n"
    ) &
    killer=$!
  fi
  play_to_table "$name" $era $topic
  shown=0
  if alive; then shown=1; finished=$((finished + 1)); fi
  [ $mode = afterresult ] && { sleep "$(rand_ms 300)"; signal $sig; }
  if [ $mode != afterresult ] && alive; then
    # The table closes: the way back to the setup screen. The kill after the
    # close does not wait for the program to finish closing.
    if [ $mode = afterclose ]; then
      at ZPET; apart $x $y; xdotool mousemove $x $y click 1
      sleep "$(rand_ms 300)"; signal $sig
    else
      click_at ZPET
    fi
  fi
  if [ -z "$sent" ] && alive && [ $mode != afterclose ]; then
    click_at ZPET; click_at ZPET
    xdotool key Return           # "Áno": the program ends
    [ $mode = exit ] && { sleep "$(rand_ms 250)"; signal $sig; }
  fi
  if [ -n "$killer" ]; then
    wait $killer 2>/dev/null
    if [ -e "$work/sent$n" ]; then
      sent=$sig
      [ "$sig" = KILL ] && kills=$((kills + 1)) || terms=$((terms + 1))
    fi
  fi
  wait_exit $pid 15 || fail "round $n ($mode, $sig): the program did not end"
  case "$rc" in
    0) [ -z "$sent" ] && exits_before=$((exits_before + 1)) ;;
    137) [ "$sent" = KILL ] || fail "round $n ($mode): killed without SIGKILL" ;;
    *) fail "round $n ($mode, ${sent:-no signal}): exit $rc: $(tail -5 "$work/round$n.log")" ;;
  esac

  "$work/inst/bin/orvalda-data" check --kind tab "$data/tab.dat" >"$work/check$shard.log" 2>&1 ||
    fail "round $n ($mode, $sig): tab.dat fails the check: $(cat "$work/check$shard.log")"
  checked=$((checked + 1))
  [ $shown = 1 ] && seen+=("$name")
  table=$("$work/inst/bin/orvalda-data" unpack "$data/tab.dat")
  for s in "${seen[@]}"; do
    echo "$table" | grep -q "^$s|" || fail "round $n ($mode, $sig): the row of $s is gone"
  done
  records=$(iconv -f WINDOWS-1250 -t UTF-8 "$data/Vysledky.dat" | grep -c '^Meno: ')
  [ $((records * 4)) = "$(grep -c '' "$data/Vysledky.dat")" ] || fail "round $n: a report record is not four lines"
  check_log "$n ($mode, $sig)"
done

echo "run $shard: $kills killed (SIGKILL), $terms ended by SIGTERM, $exits_before ended before the signal;" \
  "$finished games finished, ${#seen[@]} tables seen and all kept, tab.dat checked $checked times"
[ $failures -eq 0 ] && echo "all passed"
exit $((failures > 0))
