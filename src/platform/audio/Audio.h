#pragma once
// Sound as the game asks for it: one-shot effects, looping effects and one music track, each by
// name (the host finds the file content/sounds/NAME.ogg). The host installs a device
// implementation; the default plays nothing (headless runs, machines without an audio device).
// Every request is also written to the event stream, so tests see what would be heard:
//   sound  {"name": name}                 a one-shot, or a loop's start ("loop": true)
//   music  {"name": name, "" when it stops}
//
//   Audio::Play("purchase");          // one-shot
//   Audio::StartLoop("train_loop");   // until Audio::StopLoop("train_loop")
//   Audio::PlayMusic("music_defence");
#include <memory>
#include <string>

class IAudio {
public:
    virtual ~IAudio() = default;
    virtual void PlaySound(const std::string& name) = 0;
    // Repeats the sound until StopLoop; starting a loop that runs already does nothing.
    virtual void StartLoop(const std::string& name) = 0;
    virtual void StopLoop(const std::string& name) = 0;
    // Replaces the music track and loops it; an empty name stops the music.
    virtual void PlayMusic(const std::string& name) = 0;
    // Volumes of effects and music, 0 (silent) to 1 (full).
    virtual void SetVolumes(float sound, float music) = 0;
    // Holds every playing sound and the music where it is (the app is away), or lets them go on.
    virtual void SetPaused(bool) {}
};

namespace Audio {
// Starts of one sound this close together (game seconds) are heard once: a volley of thirty
// hits in one frame would otherwise be thirty times as loud.
inline constexpr float MinRepeatSeconds = 0.05f;

IAudio& Current();
// Installs the device used from now on (null restores the silent one) and hands it the current
// volumes; returns the previous device.
std::unique_ptr<IAudio> Install(std::unique_ptr<IAudio> audio);

void Play(const std::string& name);
// Also heard at most once per `minRepeatSeconds`: sounds a crowd makes (groans, deaths, hits)
// pass a longer gap, so a horde reads as a few voices instead of a wall of noise.
void Play(const std::string& name, float minRepeatSeconds);
void StartLoop(const std::string& name);
void StopLoop(const std::string& name);
void PlayMusic(const std::string& name);
// The music playing now ("" when none).
const std::string& CurrentMusic();
// Clamped to [0, 1]; kept for devices installed later.
void SetVolumes(float sound, float music);
float SoundVolume();
float MusicVolume();
// Forgets the repeat times, loops and music (a new run; tests).
void Reset();
}  // namespace Audio
