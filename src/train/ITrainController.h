#pragma once
// The train's drive along the route (+z), as the level flow, the spawner and the tutorials see it.
#include <functional>

#include "platform/Math.h"
#include "platform/Routine.h"

class ITrainController {
public:
    virtual ~ITrainController() = default;
    // True while the accelerating (defence) drive runs; false during the fixed-speed intro drive.
    virtual bool IsMove() const = 0;
    virtual Vec3 Position() const = 0;
    virtual float ZPosition() const = 0;
    // This frame's displacement at the current speed: (0, 0, 1) × speed × delta time.
    virtual Vec3 FrameOffset() const = 0;
    virtual Vec3 TrainPosition() const = 0;
    // Units per second.
    virtual float Speed() const = 0;
    // Drives at the cruising speed until the train's z reaches `distance`; await it.
    virtual Routine Moveto(float distance) = 0;
    // Starts the accelerating drive; onFinish is called once when z passes stopPosition (0 = never).
    virtual void StartTrain(float stopPosition, std::function<void()> onFinish) = 0;
    virtual void StopTrain() = 0;
};
