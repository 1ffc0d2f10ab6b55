/*
 * Hands playback to SDL_mixer, which mixes on its own audio thread. The game's calls pick channels
 * and set volumes, while the summed output comes back through PostMix to Output, which counts and
 * limits it. _channelGain and _loopChannels remember what was put on each channel, so that volumes
 * can be rescaled and loops stopped later. Open sets SDL up in steps and the destructor takes it
 * down, callback first.
 */
#include "app/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "platform/Log.h"
#include "platform/audio/MixLevels.h"

namespace {
constexpr int Channels = 24;  // SdlAudio::_channelGain holds as many  // enough for a fight; a sound finding none free is dropped
constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;

// Scales 0..1 to SDL_mixer's 0..128, so 0.7 gives 90; nothing is clamped here.
int MixerVolume(float v) { return static_cast<int>(std::lround(v * MIX_MAX_VOLUME)); }

// After SDL_mixer has summed every channel and the music: counts the samples the sum drove to full
// scale, then limits the output.
void PostMix(void* user, Uint8* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(user);
    audio->Output(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / sizeof(int16_t));
}
}  // namespace

void SdlAudio::Output(int16_t* samples, size_t count) {
    size_t full = 0;
    // Counted before the limiter rewrites the samples in place. `count` covers both channels: 1024
    // stereo frames are 2048 samples.
    for (size_t i = 0; i < count; ++i) full += (samples[i] >= 32767 || samples[i] <= -32767);
    _saturated += full;
    _samples += count;
    _limiter.Process(samples, count);
}

std::unique_ptr<SdlAudio> SdlAudio::Open(const std::string& soundDir, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL_mixer starts with 8 channels; this matches the pool to the size of _channelGain.
    Mix_AllocateChannels(Channels);
    std::unique_ptr<SdlAudio> audio(new SdlAudio(soundDir));
    int rate = SampleRate, channels = 2;
    Uint16 format = 0;
    // The limiter reads 16-bit samples: on a device that mixes in another format it stays out.
    if (Mix_QuerySpec(&rate, &format, &channels) && format == AUDIO_S16SYS) {
        // Built for the rate and channel count the device really opened with, and before the
        // callback is set, since from then on the audio thread uses it.
        audio->_limiter = MixLevels::Limiter(rate, channels);
        Mix_SetPostMix(PostMix, audio.get());
    }
    return audio;
}

SdlAudio::~SdlAudio() {
    // The callback goes first, so the audio thread no longer reaches this object and the counts
    // below are final.
    Mix_SetPostMix(nullptr, nullptr);
    if (_samples > 0)
        Log::Info("AUDIO: " + std::to_string(_saturated.load()) + " of " + std::to_string(_samples.load()) +
                  " samples mixed to full scale");
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Chunks and music must be freed while the mixer is still open; the later destructor of
    // _chunks then finds an empty map.
    _chunks.Clear();
    for (auto& [name, music] : _musics)
        if (music) Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudio::PlayOn(Mix_Chunk* chunk, int loops, float gain) {
    if (!chunk) return -1;
    const int channel = Mix_PlayChannel(-1, chunk, loops);
    if (channel >= 0 && channel < Channels) {
        // Kept so that SetVolumes can rescale a sound that is already playing. A channel's volume
        // outlasts its sound, so it is set anew for each one.
        _channelGain[channel] = gain;
        Mix_Volume(channel, MixerVolume(_soundVolume * gain));
    }
    return channel;
}

void SdlAudio::PlaySound(const std::string& name) { PlayOn(_chunks.Get(name), 0, MixLevels::Gain(name)); }

void SdlAudio::StartLoop(const std::string& name) {
    if (_loopChannels.count(name)) return;
    const int channel = PlayOn(_chunks.Get(name), -1, MixLevels::Gain(name));
    // A loop that got no channel is not recorded, so the next call tries again. A recorded one
    // never ends by itself, so its channel is not reused before StopLoop.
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
        // A failed load is stored as null too, which is what keeps it from being retried.
        it = _musics.emplace(name, music).first;
    }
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
    _soundVolume = sound;
    // With sound at 0.5 and a gain of 0.8 a channel gets 51 of 128. Unused channels have gain 0
    // and go silent until PlayOn sets them.
    for (int c = 0; c < Channels; ++c) Mix_Volume(c, MixerVolume(_soundVolume * _channelGain[c]));
    Mix_VolumeMusic(MixerVolume(music * MixLevels::Music));
}
