#!/usr/bin/env bash
# Every UI element the game draws lies inside the window, checked from the game's own layout dump
# (play --list-objects), in a 1280x720 window and fullscreen on a 1280x1024 X screen, on the start
# screen and with the settings panel open, and in a portrait window resized to landscape (xdotool)
# while it runs.
#   layout_in_window.sh IRONHAUL_BINARY OPEN_SETTINGS_SCENARIO
set -u
BIN="$1"
SETTINGS="$2"
if [ -z "${IRONHAUL_LAYOUT_XVFB:-}" ]; then
  # Our own X server, so fullscreen means 1280x1024; -a can lose a race for a display number: retry.
  for attempt in 1 2 3; do
    IRONHAUL_LAYOUT_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
    rc=$?
    [ $rc -ne 99 ] && exit $rc
  done
  exit 1
fi
DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT
failures=0

# check NAME EXPECTED_W EXPECTED_H MUST_DRAW [play options...]; with RESIZE=WxH set, the window is
# resized to that as soon as it shows.
check() {
  local name="$1" want_w="$2" want_h="$3" must="$4"
  shift 4
  rm -rf "$DIR/save"
  "$BIN" prefs --save-dir "$DIR/save" set PlayerMoney 300 >/dev/null
  if [ -n "${RESIZE:-}" ]; then
    (xdotool search --sync --name '^Ironhaul$' windowsize "${RESIZE%x*}" "${RESIZE#*x}" >/dev/null 2>&1) &
  fi
  if ! "$BIN" play --save-dir "$DIR/save" --screenshot "$DIR/shot.png" --frames "${FRAMES:-90}" --list-objects "$@" \
      >"$DIR/dump" 2>"$DIR/err"; then
    grep -q "cannot open a window\|cannot start SDL" "$DIR/err" && exit 99
    echo "FAIL $name: play exited with an error:"; cat "$DIR/err"; failures=$((failures + 1)); return
  fi
  local report
  report="$(awk -v want_w="$want_w" -v want_h="$want_h" -v must="$must" '
    /^# screen / { w = $3; h = $4 }
    / drawn$/ {
      n = split($0, f, "  rect ")
      split(f[2], r, " ")
      x = r[1]; y = r[2]; rw = r[3]; rh = r[4]
      drawn++
      if ($1 == must) found = 1
      if (x < -0.5 || y < -0.5 || x + rw > w + 0.5 || y + rh > h + 0.5)
        printf "outside the %dx%d window: %s\n", w, h, $0
    }
    END {
      if (w != want_w || h != want_h) printf "the screen is %sx%s, expected %sx%s\n", w, h, want_w, want_h
      if (!found) printf "%s is not drawn (%d elements drawn)\n", must, drawn
    }' "$DIR/dump")"
  if [ -n "$report" ]; then
    echo "FAIL $name:"; echo "$report"; failures=$((failures + 1))
  else
    echo "ok $name: $(grep -c ' drawn$' "$DIR/dump") drawn elements inside the window"
  fi
}

check "1280x720 start screen" 1280 720 StartMenuUI/StartMenu/View/TapToStart --window 1280x720
check "1280x720 settings panel" 1280 720 FrameworkUI/Settings/Panel/Close --window 1280x720 --script "$SETTINGS"
check "fullscreen start screen" 1280 1024 StartMenuUI/StartMenu/View/TapToStart --fullscreen
check "fullscreen settings panel" 1280 1024 FrameworkUI/Settings/Panel/Close --fullscreen --script "$SETTINGS"
RESIZE=1280x720 FRAMES=200 check "540x960 resized to 1280x720" 1280 720 StartMenuUI/StartMenu/View/TapToStart \
  --window 540x960
wait
[ $failures -eq 0 ] || exit 1
echo "layout_in_window: every drawn element is inside the window"
