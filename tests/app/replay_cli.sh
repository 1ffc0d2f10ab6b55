#!/usr/bin/env bash
# Record a bot run of level 2 and play it back: the same hash every time, another hash when one
# input frame is changed, and a clear refusal of a recording made with other content or broken.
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

sed '1s/"content_hash":"[0-9a-f]*"/"content_hash":"0000000000000000"/' "$DIR/run.replay" >"$DIR/other.replay"
out="$("$BIN" sim --replay "$DIR/other.replay" 2>&1)"; rc=$?
[ $rc -eq 2 ] && [[ "$out" == *"recorded with other content"* ]] || fail "other content: rc=$rc $out"

{ head -3 "$DIR/run.replay"; echo '{"dt": "fast"}'; } >"$DIR/broken.replay"
out="$("$BIN" sim --replay "$DIR/broken.replay" 2>&1)"; rc=$?
[ $rc -eq 2 ] && [[ "$out" == *"broken.replay:4:"* ]] || fail "a broken line names its line: rc=$rc $out"
echo "replay: $recorded reproduced; changed frame gives $changed"
