#pragma once
// Sound on the desktop host through SDL_mixer: OGG effects on a pool of mixing channels, one
// streamed music track. Files are content/sounds/NAME.ogg, loaded on first use and kept; a missing
// or broken file is logged once and stays silent.
#include <map>
#include <memory>
#include <string>

#include "platform/audio/Audio.h"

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

private:
    explicit SdlAudio(std::string soundDir) : _dir(std::move(soundDir)) {}
    Mix_Chunk* Chunk(const std::string& name);
    // Plays on a free channel (-1 when all are busy); `loops` -1 repeats for ever.
    int PlayOn(Mix_Chunk* chunk, int loops);

    std::string _dir;
    std::map<std::string, Mix_Chunk*> _chunks;   // null: failed to load, not tried again
    std::map<std::string, _Mix_Music*> _musics;  // likewise
    std::map<std::string, int> _loopChannels;
    int _soundVolume = 128;                      // SDL_mixer's 0..MIX_MAX_VOLUME
};
