#pragma once
// An infinite plane: the points p with dot(normal, p) + distance == 0.
#include "platform/Math.h"
#include "platform/Ray.h"

struct Plane {
    Vec3 normal{0.f, 1.f, 0.f};  // unit length
    float distance = 0.f;

    Plane() = default;
    // The plane through `point` facing `normal` (normalised here).
    Plane(Vec3 inNormal, Vec3 point);

    // Signed distance: positive on the side the normal points to.
    float GetDistanceToPoint(Vec3 point) const { return glm::dot(normal, point) + distance; }
    bool GetSide(Vec3 point) const { return GetDistanceToPoint(point) > 0.f; }
    // True when the ray meets the plane in front of its origin; `enter` is the distance along the ray
    // (0 when parallel, negative when the plane lies behind the origin).
    bool Raycast(const Ray& ray, float& enter) const;
};
