#!/usr/bin/env bash
# The bot plays level 1 in the real window, recorded to its turret fight; the recording plays back
# headless to the hash the window run ended with.
#   window_replay.sh GAME_BINARY      (needs a display: run it under xvfb-run)
set -u
BIN="$1"
DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
hash_of() { sed -n 's/^state_hash \([0-9a-f]*\).*/\1/p' <<<"$1" | head -1; }

out="$("$BIN" play --save-dir "$DIR/save" --autoplay --seed 3 --record "$DIR/window.replay" --events "$DIR/events.jsonl" \
  --frames 2400 --screenshot "$DIR/last.png" 2>&1)" || fail "the window run: $out"
recorded="$(hash_of "$out")"
[ -n "$recorded" ] || fail "the window run prints its state hash: $out"
grep -q '"type":"seat".*"user":"Player"' "$DIR/events.jsonl" || fail "the recording reaches the player's turret"
out="$("$BIN" sim --replay "$DIR/window.replay" 2>&1)" || fail "the headless replay: $out"
[ "$(hash_of "$out")" = "$recorded" ] || fail "headless replay ends with $(hash_of "$out"), the window run with $recorded"
echo "window replay: $recorded reproduced headless"

# The same recording shown in the window: it ends with the same hash and shoots its last frame.
out="$("$BIN" play --replay "$DIR/window.replay" --screenshot "$DIR/replayed.png" 2>&1)" || fail "play --replay: $out"
[ "$(hash_of "$out")" = "$recorded" ] || fail "play --replay ends with $(hash_of "$out"), the window run with $recorded: $out"
[ -s "$DIR/replayed.png" ] || fail "play --replay --screenshot writes the picture: $out"
out="$("$BIN" play --replay "$DIR/window.replay" --seed 4 2>&1)"; rc=$?
[ $rc -eq 2 ] && [[ "$out" == *"--seed cannot be used with --replay"* ]] || fail "play --replay --seed: rc=$rc $out"
echo "window replay: shown again in the window to the same hash"
