#pragma once
// A box that moves the player standing in it to a target point; called from scene actions.
#include "platform/Component.h"
#include "platform/Math.h"

class GCPlayerZoneOverlap : public Component {
public:
    // Scene data.
    Vec3 _size{1.f};                    // full box size in the object's local axes
    Transform* _targetPoint = nullptr;

    void Overlap();
    bool Operation(std::string_view operation, bool run) override;
};
