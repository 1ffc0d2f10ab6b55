#pragma once
// The middle of a carriage, where a tank lands.
#include "platform/Component.h"
#include "platform/Math.h"

class TrainCenterPoint : public Component {
public:
    // Scene data: an authoring flag with no effect on the game.
    bool HideGizmos = false;

    Vec3 Position() const { return _transform->position(); }
    bool IsActive() const { return gameObject()->activeInHierarchy(); }
    void Awake() override { _transform = &transform(); }

private:
    Transform* _transform = nullptr;
};
