/*
 * Enable only stores the target, so the arrows change at the next LateUpdate, which aims the
 * ground arrow and then places the edge arrow; Disable hides both at once.
 */
#include "ui/DirectionIndicator.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/camera/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/ScreenEdge.h"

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
    // LateUpdate comes here each frame, so SetActive is called only when the state really changes.
    if (_edgeArrow && _edgeArrow->gameObject()->activeSelf() != show) _edgeArrow->gameObject()->SetActive(show);
}

void DirectionIndicator::PlaceEdgeArrow(Vec3 target) {
    Camera* camera = Camera::main();
    RectTransform* parent = _edgeArrow ? _edgeArrow->parentRect() : nullptr;
    if (!camera || !parent) return;
    const ScreenEdge edge = ScreenEdge::Of(*camera, target, Vec2(Camera::screenWidth(), Camera::screenHeight()), _edgeMargin);
    // While the target is in view, the hidden edge arrow keeps its last position and sprite.
    ShowEdgeArrow(!edge.inView);
    if (edge.inView) return;
    Vec2 local{0.f};
    if (parent->ScreenPointToLocalPoint(edge.position, local)) _edgeArrow->anchoredPosition = local;
    // The direction is shown by choosing a sprite, not by turning the rectangle: 90 degrees picks
    // "edge_arrow_90".
    if (_edgeImage) _edgeImage->sprite = "edge_arrow_" + std::to_string(edge.degrees);
}
