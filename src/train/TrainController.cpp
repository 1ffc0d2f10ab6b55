/*
 * Drives the train in two ways that share _currentSpeed: Moveto runs at full speed inside a
 * routine, while StartTrain arms Update to approach that speed gradually.
 */
#include "train/TrainController.h"

#include <algorithm>

#include "core/ServiceLocator.h"
#include "platform/Time.h"
#include "platform/Transform.h"

void TrainController::Register() { ServiceLocator::Current()->Register<ITrainController>(this); }

Vec3 TrainController::Position() const { return transform().position(); }

Vec3 TrainController::FrameOffset() const { return Vec3(0, 0, 1) * _currentSpeed * Time::deltaTime(); }

// A train already at or past the distance does not move; otherwise it can overshoot by up to one
// frame's step.
Routine TrainController::Moveto(float distance) {
    while (Position().z < distance) {
        _currentSpeed = _maxSpeed;
        transform().Translate(FrameOffset());
        co_await Wait::NextFrame();
    }
    _currentSpeed = 0;
}

void TrainController::StartTrain(float stopPosition, std::function<void()> onFinish) {
    _isActive = true;
    OnFinish = std::move(onFinish);
    _finalPosition = stopPosition;
    _targetSpeed = _maxSpeed;
}

void TrainController::StopTrain() {
    _isActive = false;
    _targetSpeed = 0;
}

void TrainController::Update() {
    if (!_isActive) return;
    // At rate 5 a 0.1 s frame closes half the gap, taking speed 0 to 1 of 2. The clamp stops a
    // long frame from overshooting.
    const float t = std::clamp(_accelerationSpeed * Time::deltaTime(), 0.f, 1.f);
    _currentSpeed += (_targetSpeed - _currentSpeed) * t;
    transform().Translate(FrameOffset());
    if (Position().z < _finalPosition || _finalPosition == 0.f || _isFinished) return;
    _isFinished = true;
    if (OnFinish) OnFinish();
}
