#include "ui/DirectionIndicator.h"

#include "platform/render/SpriteRenderer.h"

void DirectionIndicator::Enable(Transform* target) {
    IsActive = true;
    CurrentTarget = target;
}

void DirectionIndicator::Disable() {
    IsActive = false;
    if (_arrowRenderer) _arrowRenderer->SetEnabled(false);
}

void DirectionIndicator::LateUpdate() {
    if (!IsActive || !CurrentTarget) return;
    const Vec3 target = CurrentTarget->position();
    if (_arrowRenderer) _arrowRenderer->SetEnabled(glm::distance(transform().position(), target) > _minDistance);
    if (_arrow) _arrow->LookAt(target);
}
