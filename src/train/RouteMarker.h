#pragma once
// A point on the route read as a world position. The position is captured when the marker is
// created; moving the marker's object later changes nothing until Position is written.
#include "platform/Component.h"
#include "platform/Math.h"

class RouteMarker : public Component {
public:
    Vec3 Position() const { return _position; }
    void SetPosition(Vec3 position) { _position = position; }
    void Awake() override;

private:
    Vec3 _position{0.f};
};
