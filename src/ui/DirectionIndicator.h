#pragma once
// An arrow near the player that points at a target in the world (the tutorials use it); hidden
// within _minDistance of the target.
#include "platform/Component.h"

class SpriteRenderer;

class DirectionIndicator : public Component {
public:
    // Scene data.
    Transform* _arrow = nullptr;
    SpriteRenderer* _arrowRenderer = nullptr;
    float _minDistance = 3;

    bool IsActive = false;
    Transform* CurrentTarget = nullptr;

    void Enable(Transform* target);
    void Disable();
    void LateUpdate() override;
};
