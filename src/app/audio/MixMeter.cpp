/*
 * Add folds each block into running totals and a count of clipped frames per second of stream. The
 * levels are worked out from these on request, so they can be read between blocks and are 0 before
 * the first frame.
 */
#include "app/audio/MixMeter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

void MixMeter::Add(const int16_t* samples, size_t frames) {
    for (size_t f = 0; f < frames; ++f, ++_frames) {
        bool clipped = false;
        for (int c = 0; c < _channels; ++c) {
            const int s = samples[f * _channels + c];
            clipped = clipped || s >= 32767 || s <= -32767;
            const float v = std::abs(s) / 32768.f;
            _peak = std::max(_peak, v);
            _sumSquares += static_cast<double>(v) * v;
        }
        // _frames runs on across calls, so at 44100 Hz frame 44100 opens second 1 whatever the
        // block sizes.
        const size_t second = static_cast<size_t>(_frames / static_cast<uint64_t>(_rate));
        if (_clippedPerSecond.size() <= second) _clippedPerSecond.resize(second + 1, 0);
        if (clipped) {
            ++_clipped;
            ++_clippedPerSecond[second];
        }
    }
}

float MixMeter::rms() const {
    return _frames ? static_cast<float>(std::sqrt(_sumSquares / (static_cast<double>(_frames) * _channels))) : 0.f;
}

float MixMeter::ClippedFraction() const { return _frames ? static_cast<float>(_clipped) / static_cast<float>(_frames) : 0.f; }

float MixMeter::WorstWindowClippedFraction() const {
    if (_frames == 0) return 0.f;
    const size_t window = std::min<size_t>(WindowSeconds, _clippedPerSecond.size());
    uint64_t sum = 0, worst = 0;
    // Sliding sum: with 12 seconds counted, i = 10 adds second 10 and drops second 0.
    for (size_t i = 0; i < _clippedPerSecond.size(); ++i) {
        sum += _clippedPerSecond[i];
        if (i >= window) sum -= _clippedPerSecond[i - window];
        worst = std::max(worst, sum);
    }
    // A 3.5 s stream has 4 entries but is divided by its real 3.5 s of frames.
    const uint64_t span = std::min<uint64_t>(_frames, static_cast<uint64_t>(window) * _rate);
    return static_cast<float>(worst) / static_cast<float>(span);
}

// 1e-6 is itself -120 dB, so the floor joins the curve without a step; 0.5 gives about -6.
float MixMeter::Db(float level) { return level > 1e-6f ? 20.f * std::log10(level) : -120.f; }
