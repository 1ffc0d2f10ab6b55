#pragma once
// A landing spot on a carriage for a boarding zombie, paired with a take-off spot on the ground.
#include "platform/Component.h"
#include "platform/Math.h"

class TrainJumpPoint : public Component {
public:
    // Scene data.
    Transform* _startJumpPosition = nullptr;  // the take-off spot beside the train

    // The landing spot: this object's own world position.
    Vec3 EndJumpPosition() const;
    Vec3 EndJumpLocalPosition() const;
    // The take-off spot's world position (this object's position when unset).
    Vec3 StartJumpPosition() const;
    bool IsActive() const;
};
