/*
 * Streams 16-bit samples into a WAV file whose length is known only at the end. Open writes a
 * header for the frames counted so far, Write appends samples behind it, and Close goes back to
 * fill in the final sizes. A failed sample write or close is remembered and comes out as Close's
 * result.
 */
#include "app/audio/WavWriter.h"

#include <cerrno>
#include <cstring>

namespace {
// Shifting the bytes out lowest first gives little-endian on any host: 300 becomes 2C 01 00 00.
void Put32(std::FILE* f, uint32_t v) {
    const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    std::fwrite(b, 1, 4, f);
}
void Put16(std::FILE* f, uint16_t v) {
    const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    std::fwrite(b, 1, 2, f);
}
}  // namespace

WavWriter::~WavWriter() { Close(); }

bool WavWriter::Open(const std::string& path, int sampleRate, int channels, uint64_t maxFrames, std::string& error) {
    _file = std::fopen(path.c_str(), "wb");
    if (!_file) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    _rate = sampleRate;
    _channels = channels;
    _maxFrames = maxFrames;
    Header();
    return true;
}

void WavWriter::Header() {
    // Two bytes per sample: 100 stereo frames make 400 bytes.
    const uint32_t data = static_cast<uint32_t>(_frames * _channels * 2);
    std::fseek(_file, 0, SEEK_SET);
    std::fwrite("RIFF", 1, 4, _file);
    // The header is 44 bytes, and this size leaves out the first 8 (the tag and the size itself).
    Put32(_file, 36 + data);
    std::fwrite("WAVEfmt ", 1, 8, _file);
    Put32(_file, 16);
    Put16(_file, 1);  // PCM
    Put16(_file, static_cast<uint16_t>(_channels));
    Put32(_file, static_cast<uint32_t>(_rate));
    Put32(_file, static_cast<uint32_t>(_rate * _channels * 2));
    Put16(_file, static_cast<uint16_t>(_channels * 2));
    Put16(_file, 16);
    std::fwrite("data", 1, 4, _file);
    Put32(_file, data);
}

void WavWriter::Write(const int16_t* samples, size_t frames) {
    if (!_file) return;
    if (_frames + frames > _maxFrames) {
        _capped = true;
        // Keeps the part that still fits: with a cap of 1000 and 900 written, 200 new frames are
        // cut to 100.
        frames = static_cast<size_t>(_maxFrames - _frames);
    }
    // Little-endian on every machine the game builds for.
    if (frames > 0 && std::fwrite(samples, sizeof(int16_t) * _channels, frames, _file) != frames) _failed = true;
    _frames += frames;
}

bool WavWriter::Close() {
    // Makes a second call harmless, as when the destructor runs after an explicit Close.
    if (!_file) return !_failed;
    Header();
    // Buffered samples may reach the disk only here, so a full disk can first show as a failed
    // close.
    if (std::fclose(_file) != 0) _failed = true;
    _file = nullptr;
    return !_failed;
}
