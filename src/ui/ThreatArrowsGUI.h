#pragma once
// Arrows at the screen's edge for the enemies closing in that are out of view, while the player is
// on foot on the drive: the nearest first, one arrow each, as many as the pool holds; a crowd in one
// direction shares one arrow. An enemy on screen gets none; nor does anything beyond `_range` of the
// player.
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

class AimingGUI;
class IDamageableFinder;
class Image;

class ThreatArrowsGUI : public Component {
public:
    // Scene data: the arrows, anchored at the centre of a full-screen parent, hidden at start; each
    // one's sprite becomes "edge_arrow_<degrees>".
    std::vector<Image*> _arrows;
    float _range = 40.f;       // world units from the player
    float _edgeMargin = 70.f;  // pixels between an arrow's centre and the screen's edge
    float _spacing = 0.08f;    // share of the screen's short side within which enemies share an arrow

    void Start() override;
    void LateUpdate() override;
    int ShownCount() const { return _shown; }

private:
    void HideFrom(size_t first);

    Handle<GameObject> _player;
    IDamageableFinder* _finder = nullptr;
    Handle<AimingGUI> _aiming;
    int _shown = 0;
    std::vector<Vec2> _placed;
};
