#!/usr/bin/env bash
# ironhaul balance end to end: four runs per policy of levels 1-2 write both tables, the four plots
# and the report; bad options are refused before anything runs.
set -u
BIN="$1"
DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

out="$("$BIN" balance --save-dir "$DIR/save" --runs 4 --levels 1-2 --policy greedy,none --jobs 4 --out "$DIR/report" 2>&1)" || fail "balance: $out"
[ ! -e "$DIR/save/prefs.sqlite" ] || fail "balance runs on fresh saves and leaves the --save-dir save alone"
R="$DIR/report"
[ "$(head -1 "$R/runs.csv")" = \
  "seed,policy,level,attempt,result,drive_time,kills_gatling,kills_mortar,kills_tesla,kills_soldier,kills_melee,money_start,money_end,money_after,spent,damage_taken,max_health,purchases" ] \
  || fail "runs.csv header: $(head -1 "$R/runs.csv")"
for policy in greedy none; do
  for level in 1 2; do
    n="$(grep -c "^[0-9]*,$policy,$level,1,win," "$R/runs.csv")"
    [ "$n" = 4 ] || fail "four first attempts of level $level won by $policy, found $n: $(cat "$R/runs.csv")"
  done
done
# On a fresh save the tutorials lead the first purchases of levels 1 and 2 ("tutorial:" in purchases);
# beyond them the none policy buys nothing and the greedy one spends its money.
awk -F, '$2 == "none" && ($15 != 0 || $18 ~ /(^|;)[^t]/) { bad = 1 } END { exit bad }' "$R/runs.csv" \
  || fail "the none policy buys nothing the tutorial does not point at and spends no money of its own"
awk -F, '$3 == 1 && $18 !~ /tutorial:/ { bad = 1 } END { exit bad }' "$R/runs.csv" \
  || fail "both policies buy where the level 1 tutorial points"
# Level 1 on a new save leaves nothing beyond the tutorial's purchases; on level 2 greedy shops.
awk -F, '$2 == "greedy" && $3 == 1 && $12 != 300 { bad = 1 } END { exit bad }' "$R/runs.csv" \
  || fail "a fresh save starts level 1 with the tutorial's 300 alone: $(cat "$R/runs.csv")"
awk -F, '$2 == "greedy" && $3 == 2 && $15 > 0 && $18 ~ /(^|;)[^t]/ { n++ } END { exit n != 4 }' "$R/runs.csv" \
  || fail "the greedy policy buys on its own on level 2: $(cat "$R/runs.csv")"
# Money after a won level holds its reward (100 for level 1, 200 for level 2, paid as the level is
# left; the last level's too, though the run ends on its win screen); the maximum health is the player's.
awk -F, 'NR > 1 && $5 == "win" && $14 - $13 < ($3 == 1 ? 100 : 200) { bad = 1 } END { exit bad }' "$R/runs.csv" \
  || fail "money_after holds money_end and the level's reward: $(cut -d, -f1-5,12-14 "$R/runs.csv")"
awk -F, 'NR > 1 && $17 < 100 { bad = 1 } END { exit bad }' "$R/runs.csv" || fail "max_health is the player's: $(cut -d, -f17 "$R/runs.csv")"
grep -q "| none wins tutorial level 2 | 100% | yes |" "$R/report.md" || fail "report.md checks the targets: $(cat "$R/report.md")"
[ "$(head -1 "$R/timeline.csv")" = "seed,policy,level,attempt,t,money,health,zombies" ] || fail "timeline.csv header"
[ "$(grep -c ',greedy,1,1,' "$R/timeline.csv")" -gt 100 ] || fail "a sample each second of the level 1 drives"
for png in win_rate money zombies damage; do
  [ "$(head -c 8 "$R/$png.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$png.png is a PNG"
  [ "$(stat -c %s "$R/$png.png")" -gt 10000 ] || fail "$png.png has a chart in it"
  grep -q "($png.png)" "$R/report.md" || fail "report.md shows $png.png"
done
grep -q "| 2 | 100% of 4 | 100% of 4 |" "$R/report.md" || fail "report.md tabulates the win rate: $(cat "$R/report.md")"

for bad in "--levels 0-2" "--levels 3-1" "--policy greedy,fancy" "--runs 0"; do
  # shellcheck disable=SC2086
  out="$("$BIN" balance $bad --out "$DIR/bad" 2>&1)"; rc=$?
  [ $rc -eq 2 ] || fail "balance $bad exits 2: rc=$rc $out"
  [ ! -e "$DIR/bad" ] || fail "balance $bad writes nothing"
done
echo "balance report: $(wc -l <"$R/runs.csv") lines in runs.csv"
