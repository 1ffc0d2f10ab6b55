#pragma once
// The decoded sound effects of one sound folder, loaded on first use and kept until cleared. A sound
// that fails to load is logged once and stays null (not tried again). Shared by the live device and
// the offline mix, so both play exactly the same files.
#include <map>
#include <string>
#include <utility>

struct Mix_Chunk;

class SoundChunks {
public:
    explicit SoundChunks(std::string dir) : _dir(std::move(dir)) {}
    ~SoundChunks() { Clear(); }
    SoundChunks(const SoundChunks&) = delete;
    SoundChunks& operator=(const SoundChunks&) = delete;

    Mix_Chunk* Get(const std::string& name);
    // Frees every chunk; call it before the mixer closes.
    void Clear();

private:
    std::string _dir;
    std::map<std::string, Mix_Chunk*> _chunks;
};
