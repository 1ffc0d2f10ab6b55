#pragma once
// A named spot on a carriage that boarding enemies look up: its world position and whether it is in play.
#include "platform/Component.h"
#include "platform/Math.h"

class TrainMarkerPoint : public Component {
public:
    // Scene data: an authoring flag with no effect on the game.
    bool HideGizmos = false;

    Vec3 Position() const { return _transform->position(); }
    bool IsActive() const { return gameObject()->activeInHierarchy(); }
    void Awake() override { _transform = &transform(); }

private:
    Transform* _transform = nullptr;
};
