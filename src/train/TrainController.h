#pragma once
// Moves the train's root object along the route. Everything that rides the train hangs below it.
#include "core/IGameService.h"
#include "platform/Component.h"
#include "train/ITrainController.h"

class TrainController : public Component, public ITrainController, public IGameService {
public:
    // Scene data.
    float _maxSpeed = 2;           // cruising speed, units per second
    float _accelerationSpeed = 5;  // rate of the exponential speed approach, per second

    bool IsMove() const override { return _isActive; }
    Vec3 Position() const override;
    float ZPosition() const override { return Position().z; }
    Vec3 FrameOffset() const override;
    Vec3 TrainPosition() const override { return Position(); }
    float Speed() const override { return _currentSpeed; }
    Routine Moveto(float distance) override;
    void StartTrain(float stopPosition, std::function<void()> onFinish) override;
    void StopTrain() override;

    // Registers under ITrainController.
    void Register() override;
    void Update() override;

private:
    float _targetSpeed = 0;
    float _currentSpeed = 0;
    float _finalPosition = 0;
    bool _isFinished = false;
    std::function<void()> OnFinish;
    bool _isActive = false;
};
