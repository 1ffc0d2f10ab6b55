#!/usr/bin/env bash
# Shoots each level's drive for docs/levels/: the bot plays the level in the window (under Xvfb) on a
# scratch save past the tutorials with 900 money, and the game's own --screenshot takes frame 4200.
#   tools/level_screenshots.sh BUILD/ironhaul OUTDIR [LEVEL...]   (default: 1 to 10)
set -eu
BIN="$1"; OUT="$2"; shift 2
LEVELS=("$@"); [ ${#LEVELS[@]} -gt 0 ] || LEVELS=(1 2 3 4 5 6 7 8 9 10)
mkdir -p "$OUT"
for n in "${LEVELS[@]}"; do
  save="$(mktemp -d)"
  "$BIN" prefs --save-dir "$save" set PlayerMoney 900 >/dev/null
  "$BIN" prefs --save-dir "$save" set TotalFinishedScenes "$n" >/dev/null
  "$BIN" prefs --save-dir "$save" set CurrentScene "$n" >/dev/null
  xvfb-run -a -s "-screen 0 1280x1024x24" "$BIN" play --save-dir "$save" --scene "$n" --autoplay --seed 3 \
    --screenshot "$OUT/level_$n.png" --frames 4200 >/dev/null 2>&1
  rm -rf "$save"
  echo "$OUT/level_$n.png"
done
