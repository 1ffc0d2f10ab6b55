#!/usr/bin/env bash
# Record a bot run of level 2 and play it back: the same hash every time, another hash when one
# input frame is changed (naming the builds when the recording names another one), and a clear
# refusal of a recording made with other content, broken, or incomplete, and of options a replay
# would ignore.
set -u
BIN="$1"
DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
hash_of() { sed -n 's/^state_hash \([0-9a-f]*\).*/\1/p' <<<"$1" | head -1; }

"$BIN" prefs --save-dir "$DIR/save" set PlayerMoney 300 >/dev/null || fail "seed the save"
out="$("$BIN" sim --save-dir "$DIR/save" --autoplay --levels 2 --seed 7 --record "$DIR/run.replay")" \
  || fail "the recorded bot run of level 2 does not win: $out"
recorded="$(hash_of "$out")"
[ -n "$recorded" ] || fail "the recording run prints its state hash: $out"

for i in 1 2; do
  out="$("$BIN" sim --replay "$DIR/run.replay" --events "$DIR/events.jsonl")" || fail "replay $i: $out"
  [ "$(hash_of "$out")" = "$recorded" ] || fail "replay $i ends with $(hash_of "$out"), the recording with $recorded"
  grep -q "\"type\":\"state_hash\".*\"hash\":\"$recorded\"\|\"hash\":\"$recorded\".*\"type\":\"state_hash\"" "$DIR/events.jsonl" \
    || fail "replay $i emits a state_hash event"
done

# The frame of the first tap (the first purchase) touches a corner of the screen instead.
python3 - "$DIR/run.replay" "$DIR/changed.replay" <<'PY' || fail "no tap in the recording to change"
import json, sys
lines = open(sys.argv[1]).read().splitlines()
for i, line in enumerate(lines[1:], 1):
    frame = json.loads(line)
    taps = [t for t in frame.get("touches", []) if t[5] & 2]
    if taps:
        for t in taps:
            t[1], t[2], t[3], t[4] = 1.0, 1.0, 1.0, 1.0
        lines[i] = json.dumps(frame)
        break
else:
    sys.exit(1)
open(sys.argv[2], "w").write("\n".join(lines) + "\n")
PY
out="$("$BIN" sim --replay "$DIR/changed.replay")"; rc=$?
changed="$(hash_of "$out")"
[ $rc -eq 1 ] && [ -n "$changed" ] && [ "$changed" != "$recorded" ] \
  || fail "a changed frame gives another hash and exit 1: rc=$rc, $changed vs $recorded: $out"

[[ "$out" == *"diverged (on the build that recorded it)"* ]] || fail "a divergence on the same build says so: $out"
grep -q '"build":{[^}]*"compiler":"[^"]' "$DIR/run.replay" || fail "the header names the build: $(head -c 300 "$DIR/run.replay")"
sed '1s/"flags":"[^"]*"/"flags":"-O0 -ffast-math"/' "$DIR/changed.replay" >"$DIR/otherbuild.replay"
out="$("$BIN" sim --replay "$DIR/otherbuild.replay")"; rc=$?
[ $rc -eq 1 ] && [[ "$out" == *"on another build than the one that recorded it"*"-O0 -ffast-math"* ]] \
  || fail "a divergence on another build names both builds: rc=$rc $out"

# Refused with exit 2 and a message: cut short, lines out of place, a dt the engine never runs.
cut() { python3 -c "import sys; d=open(sys.argv[1],'rb').read(); open(sys.argv[2],'wb').write($1)" "$DIR/run.replay" "$DIR/bad.replay"; }
while IFS='|' read -r what expr expected; do
  cut "$expr"
  out="$("$BIN" sim --replay "$DIR/bad.replay" 2>&1)"; rc=$?
  [ $rc -eq 2 ] && [[ "$out" == *$expected* ]] || fail "$what: rc=$rc $out"
done <<'CASES'
last line removed|d[:d.rstrip(b'\n').rfind(b'\n')+1]|incomplete recording (no end line*the last frame it holds is frame
cut in the middle of the end line|d[:-20]|incomplete recording (its last line is cut short)
cut at the end of the header|d[:d.find(b'\n')+1]|incomplete recording*frame 0
a frame after the end line|d+b'{"dt":0.016}\n'|a line after the end line
a dt above the engine's longest frame|d.replace(b'{"dt":0.01666666753590107', b'{"dt":5.0', 1)|:2: dt 5.0 is out of range
a negative dt|d.replace(b'{"dt":0.01666666753590107', b'{"dt":-0.1', 1)|:2: dt -0.1 is out of range
CASES

# Options a replay would ignore are refused, not ignored.
for opt in "--dt 0.01" "--seed 3" "--scene 2" "--frames 100" "--seconds 5" "--save-dir $DIR/save"; do
  out="$("$BIN" sim --replay "$DIR/run.replay" $opt 2>&1)"; rc=$?
  [ $rc -eq 2 ] && [[ "$out" == *"${opt%% *} cannot be used with --replay"* ]] || fail "sim --replay $opt: rc=$rc $out"
done

sed '1s/"content_hash":"[0-9a-f]*"/"content_hash":"0000000000000000"/' "$DIR/run.replay" >"$DIR/other.replay"
out="$("$BIN" sim --replay "$DIR/other.replay" 2>&1)"; rc=$?
[ $rc -eq 2 ] && [[ "$out" == *"recorded with other content"* ]] || fail "other content: rc=$rc $out"

{ head -3 "$DIR/run.replay"; echo '{"dt": "fast"}'; } >"$DIR/broken.replay"
out="$("$BIN" sim --replay "$DIR/broken.replay" 2>&1)"; rc=$?
[ $rc -eq 2 ] && [[ "$out" == *"broken.replay:4:"* ]] || fail "a broken line names its line: rc=$rc $out"
echo "replay: $recorded reproduced; changed frame gives $changed"
