#pragma once
// The game's sound mix rendered in game time instead of on the audio device, for headless runs that
// write what would be heard to a WAV file (sim --audio-out). SDL_mixer decodes the files; the mix is
// the live one's: the music first, then each sound on one of as many channels as the live mixer has,
// added with SDL's own mixing at the same volumes and mix levels, the sum through the same limiter.
// Also measures the sum before the limiter, the output, the music alone and the train's rumble alone.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/audio/MixMeter.h"
#include "app/audio/SoundChunks.h"
#include "app/audio/WavWriter.h"
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/audio/MixLevels.h"

struct Mix_Chunk;

class OfflineMixer : public IAudio {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 24;
    static constexpr float MusicFadeSeconds = 0.4f;
    // The file stops growing after this long (about 100 MB).
    static constexpr int MaxSeconds = 600;

    // Starts SDL's audio on its silent driver (only to decode at the mix's format) and opens the file.
    static std::unique_ptr<OfflineMixer> Open(const std::string& soundDir, const std::string& wavPath, std::string& error);
    ~OfflineMixer() override;

    void PlaySound(const std::string& name) override;
    void StartLoop(const std::string& name) override;
    void StopLoop(const std::string& name) override;
    void PlayMusic(const std::string& name) override;
    void SetVolumes(float sound, float music) override;

    // Mixes the next `seconds` of sound into the file.
    void Render(double seconds);
    // Completes the file; false when it could not be written.
    bool Finish(std::string& error);
    // One line of what was measured; `json` the same as an object.
    std::string Summary() const;
    std::string SummaryJson() const;

    const MixMeter& output() const { return _output; }

private:
    struct Voice {
        std::string name;
        Mix_Chunk* chunk = nullptr;
        size_t position = 0;  // bytes
        bool loop = false;
        float gain = 1.f;
    };
    OfflineMixer(std::string soundDir, std::string wavPath);
    void Start(const std::string& name, bool loop);
    // Copies the voice's next bytes into `buffer` (silence past its end); false once it is over.
    static bool Pull(Voice& voice, uint8_t* buffer, size_t bytes);
    void MixBlock(size_t frames);

    std::string _wavPath;
    WavWriter _wav;
    SoundChunks _chunks;
    std::vector<Voice> _voices;
    Voice _music;
    bool _musicOn = false;
    double _musicSeconds = 0.0;
    float _soundVolume = 1.f, _musicVolume = 1.f;
    double _pendingFrames = 0.0;
    MixLevels::Limiter _limiter{SampleRate, 2};
    MixMeter _beforeLimiter{SampleRate, 2}, _output{SampleRate, 2}, _musicBus{SampleRate, 2}, _rumble{SampleRate, 2};
};

// Renders the installed offline mix frame by frame, in the engine's time.
class OfflineMixClock : public EngineModule {
public:
    explicit OfflineMixClock(OfflineMixer& mixer) : _mixer(mixer) {}
    void OnFrameBegin(float dt) override { _mixer.Render(dt); }

private:
    OfflineMixer& _mixer;
};
