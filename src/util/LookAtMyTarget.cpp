/*
 * Makes one step of a look-at and keeps no state between calls.
 */
#include "util/LookAtMyTarget.h"

#include "platform/Transform.h"

void LookAtMyTarget::LookAtThis(Transform& lookingTransform, Vec3 target, float rotationDeltaTime) {
    const Vec3 direction = target - lookingTransform.position();
    // Compares the squared length, so a target nearer than 1e-6 units gives no direction.
    if (glm::dot(direction, direction) < 1e-12f) return;
    const Quat look = Math::LookRotation(direction, Vec3(0, 1, 0));
    lookingTransform.SetRotation(glm::slerp(lookingTransform.rotation(), look, Math::Clamp01(rotationDeltaTime)));
}
