/*
 * Keeps volumes and mute in PlayerPrefs; each setter stores its value and then calls Apply, which
 * passes the result to Audio.
 */
#include "ui/AudioSettings.h"

#include <algorithm>

#include "platform/KeyValueStore.h"
#include "platform/audio/Audio.h"

namespace {
// Clamped on reading as well, so a stored 150 counts as 100.
int Percent(const char* key, int fallback) { return std::clamp(PlayerPrefs::GetInt(key, fallback), 0, 100); }
}  // namespace

int AudioSettings::SoundVolume() { return Percent(SoundVolumeId, DefaultSoundVolume); }
int AudioSettings::MusicVolume() { return Percent(MusicVolumeId, DefaultMusicVolume); }
bool AudioSettings::IsMuted() { return PlayerPrefs::GetInt(MuteId, 0) == 1; }

void AudioSettings::SetSoundVolume(int percent) {
    PlayerPrefs::SetInt(SoundVolumeId, std::clamp(percent, 0, 100));
    Apply();
}

void AudioSettings::SetMusicVolume(int percent) {
    PlayerPrefs::SetInt(MusicVolumeId, std::clamp(percent, 0, 100));
    Apply();
}

void AudioSettings::SetMuted(bool muted) {
    PlayerPrefs::SetInt(MuteId, muted ? 1 : 0);
    Apply();
}

void AudioSettings::Apply() {
    // Mute changes only the output; the stored volumes remain and return on unmuting.
    if (IsMuted()) {
        Audio::SetVolumes(0.f, 0.f);
        return;
    }
    // Dividing by a float keeps the fraction: 70 becomes 0.7.
    Audio::SetVolumes(SoundVolume() / 100.f, MusicVolume() / 100.f);
}
