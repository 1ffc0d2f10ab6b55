/*
 * Stores the box size without signs and describes the box as a ColliderShape on request.
 */
#include "platform/physics/BoxCollider.h"

void BoxCollider::SetSize(Vec3 size) {
    _size = glm::abs(size);
    ShapeChanged();
}
ColliderShape BoxCollider::Shape() const {
    ColliderShape s;
    s.type = ColliderShape::Type::Box;
    s.center = center();
    s.size = _size;
    return s;
}
