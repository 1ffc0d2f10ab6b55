/*
 * Reads the tutorial's two pointers, a hand on the HUD and an arrow in the world, by fixed object
 * paths, and gives nothing while the pointer is not shown.
 */
#include "app/bot/TutorialFollower.h"

#include "app/bot/ScreenReader.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr const char* HandPath = "TutorialHUD/Hand";
constexpr const char* ArrowPath = "Tutorial/Arrow";
}  // namespace

namespace TutorialFollower {
std::optional<Vec2> HandPoint() {
    if (!ScreenReader::Shown(HandPath)) return std::nullopt;
    // Without an engine, a scene, the object or its RectTransform there is no point to give.
    Scene* scene = Engine::Current() ? Engine::Current()->scene() : nullptr;
    GameObject* hand = scene ? scene->Find(HandPath) : nullptr;
    auto* rect = hand ? hand->GetComponent<RectTransform>() : nullptr;
    if (!rect) return std::nullopt;
    return rect->ScreenPivot();
}

std::optional<Vec3> ArrowPosition() {
    if (!ScreenReader::Shown(ArrowPath)) return std::nullopt;
    return ScreenReader::WorldPosition(ArrowPath);
}
}  // namespace TutorialFollower
