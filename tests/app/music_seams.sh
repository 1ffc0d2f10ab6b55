#!/usr/bin/env bash
# The looping music files end on sound: a track that ends in silence drops out at every loop.
#   music_seams.sh SOUNDS_DIR
set -euo pipefail
for music in music_upgrade music_defence; do
  rms=$(sox "$1/$music.ogg" -n trim -0.3 stat 2>&1 | awk '/RMS +amplitude/{print $3}')
  awk -v r="$rms" 'BEGIN{exit !(r >= 0.05)}' || { echo "music_seams: $music ends in silence (RMS $rms)" >&2; exit 1; }
done
