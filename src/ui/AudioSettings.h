#pragma once
// The player's sound settings, kept in the key-value store and written at once: effect and music
// volume in percent (steps of 10) and a mute that silences both without losing the volumes.
//   "SoundVolume" 0..100 (default 80), "MusicVolume" 0..100 (default 60), "Mute" 1 = muted.
class AudioSettings {
public:
    static constexpr const char* SoundVolumeId = "SoundVolume";
    static constexpr const char* MusicVolumeId = "MusicVolume";
    static constexpr const char* MuteId = "Mute";
    static constexpr int DefaultSoundVolume = 80;
    static constexpr int DefaultMusicVolume = 60;
    static constexpr int Step = 10;

    // Stored values, clamped to 0..100 (a hand-edited store may hold anything).
    static int SoundVolume();
    static int MusicVolume();
    static bool IsMuted();

    // Each one stores its value (clamped) and applies the settings.
    static void SetSoundVolume(int percent);
    static void SetMusicVolume(int percent);
    static void SetMuted(bool muted);

    // Hands the stored settings to the audio device.
    static void Apply();
};
