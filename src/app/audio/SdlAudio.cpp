/*
 * Plays effects and music by name through SDL_mixer. Open brings up the audio subsystem, the
 * device and the channel pool before an object exists, and the destructor releases them after the
 * loaded sounds. Effects are loaded once by Chunk and started by PlayOn, which gives their channel
 * the stored sound volume. A loop's channel is also remembered by name, because StopLoop has no
 * other way to find it.
 */
#include "app/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "platform/Log.h"

namespace {
constexpr int Channels = 24;  // enough for a fight; a sound finding none free is dropped
constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;

// Scales to SDL_mixer's integer range, where the maximum is 128: 0.5 gives 64 and 1.0 gives 128.
int MixerVolume(float v) { return static_cast<int>(std::lround(v * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(const std::string& soundDir, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) != 0) {
        // The message is copied before the clean-up calls, which could replace it.
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(Channels);
    return std::unique_ptr<SdlAudio>(new SdlAudio(soundDir));
}

SdlAudio::~SdlAudio() {
    // Playback stops first, since the mixer reads from the chunks and music freed below.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, chunk] : _chunks)
        if (chunk) Mix_FreeChunk(chunk);
    for (auto& [name, music] : _musics)
        if (music) Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(const std::string& name) {
    auto it = _chunks.find(name);
    if (it != _chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV((_dir + "/" + name + ".ogg").c_str());
    if (!chunk) Log::Warning("AUDIO: cannot load sound '" + name + "': " + Mix_GetError());
    // A null is stored too, so a failed file costs one load and one warning.
    _chunks[name] = chunk;
    return chunk;
}

int SdlAudio::PlayOn(Mix_Chunk* chunk, int loops) {
    if (!chunk) return -1;
    const int channel = Mix_PlayChannel(-1, chunk, loops);
    if (channel >= 0) Mix_Volume(channel, _soundVolume);
    return channel;
}

void SdlAudio::PlaySound(const std::string& name) { PlayOn(Chunk(name), 0); }

void SdlAudio::StartLoop(const std::string& name) {
    // A second start would overwrite the channel number and leave the first loop impossible to
    // stop. A loop that found no free channel is not recorded, so a later call tries again.
    if (_loopChannels.count(name)) return;
    const int channel = PlayOn(Chunk(name), -1);
    if (channel >= 0) _loopChannels[name] = channel;
}

void SdlAudio::StopLoop(const std::string& name) {
    auto it = _loopChannels.find(name);
    if (it == _loopChannels.end()) return;
    Mix_HaltChannel(it->second);
    _loopChannels.erase(it);
}

void SdlAudio::PlayMusic(const std::string& name) {
    if (name.empty()) {
        Mix_HaltMusic();
        return;
    }
    auto it = _musics.find(name);
    if (it == _musics.end()) {
        _Mix_Music* music = Mix_LoadMUS((_dir + "/" + name + ".ogg").c_str());
        if (!music) Log::Warning("AUDIO: cannot load music '" + name + "': " + Mix_GetError());
        it = _musics.emplace(name, music).first;
    }
    // Repeats for ever after a 400 ms fade-in. When the track failed to load, the music already
    // playing goes on.
    if (it->second) Mix_FadeInMusic(it->second, -1, 400);
}

void SdlAudio::SetPaused(bool paused) {
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void SdlAudio::SetVolumes(float sound, float music) {
    _soundVolume = MixerVolume(sound);
    // Channel -1 means all of them, so sounds and loops already playing change as well.
    Mix_Volume(-1, _soundVolume);
    Mix_VolumeMusic(MixerVolume(music));
}
