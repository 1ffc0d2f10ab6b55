/*
 * Keeps the radius at zero or above, calls ShapeChanged() after storing it, and describes the
 * sphere as a ColliderShape.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

void SphereCollider::SetRadius(float radius) {
    _radius = std::max(0.f, radius);
    ShapeChanged();
}
ColliderShape SphereCollider::Shape() const {
    ColliderShape s;
    s.type = ColliderShape::Type::Sphere;
    s.center = center();
    s.radius = _radius;
    return s;
}
