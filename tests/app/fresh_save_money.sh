#!/usr/bin/env bash
# A fresh save is what a new player has: nothing stored, so level 1 reaches its upgrade phase showing
# exactly the tutorial's 300.
set -u
BIN="$1"
events="$("$BIN" sim --autoplay --fresh-save --levels 1-1 --events - 2>&1)" || { echo "FAIL: sim: $events"; exit 1; }
first="$(printf '%s\n' "$events" | grep -m1 '"type":"scene_load"')"
printf '%s\n' "$first" | grep -q '"index":1' || { echo "FAIL: the run starts at level 1: $first"; exit 1; }
# The money the HUD shows, up to the start of the upgrade phase.
shown="$(printf '%s\n' "$events" | sed '/"phase":"Upgrade"/q' | grep '"type":"money"' | sed 's/.*"value":\(-\?[0-9]*\).*/\1/')"
last="$(printf '%s\n' "$shown" | tail -1)"
[ "$last" = 300 ] || { echo "FAIL: level 1 starts its upgrade phase showing $last, expected 300 (shown: $(echo $shown))"; exit 1; }
echo "level 1 starts with $last shown"
