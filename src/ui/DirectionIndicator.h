#pragma once
// Points the player at a target in the world (the tutorials use it): an arrow on the ground by the
// player, hidden within _minDistance of the target, and, while the target is out of view, an arrow
// at the screen edge on the side where the target lies.
#include "platform/Component.h"

class Image;
class RectTransform;
class SpriteRenderer;

class DirectionIndicator : public Component {
public:
    // Scene data.
    Transform* _arrow = nullptr;
    SpriteRenderer* _arrowRenderer = nullptr;
    float _minDistance = 3;
    RectTransform* _edgeArrow = nullptr;  // optional; anchored at the centre of a full-screen parent
    Image* _edgeImage = nullptr;          // its sprite is "edge_arrow_<degrees>", in steps of 45
    float _edgeMargin = 90;               // pixels kept between the edge arrow and the screen edge

    bool IsActive = false;
    Transform* CurrentTarget = nullptr;

    void Enable(Transform* target);
    void Disable();
    void LateUpdate() override;

private:
    void PlaceEdgeArrow(Vec3 target);
    void ShowEdgeArrow(bool show);
};
