// The mix leaves headroom: the rumble sits well under the music, and the limiter keeps a sum that
// would clip under its ceiling while leaving a quiet signal as it is.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/MixLevels.h"

TEST(MixLevels, TheRumbleSitsWellUnderTheMusicAndEffectsLeaveHeadroom) {
    // Gains are amplitude ratios, so 20 * log10 turns their quotient into decibels; -12 dB is
    // about a quarter of the music's amplitude.
    const float rumbleDb = 20.f * std::log10(MixLevels::Gain("train_loop") / MixLevels::Music);
    EXPECT_LT(rumbleDb, -12.f);
    EXPECT_LE(MixLevels::Gain("purchase"), 0.5f) << "an ordinary effect plays at half level";
    EXPECT_LT(MixLevels::Gain("gatling_shot"), MixLevels::Gain("explosion")) << "a volley under a blast";
}

TEST(MixLimiter, HoldsALoudSumUnderTheCeilingAndLeavesAQuietOneAlone) {
    struct Case {
        const char* what;
        float amplitude;
        bool limited;
    };
    // The quiet sine peaks near 16383 and must come back bit for bit; the loud one reaches about
    // 32767, above the ceiling.
    for (const Case& c : {Case{"quiet", 0.5f, false}, Case{"at full scale", 1.f, true}}) {
        SCOPED_TRACE(c.what);
        MixLevels::Limiter limiter(44100, 2);
        std::vector<int16_t> frames;
        for (int i = 0; i < 44100; ++i) {
            const auto s = static_cast<int16_t>(std::lround(32767.f * c.amplitude * std::sin(i * 0.05f)));
            frames.push_back(s);
            frames.push_back(s);
        }
        const std::vector<int16_t> before = frames;
        // The size passed counts samples of both channels: 44100 frames * 2 = 88200.
        limiter.Process(frames.data(), frames.size());
        int peak = 0;
        for (int16_t s : frames) peak = std::max(peak, std::abs(static_cast<int>(s)));
        if (c.limited) {
            // The extra 1 leaves room for rounding to whole samples. The lower bound, 95% of the
            // ceiling, catches a limiter that turns the signal down too far.
            EXPECT_LE(peak, static_cast<int>(32767 * MixLevels::Limiter::Ceiling) + 1);
            EXPECT_GT(peak, static_cast<int>(32767 * MixLevels::Limiter::Ceiling * 0.95f)) << "turned down, not muted";
        } else {
            EXPECT_EQ(frames, before);
        }
    }
}
