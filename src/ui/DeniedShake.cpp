/*
 * Play records the rest position and restarts a routine that offsets the face each frame; _shaking
 * tells Play and OnDisable whether _rest is in use.
 */
#include "ui/DeniedShake.h"

#include <cmath>

#include "core/Sounds.h"
#include "platform/Time.h"
#include "platform/audio/Audio.h"
#include "platform/ui/RectTransform.h"

float DeniedShake::OffsetAt(float t) {
    if (t < 0.f || t >= Seconds) return 0.f;
    // The swing fades linearly: halfway, at 0.175 s, it reaches at most 7 units.
    return std::sin(t * 60.f) * Amplitude * (1.f - t / Seconds);
}

void DeniedShake::Play() {
    Audio::Play(Sounds::UiDenied);
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    // During a shake the current position is already offset, so reading it again would shift the
    // resting place.
    if (!_shaking) _rest = rect->anchoredPosition;
    _routine.Stop();
    _routine = StartRoutine(ShakeRoutine());
}

void DeniedShake::OnDisable() {
    if (auto* rect = _shaking ? GetComponent<RectTransform>() : nullptr) rect->anchoredPosition = _rest;
    _shaking = false;
}

Routine DeniedShake::ShakeRoutine() {
    _shaking = true;
    auto* rect = GetComponent<RectTransform>();
    for (float t = 0.f; t < Seconds; t += Time::deltaTime()) {
        rect->anchoredPosition = _rest + Vec2(OffsetAt(t), 0.f);
        co_await Wait::NextFrame();
    }
    rect->anchoredPosition = _rest;
    _shaking = false;
}
