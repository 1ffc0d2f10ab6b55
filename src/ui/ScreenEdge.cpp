/*
 * Projects a world point to the screen and, when it is not visible, finds a border position and a
 * heading for an arrow.
 */
#include "ui/ScreenEdge.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/Camera.h"

ScreenEdge ScreenEdge::Of(const Camera& camera, Vec3 world, Vec2 size, float margin) {
    ScreenEdge edge;
    const Vec3 p = camera.WorldToScreenPoint(world);
    edge.inView = p.z > 0.f && p.x >= 0.f && p.y >= 0.f && p.x <= size.x && p.y <= size.y;
    if (edge.inView) return edge;
    const Vec2 centre = size * 0.5f;
    Vec2 dir = Vec2(p.x, p.y) - centre;
    if (p.z <= 0.f) dir = -dir;
    if (glm::length(dir) < 1e-3f) dir = {0.f, -1.f};
    const Vec2 half = glm::max(centre - Vec2(margin), Vec2(1.f));
    // The smaller ratio belongs to the side met first: half (400, 300) and dir (800, 300) give
    // min(0.5, 1) = 0.5, an offset of (400, 150).
    const float stretch = std::min(half.x / std::max(std::abs(dir.x), 1e-3f), half.y / std::max(std::abs(dir.y), 1e-3f));
    edge.position = centre + dir * stretch;
    const float degrees = std::atan2(dir.y, dir.x) * 57.2957795f;
    // Wraps negative angles: -90 rounds to step -2, then -2 + 8 = 6, which is 270.
    edge.degrees = ((static_cast<int>(std::lround(degrees / 45.f)) % 8 + 8) % 8) * 45;
    return edge;
}
