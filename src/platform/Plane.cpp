/*
 * Builds a plane from a point and intersects it with rays by solving the plane equation for the
 * distance, num / denom. An origin exactly on the plane gives 0 and counts as a miss.
 */
#include "platform/Plane.h"

#include <cmath>

Plane::Plane(Vec3 inNormal, Vec3 point) : normal(glm::normalize(inNormal)), distance(-glm::dot(normal, point)) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float denom = glm::dot(ray.direction, normal);
    const float num = -glm::dot(ray.origin, normal) - distance;
    if (std::abs(denom) < 1e-7f) {
        enter = 0.f;
        return false;
    }
    enter = num / denom;
    return enter > 0.f;
}
