#!/usr/bin/env bash
# Runs the game binary on a table of bad command lines and special files and prints, for each, its
# exit status and the first line it printed on standard error, as a Markdown table.
#   tools/probe_command_lines.sh BINARY
# Every line must be refused: exit 1 or 2 with a message. Exit 0 (accepted silently), a signal
# (a crash) or the 20 s timeout (a hang) is a finding; the script exits 1 when there is one.
set -u
BIN="$1"
DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT
cd "$DIR" || exit 1
mkfifo fifo
: > empty.scn
printf '# only a comment\n' > comment.scn
mkdir -p save && "$BIN" prefs --save-dir save set PlayerMoney 5 >/dev/null 2>&1
"$BIN" sim --fresh-save --frames 3 --record good.replay >/dev/null 2>&1
sed '1s/"screen":\[[0-9]*/"screen":[4294967296/' good.replay > wide.replay
sed '1s/"seed":[0-9]*/"seed":-1/' good.replay > negseed.replay
mkdir -p fifosave && mkfifo fifosave/prefs.sqlite
mkdir -p dirsave/prefs.sqlite

CASES=(
  "sim --save-dir save --seed -1 --frames 1"
  "sim --save-dir save --seed 18446744073709551616 --frames 1"
  "sim --save-dir save --seed 1e3 --frames 1"
  "sim --save-dir save --seconds 1e-400"
  "sim --save-dir save --seconds -1"
  "sim --save-dir save --seconds nan"
  "sim --save-dir save --seconds 1e400"
  "sim --save-dir save --dt 0"
  "sim --save-dir save --dt 1e-400"
  "sim --save-dir save --frames 1e3"
  "sim --save-dir save --frames 99999999999999999999"
  "sim --save-dir save --scene -1"
  "sim --save-dir save --scene 99"
  "sim --save-dir '' --frames 1"
  "sim --save-dir save --until ''"
  "sim --save-dir save --events ''"
  "sim --save-dir save --record ''"
  "sim --save-dir save --script ''"
  "sim --save-dir save --script empty.scn"
  "sim --save-dir save --script comment.scn"
  "sim --save-dir save --script fifo"
  "sim --save-dir save --script /dev/zero"
  "sim --save-dir save --script /nonexistent.scn"
  "sim --replay fifo"
  "sim --replay /dev/zero"
  "sim --replay empty.scn"
  "sim --replay wide.replay"
  "sim --replay negseed.replay"
  "sim --save-dir save --frames 5 --events /dev/full"
  "sim --save-dir save --frames 5 --record /dev/full"
  "sim --fresh-save --autoplay --levels 1-1 --policy none --stats /dev/full"
  "sim --save-dir save --frames 5 --events /nonexistent/dir/events.jsonl"
  "sim --save-dir save --autoplay --levels 0-3"
  "sim --save-dir save --autoplay --levels 3-1"
  "sim --save-dir save --autoplay --policy lucky"
  "sim --save-dir save --policy greedy"
  "sim --save-dir fifosave --frames 1"
  "prefs --save-dir fifosave list"
  "prefs --save-dir dirsave list"
  "prefs --save-dir '' list"
  "prefs --save-dir save get Missing"
  "prefs --save-dir save set PlayerMoney 2147483648"
  "prefs --save-dir save set PlayerMoney 1.5"
  "prefs --save-dir save set '' 1"
  "prefs --save-dir save set \"\$(printf 'a\\nPlayerMoney=999')\" 1"
  "prefs --save-dir save set \$(printf 'k%.0s' \$(seq 300)) 1"
  "prefs --save-dir save delete Missing"
  "prefs --save-dir save frobnicate"
  "balance --save-dir '' --out b"
  "balance --seed -1 --out b"
  "balance --runs 0 --out b"
  "balance --levels 5-1 --out b"
  "soak --levels 0"
  "soak --save-dir '' --levels 1"
  "play --save-dir save --window 0x0"
  "play --save-dir save --safe-area 1,2,3"
  "frobnicate"
)

findings=0
echo "| command line | exit | first line on standard error |"
echo "|---|---:|---|"
for c in "${CASES[@]}"; do
  err="$(eval "timeout 20 \"$BIN\" $c" 2>&1 >/dev/null)"
  rc=$?
  first="$(printf '%s\n' "$err" | grep -v '^\[info\]' | head -1 | cut -c1-150 | sed 's/|/\\|/g')"
  verdict=""
  if [ $rc -eq 0 ]; then verdict=" **accepted**"; findings=$((findings + 1))
  elif [ $rc -eq 124 ]; then verdict=" **hang**"; findings=$((findings + 1))
  elif [ $rc -ge 128 ]; then verdict=" **crash**"; findings=$((findings + 1)); fi
  printf '| `%s` | %s%s | %s |\n' "$c" "$rc" "$verdict" "$first"
done
echo
echo "findings: $findings of ${#CASES[@]}"
[ $findings -eq 0 ]
