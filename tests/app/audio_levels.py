#!/usr/bin/env python3
"""Renders the sound of a fight to a WAV file and checks its levels.

The bot plays levels 1 to 3 on a fresh save headless; `sim --audio-out` mixes what would be heard in
game time and writes it. The file itself is then read here: few frames at full scale (over the whole
run and over its worst ten seconds), headroom under full scale, an RMS that is neither faint nor
crushed; and, from the levels the mixer measured on its buses, the train's rumble well under the music.

    audio_levels.py GAME_BINARY WORK_DIR
"""
import json
import operator
import os
import shutil
import subprocess
import sys
import wave
from array import array
from math import log10, sqrt

GAME, WORK = sys.argv[1], sys.argv[2]
shutil.rmtree(WORK, ignore_errors=True)
os.makedirs(WORK)
WAV = os.path.join(WORK, "fight.wav")

run = subprocess.run([GAME, "sim", "--fresh-save", "--autoplay", "--levels", "1-3", "--audio-out", WAV],
                     capture_output=True, text=True)
print(run.stdout.strip())
if run.returncode != 0:
    sys.exit(f"audio_levels: the run failed ({run.returncode}):\n{run.stderr[-2000:]}")
with open(WAV + ".json") as f:
    measured = json.load(f)

with wave.open(WAV) as w:
    if (w.getnchannels(), w.getsampwidth(), w.getframerate()) != (2, 2, 44100):
        sys.exit("audio_levels: expected 16-bit stereo at 44100 Hz")
    rate, frames = w.getframerate(), w.getnframes()
    data = array("h", w.readframes(frames))
if sys.byteorder == "big":
    data.byteswap()

seconds = frames / rate
clipped_per_second = []
peak, squares = 0, 0
for start in range(0, len(data), 2 * rate):
    second = data[start:start + 2 * rate]
    top, bottom = max(second), min(second)
    peak = max(peak, top, -bottom)
    squares += sum(map(operator.mul, second, second))
    clipped = 0
    if top >= 32767 or bottom <= -32767:
        clipped = sum(1 for i in range(0, len(second), 2)
                      if max(abs(second[i]), abs(second[i + 1])) >= 32767)
    clipped_per_second.append(clipped)
clipped_fraction = sum(clipped_per_second) / frames
worst = max(sum(clipped_per_second[i:i + 10]) for i in range(max(1, len(clipped_per_second) - 9)))
worst_fraction = worst / min(frames, 10 * rate)
rms_db = 20 * log10(sqrt(squares / len(data)) / 32768)
headroom = measured["music_rms_db"] - measured["rumble_rms_db"]

print(f"audio_levels: {seconds:.1f} s; peak {peak / 32768:.3f}; RMS {rms_db:.1f} dBFS; clipped frames "
      f"{100 * clipped_fraction:.3f} % (worst 10 s {100 * worst_fraction:.3f} %); the rumble {headroom:.1f} dB "
      f"under the music; before the limiter, worst 10 s {100 * measured['clipped_before_limiter_worst_10s']:.3f} %")
problems = []
if abs(seconds - measured["seconds"]) > 0.1 or seconds < 60:
    problems.append(f"the file holds {seconds:.1f} s, the run {measured['seconds']} s")
if clipped_fraction > 0.001 or worst_fraction > 0.005:
    problems.append("too many frames at full scale")
if peak / 32768 > 0.95:
    problems.append("no headroom under full scale")
if not -30 <= rms_db <= -10:
    problems.append("the mix is too faint or too loud")
if headroom < 10:
    problems.append("the rumble is not well under the music")
if measured["clipped_before_limiter_worst_10s"] > 0.01:
    problems.append("the mix levels leave the limiter too much to catch")
if problems:
    sys.exit("audio_levels: " + "; ".join(problems))
