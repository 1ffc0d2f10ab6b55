#pragma once
// Seeded game random source: the same seed gives the same run on every machine.
#include <cstdint>

class Random {
public:
    static void InitState(uint64_t seed);
    // Uniform float in the closed range [min, max].
    static float Range(float min, float max);
    // Uniform integer in [min, maxExclusive); returns min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Uniform float in [0, 1].
    static float value();
    static uint32_t NextU32();
};
