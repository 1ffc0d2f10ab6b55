#pragma once
// Writes 16-bit PCM to a WAV file, at most `maxFrames` frames: past the cap the rest is dropped and
// `capped()` says so, so a long run cannot fill the disk.
#include <cstdint>
#include <cstdio>
#include <string>

class WavWriter {
public:
    WavWriter() = default;
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    bool Open(const std::string& path, int sampleRate, int channels, uint64_t maxFrames, std::string& error);
    void Write(const int16_t* samples, size_t frames);
    // Completes the header; false when a write failed.
    bool Close();
    bool capped() const { return _capped; }
    uint64_t frames() const { return _frames; }

private:
    void Header();
    std::FILE* _file = nullptr;
    int _rate = 0, _channels = 0;
    uint64_t _frames = 0, _maxFrames = 0;
    bool _capped = false, _failed = false;
};
