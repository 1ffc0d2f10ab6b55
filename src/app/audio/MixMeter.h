#pragma once
// Levels of a stream of interleaved 16-bit frames: peak, RMS, the frames with a sample at full scale
// (clipped), over the whole stream and over its worst ten seconds.
#include <cstddef>
#include <cstdint>
#include <vector>

class MixMeter {
public:
    static constexpr int WindowSeconds = 10;
    MixMeter(int sampleRate, int channels) : _rate(sampleRate), _channels(channels) {}

    void Add(const int16_t* samples, size_t frames);

    uint64_t frames() const { return _frames; }
    float peak() const { return _peak; }  // 0..1 of full scale
    float rms() const;
    float ClippedFraction() const;
    // The largest clipped fraction over any ten seconds (the whole stream when shorter).
    float WorstWindowClippedFraction() const;
    // RMS in dB of full scale (-inf for silence gives -120).
    static float Db(float level);

private:
    int _rate, _channels;
    uint64_t _frames = 0, _clipped = 0;
    double _sumSquares = 0.0;
    float _peak = 0.f;
    std::vector<uint32_t> _clippedPerSecond;
};
