/*
 * Mixes sounds and music in software, at the pace Render is called rather than a device's. The
 * play and stop calls only change the list of voices and the music slot; Render turns elapsed time
 * into blocks, and MixBlock pulls bytes from each voice, sums them, limits the sum and hands it to
 * the meters and the WAV writer. A change therefore takes effect from the next block mixed. Finish
 * comes after the last Render and closes the file.
 */
#include "app/audio/OfflineMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Log.h"

namespace {
constexpr size_t BlockFrames = 1024;  // the live device's buffer
constexpr size_t FrameBytes = 2 * sizeof(int16_t);

// Scales 0..1 to SDL's 0..128 and clamps first, so 0.4 gives 51 and 1.5 gives 128.
int MixerVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }

// Adds to what `out` already holds and saturates at the 16-bit limits, so the buffer must start
// zeroed and a sum that has hit full scale has lost its excess.
void MixInto(int16_t* out, const uint8_t* in, size_t bytes, int volume) {
    SDL_MixAudioFormat(reinterpret_cast<Uint8*>(out), in, AUDIO_S16SYS, static_cast<Uint32>(bytes), volume);
}

std::string Fixed(float v, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, static_cast<double>(v));
    return text;
}
}  // namespace

OfflineMixer::OfflineMixer(std::string soundDir, std::string wavPath) : _wavPath(std::move(wavPath)), _chunks(std::move(soundDir)) {}

std::unique_ptr<OfflineMixer> OfflineMixer::Open(const std::string& soundDir, const std::string& wavPath, std::string& error) {
    // Nothing is played on a device: the silent driver only lets SDL_mixer decode at the mix's format.
    SDL_SetHint("SDL_AUDIODRIVER", "dummy");
    // SDL lets an environment variable win over a hint of normal priority, so a driver already set
    // there is overwritten too.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, BlockFrames) != 0) {
        error = std::string("cannot start the sound decoder: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // SDL_mixer may open with another rate or channel count than requested. Chunks are decoded to
    // the opened format, and MixBlock reads their bytes as 44100 Hz 16-bit stereo, so any
    // difference is refused.
    if (!Mix_QuerySpec(&rate, &format, &channels) || rate != SampleRate || format != AUDIO_S16SYS || channels != 2) {
        error = "the sound decoder did not open at 44100 Hz, 16-bit stereo";
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // From here the mixer owns the SDL audio state: if the file cannot be opened, its destructor
    // shuts SDL down, where the failures above do it by hand.
    std::unique_ptr<OfflineMixer> mixer(new OfflineMixer(soundDir, wavPath));
    if (!mixer->_wav.Open(wavPath, SampleRate, 2, static_cast<uint64_t>(MaxSeconds) * SampleRate, error)) return nullptr;
    return mixer;
}

OfflineMixer::~OfflineMixer() {
    // Done here because the destructor of _chunks runs only after this body, when the mixer is
    // already closed.
    _chunks.Clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void OfflineMixer::Start(const std::string& name, bool loop) {
    Mix_Chunk* chunk = _chunks.Get(name);
    // A sound finding every channel busy is dropped, as on the device.
    if (!chunk || _voices.size() >= static_cast<size_t>(Channels)) return;
    // The gain is looked up once, at the start; the player's volume is applied in each block, so
    // it also changes sounds already playing.
    _voices.push_back({name, chunk, 0, loop, MixLevels::Gain(name)});
}

void OfflineMixer::PlaySound(const std::string& name) { Start(name, false); }

void OfflineMixer::StartLoop(const std::string& name) {
    // One loop per name; a one-shot of the same name does not count. A loop that was dropped for
    // want of a channel is not in the list, so a later call can still start it.
    if (std::any_of(_voices.begin(), _voices.end(), [&](const Voice& v) { return v.loop && v.name == name; })) return;
    Start(name, true);
}

void OfflineMixer::StopLoop(const std::string& name) {
    std::erase_if(_voices, [&](const Voice& v) { return v.loop && v.name == name; });
}

void OfflineMixer::PlayMusic(const std::string& name) {
    // Whatever was playing stops first, so an empty name or a file that fails to load leaves
    // silence. Naming the current track again restarts it, fade included.
    _musicOn = false;
    if (name.empty()) return;
    Mix_Chunk* chunk = _chunks.Get(name);
    if (!chunk) return;
    _music = {name, chunk, 0, true, MixLevels::Music};
    _musicOn = true;
    _musicSeconds = 0.0;
}

void OfflineMixer::SetVolumes(float sound, float music) {
    _soundVolume = sound;
    _musicVolume = music;
}

bool OfflineMixer::Pull(Voice& voice, uint8_t* buffer, size_t bytes) {
    const size_t length = voice.chunk->alen;
    size_t done = 0;
    // A loop can wrap several times in one block. With a 1000-byte chunk at position 900 and 400
    // bytes wanted, it copies 100, rewinds, copies 300 and stops at position 300. The length test
    // keeps an empty chunk from spinning here for ever.
    while (done < bytes && length > 0) {
        if (voice.position >= length) {
            if (!voice.loop) break;
            voice.position = 0;
        }
        const size_t n = std::min(bytes - done, length - voice.position);
        std::memcpy(buffer + done, voice.chunk->abuf + voice.position, n);
        voice.position += n;
        done += n;
    }
    std::memset(buffer + done, 0, bytes - done);
    // A one-shot that ends exactly at the end of the block is over now, so it does not hold its
    // channel for a silent block.
    return voice.loop || voice.position < length;
}

void OfflineMixer::MixBlock(size_t frames) {
    const size_t bytes = frames * FrameBytes;
    std::vector<int16_t> mix(frames * 2, 0), music(frames * 2, 0), rumble(frames * 2, 0);
    std::vector<uint8_t> input(bytes);
    if (_musicOn) {
        // The track fades in over its first moments, as on the device.
        const float fade = static_cast<float>(std::min(1.0, _musicSeconds / MusicFadeSeconds));
        Pull(_music, input.data(), bytes);
        const int volume = MixerVolume(_musicVolume * MixLevels::Music * fade);
        MixInto(mix.data(), input.data(), bytes, volume);
        MixInto(music.data(), input.data(), bytes, volume);
        _musicSeconds += static_cast<double>(frames) / SampleRate;
    }
    for (auto it = _voices.begin(); it != _voices.end();) {
        const bool more = Pull(*it, input.data(), bytes);
        const int volume = MixerVolume(_soundVolume * it->gain);
        MixInto(mix.data(), input.data(), bytes, volume);
        // The same bytes at the same volume go to a separate buffer, so the rumble can be measured
        // without the rest of the mix.
        if (it->name == "train_loop") MixInto(rumble.data(), input.data(), bytes, volume);
        // A finished voice leaves the list at once, which frees its channel for the next Start.
        it = more ? it + 1 : _voices.erase(it);
    }
    // The limiter works in place, so the sum has to be measured before it runs; the output meter
    // and the file get the limited samples. The meters count frames, the limiter single samples,
    // two to a frame.
    _beforeLimiter.Add(mix.data(), frames);
    _limiter.Process(mix.data(), mix.size());
    _output.Add(mix.data(), frames);
    _musicBus.Add(music.data(), frames);
    _rumble.Add(rumble.data(), frames);
    _wav.Write(mix.data(), frames);
}

void OfflineMixer::Render(double seconds) {
    // The fraction of a frame is carried over, so rounding does not make the sound drift from game
    // time. 0.0301 s is 1327.41 frames: blocks of 1024 and 303, with 0.41 kept for the next call.
    _pendingFrames += seconds * SampleRate;
    while (_pendingFrames >= 1.0) {
        const size_t frames = std::min(BlockFrames, static_cast<size_t>(_pendingFrames));
        MixBlock(frames);
        _pendingFrames -= static_cast<double>(frames);
    }
}

bool OfflineMixer::Finish(std::string& error) {
    const bool capped = _wav.capped();
    if (!_wav.Close()) {
        error = "cannot write " + _wavPath;
        return false;
    }
    // A file that reached the length limit still counts as written; it only earns a warning.
    if (capped) Log::Warning("AUDIO: " + _wavPath + " stops after " + std::to_string(MaxSeconds) + " s");
    return true;
}

std::string OfflineMixer::Summary() const {
    const float music = MixMeter::Db(_musicBus.rms()), rumble = MixMeter::Db(_rumble.rms());
    return "audio: " + Fixed(static_cast<float>(_output.frames()) / SampleRate, 1) + " s in " + _wavPath + "; peak " +
           Fixed(_output.peak(), 3) + ", RMS " + Fixed(MixMeter::Db(_output.rms()), 1) + " dBFS; clipped frames " +
           Fixed(100.f * _output.ClippedFraction(), 3) + " % (worst 10 s " +
           Fixed(100.f * _output.WorstWindowClippedFraction(), 3) + " %), before the limiter " +
           Fixed(100.f * _beforeLimiter.ClippedFraction(), 3) + " %; music RMS " + Fixed(music, 1) +
           " dBFS, the rumble " + Fixed(rumble, 1) + " dBFS";
}

std::string OfflineMixer::SummaryJson() const {
    // Clipping is a fraction here and a percentage in Summary: 0.001200 against 0.120. The meters
    // give 0 when empty and Db has a floor, so silence still yields valid numbers.
    return "{\"seconds\":" + Fixed(static_cast<float>(_output.frames()) / SampleRate, 3) +
           ",\"peak\":" + Fixed(_output.peak(), 4) + ",\"rms_db\":" + Fixed(MixMeter::Db(_output.rms()), 2) +
           ",\"clipped\":" + Fixed(_output.ClippedFraction(), 6) +
           ",\"clipped_worst_10s\":" + Fixed(_output.WorstWindowClippedFraction(), 6) +
           ",\"clipped_before_limiter\":" + Fixed(_beforeLimiter.ClippedFraction(), 6) +
           ",\"clipped_before_limiter_worst_10s\":" + Fixed(_beforeLimiter.WorstWindowClippedFraction(), 6) +
           ",\"music_rms_db\":" + Fixed(MixMeter::Db(_musicBus.rms()), 2) +
           ",\"rumble_rms_db\":" + Fixed(MixMeter::Db(_rumble.rms()), 2) + "}";
}
