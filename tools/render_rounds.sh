#!/usr/bin/env bash
# The crowd's frame on screen: zombies-10 and zombies-1000 in a window at 540x960 (under Xvfb when
# there is no display), interleaved for ROUNDS rounds of FRAMES frames each; prints every run and
# the medians over the rounds, with the ratio of the 1,000 frame to the 10 frame. Compare ratios
# from one run: on a shared machine the absolute times follow its load.
#   tools/render_rounds.sh BUILD/ironhaul [ROUNDS] [FRAMES]     (default: 5 rounds of 200 frames)
#   CONTENT=DIR tools/render_rounds.sh ...                      an older build with its own content
set -eu
BIN="$1"; ROUNDS="${2:-5}"; FRAMES="${3:-200}"
CONTENT="${CONTENT:-$(cd "$(dirname "$0")/.." && pwd)/content}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
log="$(mktemp)"; trap 'rm -f "$log"' EXIT
for r in $(seq "$ROUNDS"); do
  for n in 10 1000; do
    line="$("$BIN" play --content "$CONTENT" --scene "zombies-$n" --bench-frames "$FRAMES" 2>/dev/null | grep 'ironhaul: bench')"
    echo "round $r: $line"
    echo "$n $(echo "$line" | sed -E 's/.*median frame ([0-9.]+) ms.*median prepare ([0-9.]+) ms, ([0-9]+) draw calls.*main thread ([0-9.]+) ms, all threads ([0-9.]+) ms.*/\1 \2 \3 \4 \5/')" >>"$log"
  done
done
median() { sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
for n in 10 1000; do
  printf 'zombies-%s: median frame %s ms, prepare %s ms, draw calls %s, CPU main thread %s ms, all threads %s ms\n' "$n" \
    "$(awk -v n=$n '$1==n {print $2}' "$log" | median)" "$(awk -v n=$n '$1==n {print $3}' "$log" | median)" \
    "$(awk -v n=$n '$1==n {print $4}' "$log" | sort -u | tr '\n' ' ' | sed 's/ $//')" \
    "$(awk -v n=$n '$1==n {print $5}' "$log" | median)" "$(awk -v n=$n '$1==n {print $6}' "$log" | median)"
done
# Ratio of medians, and the ratio round by round.
awk '$1==10 {a[++i]=$2} $1==1000 {b[++j]=$2} END {for (k=1;k<=i;k++) printf "round %d: 1000/10 = %.2f\n", k, b[k]/a[k]}' "$log"
echo "1000/10 (medians): $(awk '$1==10 {print $2}' "$log" | median | awk -v m="$(awk '$1==1000 {print $2}' "$log" | median)" '{printf "%.2f", m/$1}')"
