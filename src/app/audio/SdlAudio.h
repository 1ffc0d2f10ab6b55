#pragma once
// Sound on the desktop host through SDL_mixer: OGG effects on a pool of mixing channels, one
// streamed music track, each at its mix level (MixLevels), the sum through a limiter. Files are content/sounds/NAME.ogg, loaded on first use and kept; a missing
// or broken file is logged once and stays silent.
#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "app/audio/SoundChunks.h"
#include "platform/audio/Audio.h"
#include "platform/audio/MixLevels.h"

struct Mix_Chunk;
struct _Mix_Music;

class SdlAudio : public IAudio {
public:
    // Opens the default audio device; null (with the reason in `error`) when there is none.
    static std::unique_ptr<SdlAudio> Open(const std::string& soundDir, std::string& error);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void PlaySound(const std::string& name) override;
    void StartLoop(const std::string& name) override;
    void StopLoop(const std::string& name) override;
    void PlayMusic(const std::string& name) override;
    void SetVolumes(float sound, float music) override;
    void SetPaused(bool paused) override;
    // The mixed output, on the audio thread: counted (samples the sum drove to full scale) and limited.
    void Output(int16_t* samples, size_t count);

private:
    explicit SdlAudio(std::string soundDir) : _dir(soundDir), _chunks(std::move(soundDir)) {}
    // Plays on a free channel (-1 when all are busy) at `gain` of the sound volume; `loops` -1
    // repeats for ever.
    int PlayOn(Mix_Chunk* chunk, int loops, float gain);

    std::string _dir;
    SoundChunks _chunks;
    std::map<std::string, _Mix_Music*> _musics;  // null: failed to load, not tried again
    std::map<std::string, int> _loopChannels;
    float _soundVolume = 1.f;                    // the player's, 0..1
    std::array<float, 24> _channelGain{};        // the mix gain of what each channel plays
    MixLevels::Limiter _limiter;
    std::atomic<uint64_t> _saturated{0}, _samples{0};
};
