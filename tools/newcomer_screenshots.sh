#!/usr/bin/env bash
# Retakes docs/newcomer-*.png with the game's own screenshot command: each scenario of
# tools/screenshots/ played in the window (under Xvfb) on a scratch save, at 540x960 and 960x540.
#   tools/newcomer_screenshots.sh BUILD/ironhaul [OUTDIR]   (default: docs/)
set -eu
BIN="$1"; HERE="$(cd "$(dirname "$0")" && pwd)"; OUT="${2:-$HERE/../docs}"
# shot NAME SCENE MONEY LEVEL_NUMBER
shot() {
  for size in 540x960 960x540; do
    save="$(mktemp -d)"
    "$BIN" prefs --save-dir "$save" set PlayerMoney "$3" >/dev/null
    "$BIN" prefs --save-dir "$save" set TotalFinishedScenes "$4" >/dev/null
    xvfb-run -a -s "-screen 0 1280x1024x24" "$BIN" play --window "$size" --save-dir "$save" --scene "$2" \
      --script "$HERE/screenshots/$1.scn" --screenshot "$OUT/newcomer-$1-$size.png" >/dev/null 2>&1
    rm -rf "$save"
    echo "$OUT/newcomer-$1-$size.png"
  done
}
shot onfoot 3 3000 3
shot turret 3 3000 3
shot station 3 3000 3
shot win 1 300 1
