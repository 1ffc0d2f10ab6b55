#!/usr/bin/env bash
# Makes every sound of the game with sox synthesis and writes them as small OGG files to
# content/sounds/ (mono, 22.05 kHz). Run it again after changing a recipe and commit the files.
#   tools/make_sounds.sh [OUTPUT_DIR]
# Needs sox with its OGG format (Debian: sox libsox-fmt-all).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="${1:-$ROOT/content/sounds}"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$OUT"
RATE=22050
sox() { command sox -V1 "$@"; }  # failures only, not the clipping notes of the effects

# sfx NAME SOX-EFFECTS...: one synthesized effect, normalised to -1 dB.
sfx() {
  local name="$1"; shift
  sox -q -n -r "$RATE" -c 1 -b 16 "$TMP/$name.wav" "$@"
  sox -q "$TMP/$name.wav" -C 3 "$OUT/$name.ogg" norm -1
}
# chain NAME SEGMENT...: each quoted segment synthesized on its own, then played one after the
# other; $POST (effects) applies to the whole.
chain() {
  local name="$1"; shift
  local parts=() i=0
  for seg in "$@"; do
    # shellcheck disable=SC2086
    sox -q -n -r "$RATE" -c 1 -b 16 "$TMP/$name.$i.wav" $seg
    parts+=("$TMP/$name.$i.wav"); i=$((i + 1))
  done
  # shellcheck disable=SC2086
  sox -q "${parts[@]}" -C 3 "$OUT/$name.ogg" ${POST:-} norm -1
}
# mix NAME PART...: plays the parts (wav files in TMP) together.
mix() {
  local name="$1"; shift
  sox -q -m "${@/#/$TMP/}" -C 3 "$OUT/$name.ogg" norm -1
}
# notes FILE WAVE SECONDS NOTE...: a melody of equal notes ("-" is a rest), for the music loops.
notes() {
  local file="$1" wave="$2" len="$3"; shift 3
  local parts=() i=0
  for n in "$@"; do
    if [ "$n" = - ]; then
      sox -q -n -r "$RATE" -c 1 -b 16 "$TMP/n$i.wav" trim 0 "$len"
    else
      sox -q -n -r "$RATE" -c 1 -b 16 "$TMP/n$i.wav" synth "$len" "$wave" "$n" fade q 0.005 "$len" 0.06 vol 0.5
    fi
    parts+=("$TMP/n$i.wav"); i=$((i + 1))
  done
  sox -q "${parts[@]}" "$TMP/$file.wav"
  rm -f "$TMP"/n*.wav
}

# Interface
sfx ui_click      synth 0.045 sine 1500 fade q 0 0.045 0.03
chain ui_denied "synth 0.11 square 170 fade q 0.005 0.11 0.02 lowpass 1800" "synth 0.16 square 120 fade q 0.005 0.16 0.06 lowpass 1800"
POST="reverb 30" chain purchase "synth 0.09 sine 1318 synth 0.09 sine mix 2637 pad 0 0.02" "synth 0.25 sine 1760 synth 0.25 sine mix 3520 fade q 0 0.25 0.2"
chain hire "synth 0.1 triangle 523" "synth 0.1 triangle 659" "synth 0.22 triangle 784 fade q 0 0.22 0.15"
POST="reverb 40" chain upgrade "synth 0.4 sine 400-1600 synth 0.4 sine amod 18 fade q 0.01 0.4 0.1" "synth 0.2 sine 2093 fade q 0 0.2 0.18"

# Weapons and impacts
sfx gatling_shot  synth 0.06 whitenoise synth 0.06 square amod 90 fade q 0 0.06 0.05 highpass 900 lowpass 6000
sfx mortar_shot   synth 0.35 sine 110-35 synth 0.35 brownnoise mix fade q 0 0.35 0.3 lowpass 900
sfx tesla_shot    synth 0.3 sawtooth 1800-250 synth 0.3 whitenoise amod 60 synth 0.3 square amod 37 fade q 0 0.3 0.2 highpass 300
sfx tesla_zap     synth 0.12 whitenoise synth 0.12 square amod 120 fade q 0 0.12 0.1 highpass 1500 vol 0.8
sfx rifle_shot    synth 0.1 whitenoise synth 0.1 sine mix 260-90 fade q 0 0.1 0.09 highpass 400 lowpass 4500
sfx melee_swing   synth 0.22 pinknoise fade q 0.06 0.22 0.14 sinc 800-2600 tremolo 9 60
sfx impact_hit    synth 0.09 brownnoise synth 0.09 sine mix 140-60 fade q 0 0.09 0.08 lowpass 1200
sfx explosion     synth 1.3 brownnoise synth 1.3 sine mix 60-28 fade q 0 1.3 1.15 lowpass 500 overdrive 8 reverb 50

# Enemies and the player
sfx zombie_groan  synth 0.9 sawtooth 95-70 synth 0.9 sine amod 6 fade q 0.1 0.9 0.4 lowpass 700 overdrive 6 tremolo 4 40
sfx zombie_death  synth 0.6 sawtooth 170-45 synth 0.6 brownnoise mix fade q 0 0.6 0.4 lowpass 900 overdrive 10
sfx tank_land     synth 0.8 sine 55-25 synth 0.8 brownnoise mix fade q 0 0.8 0.7 lowpass 350 overdrive 12 reverb 40
sfx player_hurt   synth 0.16 square 230-140 fade q 0 0.16 0.1 lowpass 1500
chain low_health "synth 0.12 sine 62 fade q 0.01 0.12 0.08 pad 0 0.1" "synth 0.14 sine 55 fade q 0.01 0.14 0.1 pad 0 0.45"

# Level
POST="reverb 40" chain win_stinger "synth 0.16 triangle 523" "synth 0.16 triangle 659" "synth 0.16 triangle 784" "synth 0.7 triangle 1046 fade q 0 0.7 0.6"
POST="lowpass 1100 reverb 40" chain fail_stinger "synth 0.3 sawtooth 392" "synth 0.3 sawtooth 311" "synth 0.9 sawtooth 262 fade q 0 0.9 0.8"
sfx train_horn    synth 1.1 sawtooth 311 synth 1.1 sawtooth mix 370 fade q 0.08 1.1 0.3 lowpass 1400 reverb 30
sfx train_loop    synth 1.6 brownnoise synth 1.6 sine amod 3.75 lowpass 260 vol 0.8

# Music: four bars each, looped by the player with no gap (the last beat is a note, not a rest).
# Intro and station calm, the ride driving.
notes bass sawtooth 0.5 A1 A1 E2 E2 F1 F1 G1 G1 A1 A1 E2 E2 F1 G1 A1 E1
notes lead triangle 0.5 E4 - C4 - A3 - C4 D4 E4 - G4 - F4 E4 D4 C4
sox -q "$TMP/bass.wav" "$TMP/bass_soft.wav" lowpass 500 vol 0.8
mix music_upgrade bass_soft.wav lead.wav
notes intro triangle 1.0 A3 C4 E4 D4 C4 B3 A3 -
sox -q "$TMP/intro.wav" "$TMP/intro_wide.wav" reverb 60
mix music_intro intro_wide.wav bass_soft.wav
notes ride_bass square 0.25 A1 A1 A2 A1 A1 A2 G1 G2 F1 F1 F2 F1 G1 G2 E1 E2 A1 A1 A2 A1 A1 A2 G1 G2 F1 F1 F2 F1 E1 E2 E1 E2
notes ride_lead sawtooth 0.5 A4 - C5 A4 G4 - E4 - F4 - A4 F4 E4 - - -
sox -q -n -r "$RATE" -c 1 -b 16 "$TMP/kick.wav" synth 0.25 sine 120-40 fade q 0 0.25 0.2 repeat 31
sox -q "$TMP/ride_bass.wav" "$TMP/ride_bass_soft.wav" lowpass 700 vol 0.7
sox -q "$TMP/ride_lead.wav" "$TMP/ride_lead_soft.wav" lowpass 2500 vol 0.45
mix music_defence ride_bass_soft.wav ride_lead_soft.wav kick.wav
echo "sounds written to $OUT"
