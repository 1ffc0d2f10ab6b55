#pragma once
// A capsule collider: `height` is the full length including both caps, along local axis `direction`
// (0 = x, 1 = y, 2 = z); a height below 2 * radius makes it a sphere.
#include "platform/physics/Collider.h"

class CapsuleCollider : public Collider {
public:
    float radius() const { return _radius; }
    float height() const { return _height; }
    int direction() const { return _direction; }
    void SetRadius(float radius);
    void SetHeight(float height);
    void SetDirection(int axis);
    ColliderShape Shape() const override;

private:
    float _radius = 0.5f;
    float _height = 2.f;
    int _direction = 1;
};
