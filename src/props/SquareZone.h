#pragma once
// A rectangle on the ground that yields random points (enemy spawn positions).
#include "platform/Component.h"
#include "platform/Math.h"

class SquareZone : public Component {
public:
    // Scene data.
    Vec2 _size{1.f};          // extent along world x, extent along world z
    bool _hideGizmos = false;  // authoring flag

    Vec3 Center() const { return transform().position(); }
    // A new uniform random point on each call: x drawn before z, y = the centre's.
    Vec3 GetRandomPositionInside() const;
};
