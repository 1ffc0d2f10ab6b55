#pragma once
// A half-line in world space: origin plus a unit direction.
#include "platform/Math.h"

struct Ray {
    Vec3 origin{0.f};
    Vec3 direction{0.f, 0.f, 1.f};  // unit length

    Ray() = default;
    // The direction is normalised; a zero direction keeps +z.
    Ray(Vec3 o, Vec3 d) : origin(o), direction(glm::dot(d, d) > 0.f ? glm::normalize(d) : Vec3(0, 0, 1)) {}
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};
