/*
 * Waits out a delay once the defence phase begins, then turns both gate leaves together; a leaf
 * left unset is skipped.
 */
#include "train/BaseGates.h"

#include "core/GameStatesManager.h"
#include "platform/tween/Tween.h"

void BaseGates::Start() { GameStatesManager::Current()->Sub(this); }

void BaseGates::OnStartState(GameProgressionState state) {
    if (state == GameProgressionState::Defence) StartRoutine(OpenGates());
}

Routine BaseGates::OpenGates() {
    co_await Wait::Seconds(_delay);
    if (_left) Tween::LocalRotate(*_left, _targetLeftRotation, _time);
    if (_right) Tween::LocalRotate(*_right, _targetRightRotation, _time);
}
