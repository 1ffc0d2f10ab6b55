/*
 * Slides the bridge between its position at Start and the open position; both directions share one
 * tween.
 */
#include "train/BaseBridge.h"

void BaseBridge::Start() { _startPosition = transform().localPosition(); }

void BaseBridge::Open() { MoveTo(_finalLocalPosition, 1.f); }

void BaseBridge::Close() { MoveTo(_startPosition, 0.5f); }

void BaseBridge::MoveTo(Vec3 target, float duration) {
    if (Freeze) return;
    // Drops a slide still running, so two tweens never move the transform together.
    _tween.Kill(false);
    _tween = Tween::LocalMove(transform(), target, duration);
}

bool BaseBridge::Operation(std::string_view operation, bool run) {
    return Named(operation, run, {{"Open", [this] { Open(); }}, {"Close", [this] { Close(); }}});
}
