/*
 * Drives one global generator: InitState expands a 64-bit seed into four state words, NextU32
 * advances them, and value and Range scale its output. A static initialiser applies a fixed seed,
 * so runs repeat unless the game reseeds. Adding or removing a draw shifts all later results.
 */
#include "platform/Random.h"

namespace {
// xoshiro128** seeded through splitmix64: small, fast and identical across compilers.
struct State {
    uint32_t s[4];
};
State g_state;

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

struct Init {
    Init() { Random::InitState(12345); }
} g_init;
}  // namespace

void Random::InitState(uint64_t seed) {
    uint64_t x = seed;
    const uint64_t a = SplitMix(x), b = SplitMix(x);
    g_state.s[0] = static_cast<uint32_t>(a);
    g_state.s[1] = static_cast<uint32_t>(a >> 32);
    g_state.s[2] = static_cast<uint32_t>(b);
    g_state.s[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t Random::NextU32() {
    uint32_t* s = g_state.s;
    const uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

// Keeps the top 24 bits, which a float holds exactly. Dividing by 2^24 - 1 makes 1.0 reachable.
float Random::value() { return static_cast<float>(NextU32() >> 8) / 16777215.0f; }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int maxExclusive) {
    // An empty range consumes no draw, so the sequence does not advance.
    if (maxExclusive <= min) return min;
    // Widened first so the subtraction cannot overflow int. With min 0 and span 6, a draw of
    // 0x80000000 gives 3.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Multiply-shift maps 32 random bits onto the span without modulo bias worth noticing.
    return min + static_cast<int>((static_cast<uint64_t>(NextU32()) * span) >> 32);
}
