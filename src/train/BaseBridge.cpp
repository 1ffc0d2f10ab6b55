/*
 * Slides the bridge between its position at Start and the configured open one.
 */
#include "train/BaseBridge.h"

void BaseBridge::Start() { _startPosition = transform().localPosition(); }

void BaseBridge::Open() { MoveTo(_finalLocalPosition, 1.f); }

void BaseBridge::Close() { MoveTo(_startPosition, 0.5f); }

void BaseBridge::MoveTo(Vec3 target, float duration) {
    if (Freeze) return;
    // Kills the running slide first, so that two tweens never write the same position.
    _tween.Kill(false);
    _tween = Tween::LocalMove(transform(), target, duration);
}

bool BaseBridge::InvokeOperation(std::string_view operation) {
    if (operation == "Open") Open();
    else if (operation == "Close") Close();
    else return false;
    return true;
}
