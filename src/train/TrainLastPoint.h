#pragma once
// The rear end of a carriage, which enemies chase while they run behind the train.
#include "platform/Component.h"
#include "platform/Math.h"

class TrainLastPoint : public Component {
public:
    // Scene data: an authoring flag with no effect on the game.
    bool HideGizmos = false;

    Vec3 Position() const { return _transform->position(); }
    bool IsActive() const { return gameObject()->activeInHierarchy(); }
    void Awake() override { _transform = &transform(); }

private:
    Transform* _transform = nullptr;
};
