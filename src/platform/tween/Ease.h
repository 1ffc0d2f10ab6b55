/*
 * Shapes tween progress with simple polynomials that each start at 0 and end at 1; the input is
 * not clamped.
 */
#pragma once
// Easing curves: map normalised time [0, 1] to progress [0, 1].
enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

inline float EaseValue(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.f - t);
        // The halves meet at 0.5; t = 0.75 gives 1 - 2 * 0.0625 = 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
    }
    return t;
}
