#!/usr/bin/env bash
# Kills `ironhaul sim` at every write point of the save store in turn (each write, sync, truncate
# and delete of its files, one point per run) while a fresh save follows the level 1 tutorial: buys
# a carriage and a gun, fights the drive, wins, takes the reward and goes on to level 2. After every
# kill the save must open cleanly and hold one whole state: before the win, after the win's commit,
# or after the reward and the level change.
set -u
BIN="$1"
SCRIPT="$2"
REWARD="$3"  # level 1's money reward
DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The unkilled run gives the end state; the same run stopped once the win screen shows gives the
# win's commit (kills paid while the win screen shows come on top of it with the reward). The run
# is deterministic, so every killed run would have reached the same states.
"$BIN" sim --save-dir "$DIR/clean" --script "$SCRIPT" >"$DIR/out" 2>&1 || fail "the unkilled run fails: $(tail -3 "$DIR/out")"
NEXT="$("$BIN" prefs --save-dir "$DIR/clean" list)"
sed '/^expect phase == Win/q' "$SCRIPT" >"$DIR/won.scn"
"$BIN" sim --save-dir "$DIR/won" --script "$DIR/won.scn" >"$DIR/out" 2>&1 || fail "the run to the win fails: $(tail -3 "$DIR/out")"
WON="$("$BIN" prefs --save-dir "$DIR/won" list)"
money() { sed -n 's/^PlayerMoney=//p' <<<"$1"; }
[ $(($(money "$NEXT") - $(money "$WON"))) -ge "$REWARD" ] || fail "the next level holds the reward: $WON -> $NEXT"
BEFORE=""
declare -A seen=([before]=0 [won]=0 [next]=0)

for ((k = 1; k <= 400; ++k)); do
  save="$DIR/save"
  rm -rf "$save"
  # (a subshell, so that the shell does not report each kill on its own output)
  (IRONHAUL_PREFS_KILL_AT_WRITE=$k "$BIN" sim --save-dir "$save" --script "$SCRIPT" && true) >"$DIR/out" 2>&1
  rc=$?
  state="$("$BIN" prefs --save-dir "$save" list 2>"$DIR/err")" || fail "after the kill at write point $k the save does not open: $(cat "$DIR/err")"
  [ -s "$DIR/err" ] && fail "after the kill at write point $k opening the save complains: $(cat "$DIR/err")"
  case "$state" in
    "$BEFORE") seen[before]=$((seen[before] + 1)) ;;
    "$WON") seen[won]=$((seen[won] + 1)) ;;
    "$NEXT") seen[next]=$((seen[next] + 1)) ;;
    *) fail "killed at write point $k, the save is half-applied:"$'\n'"$state" ;;
  esac
  if [ $rc -eq 0 ]; then
    # Past the last write point the run ends normally, and must have reached the end.
    [ "$state" = "$NEXT" ] || fail "the unkilled run ends with:"$'\n'"$state"
    [ "${seen[before]}" -gt 0 ] && [ "${seen[won]}" -gt 0 ] && [ "${seen[next]}" -gt 1 ] ||
      fail "the kills did not land in every commit (before ${seen[before]}, won ${seen[won]}, next ${seen[next]})"
    echo "kill_at_every_write: $((k - 1)) write points, each killed once: ${seen[before]} before the win," \
      "${seen[won]} after the win's commit, $((seen[next] - 1)) after the reward and level change; nothing half-applied"
    exit 0
  fi
  [ $rc -eq 137 ] || fail "killed at write point $k the run exits $rc, not by the kill: $(tail -3 "$DIR/out")"
done
fail "the run never finished: more than 400 write points?"
