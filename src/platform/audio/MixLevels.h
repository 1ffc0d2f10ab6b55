#pragma once
// How loud each sound plays in the mix, before the player's own volumes: every file is normalised
// near full scale, so the mix leaves headroom here. Effects sit on a bus at half level, crowd and
// rapid-fire sounds lower still, the train's rumble well under the music. A limiter on the mixed
// output catches what the gains do not (a blast over a volley over the music).
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace MixLevels {
inline constexpr float Music = 0.55f;
inline constexpr float Effects = 0.5f;
// The gain of one effect, Effects times its own trim (1 for most).
float Gain(std::string_view sound);

// A peak limiter over interleaved 16-bit frames: a sample that would pass Ceiling is turned down at
// once, and the gain comes back over ReleaseSeconds. Below the ceiling it changes nothing.
class Limiter {
public:
    static constexpr float Ceiling = 0.89f;  // about -1 dBFS
    static constexpr float ReleaseSeconds = 0.12f;
    explicit Limiter(int sampleRate = 44100, int channels = 2);
    void Process(int16_t* samples, size_t count);
    float CurrentGain() const { return _gain; }

private:
    int _channels;
    float _release;  // gain regained per frame
    float _gain = 1.f;
};
}  // namespace MixLevels
