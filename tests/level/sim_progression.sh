#!/usr/bin/env bash
# ironhaul sim from the first scene: it loads the saved level's build index and reports it.
set -u
BIN="$1"
DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
loads() { grep '"type":"scene_load"' | sed -E 's/.*"index":([0-9-]+).*/\1/' | tr '\n' ' '; }

out="$("$BIN" sim --save-dir "$DIR/fresh" --frames 10 --events - 2>&1)" || fail "sim exits 0: $out"
[ "$(echo "$out" | loads)" = "0 1 " ] || fail "a fresh install loads 0 then 1: $(echo "$out" | loads)"
echo "$out" | grep -q '"targetFrameRate":60' || fail "the first scene sets a 60 fps target"
echo "$out" | grep -q '"sleepTimeout":-1' || fail "the first scene turns screen sleep off"

"$BIN" prefs --save-dir "$DIR/saved" set CurrentScene 3 >/dev/null || fail "prefs set"
out="$("$BIN" sim --save-dir "$DIR/saved" --frames 10 --events - 2>&1)" || fail "sim exits 0: $out"
[ "$(echo "$out" | loads)" = "0 3 " ] || fail "a saved CurrentScene 3 loads 0 then 3: $(echo "$out" | loads)"
[ "$("$BIN" prefs --save-dir "$DIR/saved" get CurrentScene)" = "3" ] || fail "CurrentScene stays 3"

# Past the end of the list (the random mode) the saved random level is played.
"$BIN" prefs --save-dir "$DIR/random" set CurrentScene 99 >/dev/null
"$BIN" prefs --save-dir "$DIR/random" set LastLoadedRandom 4 >/dev/null
out="$("$BIN" sim --save-dir "$DIR/random" --frames 10 --events - 2>&1)" || fail "sim exits 0: $out"
[ "$(echo "$out" | loads)" = "0 4 " ] || fail "CurrentScene past the list loads LastLoadedRandom: $(echo "$out" | loads)"
echo "sim_progression: all checks passed"
