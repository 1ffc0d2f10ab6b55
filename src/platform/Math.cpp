/*
 * Converts between Euler angles and quaternions, builds look rotations and offers clamped
 * interpolation. Euler and EulerAngles depend on the same y * x * z order, so a change to one
 * needs a change to the other.
 */
#include "platform/Math.h"

#include <algorithm>
#include <cmath>

namespace Math {
Quat Euler(Vec3 d) {
    const Vec3 r = d * Deg2Rad;
    const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return qy * qx * qz;
}

Vec3 EulerAngles(Quat q) {
    // Inverse of qy * qx * qz: read the rotated basis.
    const Mat4 m = glm::mat4_cast(q);
    // glm indexes by column first, so m[2][1] is the y of the rotated forward axis, which is
    // -sin(x). The clamp keeps rounding errors from making asin return NaN.
    const float sx = std::clamp(-m[2][1], -1.f, 1.f);
    float x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = +-90 degrees, y and z turn about the same axis, so z is set to 0 and y carries
        // the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    auto wrap = [](float deg) {
        // fmod keeps the sign, so -90 becomes 270. A result just under a full turn, such as
        // 359.9996, becomes 0.
        deg = std::fmod(deg, 360.f);
        if (deg < 0) deg += 360.f;
        if (deg >= 359.9995f) deg = 0.f;
        return deg;
    };
    return Vec3(wrap(x * Rad2Deg), wrap(y * Rad2Deg), wrap(z * Rad2Deg));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) return Identity();
    const Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    // An up parallel to forward gives no right axis; world z is tried next, then +x if forward
    // lies along z too.
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) r = Vec3(1, 0, 0);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistanceDelta) {
    const Vec3 d = target - current;
    const float dist = glm::length(d);
    if (dist <= maxDistanceDelta || dist == 0.f) return target;
    return current + d / dist * maxDistanceDelta;
}
float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float InverseLerp(float a, float b, float v) { return a == b ? 0.f : Clamp01((v - a) / (b - a)); }
}  // namespace Math
