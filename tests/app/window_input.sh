#!/usr/bin/env bash
# Plays the start of level 1 in the real window through X11 events only, as a player would: click
# to start, hold W/A/S/D to walk to the second carriage's purchase zone, click BUY, walk to the
# locomotive's gun zone and click its Gatling (the tutorial asks for both before the start), walk
# over the bridge to the start zone on the locomotive, click START. Where to click and when to let go of a
# key come from the game's event stream (button_shown tells where a button is on screen). Passes when the game's event stream shows
# the purchase and the defence phase.
#   window_input.sh GAME_BINARY WORK_DIR      (needs a display: run it under xvfb-run)
set -euo pipefail
GAME="$1"
WORK="$2"
rm -rf "$WORK"
mkdir -p "$WORK"
SAVE="$WORK/save"
EVENTS="$WORK/events.jsonl"
"$GAME" prefs --save-dir "$SAVE" set PlayerMoney 300 >/dev/null

"$GAME" play --save-dir "$SAVE" --events "$EVENTS" >"$WORK/game.log" 2>&1 &
GAME_PID=$!
cleanup() {
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
}
trap cleanup EXIT

fail() {
  echo "window_input: $*" >&2
  echo "--- last events:" >&2
  grep -v '"type":"log"' "$EVENTS" 2>/dev/null | tail -n 15 >&2 || true
  echo "--- game output:" >&2
  tail -n 20 "$WORK/game.log" >&2 || true
  exit 1
}

# Waits up to SECONDS for an event line matching the extended regex.
wait_for() {
  local pattern="$1" seconds="$2" what="$3"
  local deadline=$((SECONDS + seconds))
  until grep -Eq "$pattern" "$EVENTS" 2>/dev/null; do
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game exited while waiting for $what"
    [ $SECONDS -lt $deadline ] || fail "no $what after ${seconds} s"
    sleep 0.1
  done
}

# Holds KEYS (one or more, space separated) until an event matches the pattern (or at most SECONDS).
walk_until() {
  local keys="$1" pattern="$2" seconds="$3" what="$4"
  # shellcheck disable=SC2086
  xdotool keydown --window "$WINDOW" $keys
  local deadline=$((SECONDS + seconds)) reached=0
  while [ $SECONDS -lt $deadline ]; do
    if grep -Eq "$pattern" "$EVENTS"; then reached=1; break; fi
    sleep 0.05
  done
  # shellcheck disable=SC2086
  xdotool keyup --window "$WINDOW" $keys
  [ $reached -eq 1 ] || fail "holding $keys did not reach $what in ${seconds} s"
}

# Holds KEY for SECONDS of wall time.
walk_for() {
  xdotool keydown --window "$WINDOW" "$1"
  sleep "$2"
  xdotool keyup --window "$WINDOW" "$1"
}

# Clicks the latest reported position of the named button.
click_button() {
  local name="$1" line x y
  line="$(grep -F "\"name\":\"$name\"" "$EVENTS" | grep -F '"type":"button_shown"' | tail -n 1)"
  [ -n "$line" ] || fail "the $name button was never shown"
  x="$(sed -E 's/.*"x":(-?[0-9]+).*/\1/' <<<"$line")"
  y="$(sed -E 's/.*"y":(-?[0-9]+).*/\1/' <<<"$line")"
  xdotool mousemove --window "$WINDOW" "$x" "$y" click 1
}

WINDOW="$(xdotool search --sync --onlyvisible --name '^Ironhaul$' | head -n 1)"
[ -n "$WINDOW" ] || fail "no game window"
wait_for '"type":"scene_load".*"name":"Level_1"|"name":"Level_1".*"type":"scene_load"' 60 "level 1"
sleep 1
# Tap to start, in the middle of the window.
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
xdotool mousemove --window "$WINDOW" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
wait_for '"phase":"Upgrade","time":[^,]*,"type":"phase_start"' 90 "upgrade phase"
sleep 0.5

# The player stands on the station beside the locomotive; the second carriage's zone is 10 units
# behind him (screen down).
walk_until s '"name":"Wagon_2/Button".*"type":"button_shown"' 8 "the Wagon_2 purchase zone"
sleep 1.5  # the follow camera settles; the button reports where it now is
click_button "Wagon_2/Button"
wait_for '"name":"purchase".*"type":"sound"' 5 "purchase sound"
wait_for '"type":"money","value":450' 5 "purchase (money 450 of the 300 saved and the tutorial's 300)"

# To the locomotive's gun zone, ahead and to the right of the carriage's (as far each way), steered
# by what shows on the way (timed walks drift when the machine is busy).
walk_until "d w" '"name":"Container_Wagon_1/BuyGatling".*"type":"button_shown"' 10 "the locomotive's gun zone"
sleep 1.5
click_button "Container_Wagon_1/BuyGatling"
wait_for '"type":"money","value":300' 5 "the Gatling bought (money 300)"

# Then up and left into the locomotive's platform zone, which lies level with the bridge, and left
# over the bridge until START shows.
walk_until "w a" '"name":"Wagon_1_FL/Button".*"type":"button_shown"' 6 "the Wagon_1_FL purchase zone"
walk_until a '"name":"StartTrain".*"type":"button_shown"' 8 "the start zone"
sleep 0.3
click_button "StartTrain"
wait_for '"phase":"Defence","time":[^,]*,"type":"phase_start"' 10 "defence phase"
echo "window_input: bought the carriage and started the train through X11 events"
