#include "platform/audio/MixLevels.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace MixLevels {
namespace {
// Trims against the effects bus: what plays often or for long sits lower, what must be heard over
// the fight (the horn, the stingers, a blast) higher.
constexpr std::pair<std::string_view, float> Trims[] = {
    {"train_loop", 0.22f},   // the rumble: about 14 dB under the music
    {"gatling_shot", 0.6f},  // ten a second
    {"impact_hit", 0.6f},   {"zombie_groan", 0.55f}, {"zombie_death", 0.7f}, {"melee_swing", 0.7f},
    {"rifle_shot", 0.7f},   {"tesla_zap", 0.8f},     {"explosion", 1.2f},    {"tank_land", 1.2f},
    {"train_horn", 1.2f},   {"win_stinger", 1.4f},   {"fail_stinger", 1.4f},
};
}  // namespace

float Gain(std::string_view sound) {
    for (const auto& [name, trim] : Trims)
        if (name == sound) return Effects * trim;
    return Effects;
}

Limiter::Limiter(int sampleRate, int channels)
    : _channels(std::max(1, channels)), _release(1.f / (ReleaseSeconds * static_cast<float>(std::max(1, sampleRate)))) {}

void Limiter::Process(int16_t* samples, size_t count) {
    constexpr float Full = 32767.f;
    for (size_t frame = 0; frame + _channels <= count; frame += _channels) {
        float peak = 0.f;
        for (int c = 0; c < _channels; ++c) peak = std::max(peak, std::abs(samples[frame + c] / Full));
        _gain = std::min(1.f, _gain + _release);
        if (peak * _gain > Ceiling) _gain = Ceiling / peak;
        for (int c = 0; c < _channels; ++c)
            samples[frame + c] = static_cast<int16_t>(std::lround(std::clamp(samples[frame + c] * _gain, -Full, Full)));
    }
}
}  // namespace MixLevels
