/*
 * Each late update, while active with a target, turns the ground arrow and places the edge arrow
 * from the target's screen projection. Enable only stores the target, so the arrows appear at the
 * next LateUpdate; Disable hides both at once.
 */
#include "ui/DirectionIndicator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/GameObject.h"
#include "platform/camera/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void DirectionIndicator::Enable(Transform* target) {
    IsActive = true;
    CurrentTarget = target;
}

void DirectionIndicator::Disable() {
    IsActive = false;
    if (_arrowRenderer) _arrowRenderer->SetEnabled(false);
    ShowEdgeArrow(false);
}

void DirectionIndicator::LateUpdate() {
    if (!IsActive || !CurrentTarget) return;
    const Vec3 target = CurrentTarget->position();
    if (_arrowRenderer) _arrowRenderer->SetEnabled(glm::distance(transform().position(), target) > _minDistance);
    if (_arrow) _arrow->LookAt(target);
    PlaceEdgeArrow(target);
}

void DirectionIndicator::ShowEdgeArrow(bool show) {
    // Switches the object only on a real change, as this is called every frame.
    if (_edgeArrow && _edgeArrow->gameObject()->activeSelf() != show) _edgeArrow->gameObject()->SetActive(show);
}

void DirectionIndicator::PlaceEdgeArrow(Vec3 target) {
    Camera* camera = Camera::main();
    RectTransform* parent = _edgeArrow ? _edgeArrow->parentRect() : nullptr;
    if (!camera || !parent) return;
    const Vec2 size(Camera::screenWidth(), Camera::screenHeight());
    const Vec3 p = camera->WorldToScreenPoint(target);
    const bool inView = p.z > 0.f && p.x >= 0.f && p.y >= 0.f && p.x <= size.x && p.y <= size.y;
    ShowEdgeArrow(!inView);
    if (inView) return;
    // From the centre towards the target's projection (mirrored when it lies behind the camera),
    // stretched until it meets the screen rectangle shrunk by the margin.
    const Vec2 centre = size * 0.5f;
    Vec2 dir = Vec2(p.x, p.y) - centre;
    if (p.z <= 0.f) dir = -dir;
    // A target projected onto the very centre gives no direction, so the arrow points down.
    if (glm::length(dir) < 1e-3f) dir = {0.f, -1.f};
    // The floor of 1 keeps the rectangle valid on a screen narrower than two margins.
    const Vec2 half = glm::max(centre - Vec2(_edgeMargin), Vec2(1.f));
    // The nearer border wins. On 1080 x 1920 with margin 90, half is (450, 870); dir (900, 300)
    // gives min(0.5, 2.9) = 0.5, an offset of (450, 150).
    const float stretch = std::min(half.x / std::max(std::abs(dir.x), 1e-3f), half.y / std::max(std::abs(dir.y), 1e-3f));
    Vec2 local{0.f};
    if (parent->ScreenPointToLocalPoint(centre + dir * stretch, local)) _edgeArrow->anchoredPosition = local;
    if (_edgeImage) {
        const float degrees = std::atan2(dir.y, dir.x) * 57.2957795f;
        // The double modulo brings negative angles into 0..7: -90 degrees gives -2, then 6, so
        // "edge_arrow_270".
        const int step = (static_cast<int>(std::lround(degrees / 45.f)) % 8 + 8) % 8;
        _edgeImage->sprite = "edge_arrow_" + std::to_string(step * 45);
    }
}
