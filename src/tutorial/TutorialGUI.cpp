/*
 * Keeps the hand over a target given either as a world point or as screen pixels. Enable stores
 * the target and places the hand at once, and LateUpdate places it again while it shows, so a
 * world point is projected anew as the camera moves.
 */
#include "tutorial/TutorialGUI.h"

#include "core/ServiceLocator.h"
#include "platform/GameObject.h"
#include "platform/camera/Camera.h"
#include "platform/ui/RectTransform.h"
#include "util/View.h"

void TutorialGUI::Register() { ServiceLocator::Current()->Register<ITutorialGUI>(this); }

void TutorialGUI::Enable(Vec3 globalPosition, bool toScreen) {
    // Fetched on each Enable and kept until the next one.
    _camera = Camera::main();
    _convertToScreen = toScreen;
    _globalPosition = globalPosition;
    if (_hand) _hand->Enable();
    Place();
}

void TutorialGUI::Disable() {
    if (_hand) _hand->Disable();
}

bool TutorialGUI::IsShown() const { return _hand && _hand->IsActive(); }

Vec2 TutorialGUI::ScreenPoint() const {
    if (_convertToScreen && _camera) {
        const Vec3 p = _camera->WorldToScreenPoint(_globalPosition);
        return {p.x, p.y};
    }
    return {_globalPosition.x, _globalPosition.y};
}

void TutorialGUI::LateUpdate() {
    if (IsShown()) Place();
}

// The hand is anchored at the centre of its parent, so its anchored position is the parent-local point.
void TutorialGUI::Place() {
    auto* rect = _hand ? _hand->gameObject()->GetComponent<RectTransform>() : nullptr;
    RectTransform* parent = rect ? rect->parentRect() : nullptr;
    Vec2 local{0.f};
    // When the point cannot be converted, the hand stays where it was.
    if (parent && parent->ScreenPointToLocalPoint(ScreenPoint(), local)) rect->anchoredPosition = local;
}
