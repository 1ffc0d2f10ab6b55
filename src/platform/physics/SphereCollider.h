#pragma once
// A sphere collider centred on center(); the radius scales with the largest axis of the object's scale.
#include "platform/physics/Collider.h"

class SphereCollider : public Collider {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius);
    ColliderShape Shape() const override;

private:
    float _radius = 0.5f;
};
