/*
 * Projects the direction of `delta` onto two ground axes taken from the main camera and scales the
 * result by the remaining distance.
 */
#include "app/scenario/StickSteering.h"

#include <algorithm>

#include "platform/Transform.h"
#include "platform/camera/Camera.h"

namespace StickSteering {
Vec2 Towards(Vec3 delta) {
    delta.y = 0.f;
    const float distance = glm::length(delta);
    if (distance < 1e-5f) return Vec2(0.f);
    Vec3 right(1.f, 0.f, 0.f);
    if (Camera* camera = Camera::main()) right = camera->transform().right();
    right.y = 0.f;
    right = glm::length(right) > 1e-4f ? glm::normalize(right) : Vec3(1.f, 0.f, 0.f);
    // With right = (1, 0, 0) the cross product gives (0, 0, 1).
    const Vec3 forward = glm::cross(right, Vec3(0.f, 1.f, 0.f));
    const Vec3 dir = delta / distance;
    // 0.5 m away gives half deflection; the 0.25 floor keeps the player from creeping ever slower.
    const float speed = std::clamp(distance, 0.25f, 1.f);
    return Vec2(glm::dot(dir, right), glm::dot(dir, forward)) * speed;
}
}  // namespace StickSteering
