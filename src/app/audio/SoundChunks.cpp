/*
 * Looks sounds up by name, decoding each file on its first request.
 */
#include "app/audio/SoundChunks.h"

#include <SDL_mixer.h>

#include "platform/Log.h"

Mix_Chunk* SoundChunks::Get(const std::string& name) {
    auto it = _chunks.find(name);
    if (it != _chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV((_dir + "/" + name + ".ogg").c_str());
    if (!chunk) Log::Warning("AUDIO: cannot load sound '" + name + "': " + Mix_GetError());
    // Null is stored as well, so a broken file costs one load and one warning.
    _chunks[name] = chunk;
    return chunk;
}

void SoundChunks::Clear() {
    for (auto& [name, chunk] : _chunks)
        if (chunk) Mix_FreeChunk(chunk);
    _chunks.clear();
}
