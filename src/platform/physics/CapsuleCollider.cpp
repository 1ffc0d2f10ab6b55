/*
 * Keeps capsule dimensions in range, announces each change through ShapeChanged, and describes the
 * result as a ColliderShape.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

void CapsuleCollider::SetRadius(float radius) {
    _radius = std::max(0.f, radius);
    ShapeChanged();
}
void CapsuleCollider::SetHeight(float height) {
    _height = std::max(0.f, height);
    ShapeChanged();
}
void CapsuleCollider::SetDirection(int axis) {
    // Out-of-range axes go to the nearest valid one: 5 becomes 2 (z).
    _direction = std::clamp(axis, 0, 2);
    ShapeChanged();
}
ColliderShape CapsuleCollider::Shape() const {
    ColliderShape s;
    s.type = ColliderShape::Type::Capsule;
    s.center = center();
    s.radius = _radius;
    s.height = _height;
    s.direction = _direction;
    return s;
}
