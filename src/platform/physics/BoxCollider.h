#pragma once
// An oriented box collider: full `size` in the object's local axes, centred on center().
#include "platform/physics/Collider.h"

class BoxCollider : public Collider {
public:
    Vec3 size() const { return _size; }
    void SetSize(Vec3 size);
    ColliderShape Shape() const override;

private:
    Vec3 _size{1.f};
};
