/*
 * Hands out a fixed pool of arrow images to off-screen enemies, afresh each frame. LateUpdate()
 * walks the enemies the finder returns, asks ScreenEdge for a position and heading, and fills the
 * pool from the front; HideFrom() then switches off the rest and stores the count. No link between
 * enemy and arrow is kept, so an arrow may stand for another enemy in the next frame.
 */
#include "ui/ThreatArrowsGUI.h"

#include <algorithm>
#include <string>

#include "combat/IDamageableFinder.h"
#include "core/GameStatesManager.h"
#include "core/ServiceLocator.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/camera/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/AimingGUI.h"
#include "ui/ScreenEdge.h"

void ThreatArrowsGUI::Start() {
    _player = scene()->Find("Player");
    _finder = ServiceLocator::TryGetCurrent<IDamageableFinder>();
    _aiming = scene()->FindFirst<AimingGUI>(true);
    HideFrom(0);
}

void ThreatArrowsGUI::HideFrom(size_t first) {
    // An arrow that is already off is left alone, so idle frames make no SetActive() calls.
    for (size_t i = first; i < _arrows.size(); ++i)
        if (_arrows[i] && _arrows[i]->gameObject()->activeSelf()) _arrows[i]->gameObject()->SetActive(false);
    _shown = static_cast<int>(std::min(first, _arrows.size()));
}

void ThreatArrowsGUI::LateUpdate() {
    const GameStatesManager* states = GameStatesManager::Current();
    const bool driving = states && states->CurrentProgressionState() == GameProgressionState::Defence;
    const AimingGUI* aiming = _aiming.Get();
    GameObject* player = _player.Get();
    Camera* camera = Camera::main();
    // The turret's view is the gunner's: the arrows are for the player on foot.
    if (!driving || (aiming && aiming->IsAiming()) || !player || !_finder || !camera) {
        HideFrom(0);
        return;
    }
    const Vec2 size(Camera::screenWidth(), Camera::screenHeight());
    // A 1920 x 1080 screen with the default share gives 0.08 * 1080 = 86.4 pixels.
    const float spacing = _spacing * std::min(size.x, size.y);
    _placed.clear();
    size_t next = 0;
    for (IDamageable* enemy : _finder->GetAllInRange(DamageableType::Enemy, player->transform().position(), _range, true, false)) {
        if (next >= _arrows.size()) break;
        const ScreenEdge edge = ScreenEdge::Of(*camera, enemy->AimPosition(), size, _edgeMargin);
        if (edge.inView) continue;
        // Compares places on the screen's edge, not in the world: two enemies far apart share an
        // arrow if they lie in the same direction.
        const bool crowded = std::any_of(_placed.begin(), _placed.end(), [&](Vec2 p) { return glm::distance(p, edge.position) < spacing; });
        if (crowded) continue;
        Image* arrow = _arrows[next];
        if (!arrow) continue;
        auto* rect = arrow->gameObject()->GetComponent<RectTransform>();
        RectTransform* parent = rect ? rect->parentRect() : nullptr;
        Vec2 local{0.f};
        // The anchored position is in the parent's local units, not screen pixels. On failure next
        // does not advance, so the same arrow is tried for the following enemy.
        if (!parent || !parent->ScreenPointToLocalPoint(edge.position, local)) continue;
        rect->anchoredPosition = local;
        arrow->sprite = "edge_arrow_" + std::to_string(edge.degrees);
        if (!arrow->gameObject()->activeSelf()) arrow->gameObject()->SetActive(true);
        // Recorded only once the arrow is placed, so a skipped enemy does not crowd out another.
        _placed.push_back(edge.position);
        ++next;
    }
    HideFrom(next);
}
