/*
 * Samples the aiming state after a tick and emits one event with the crosshair and up to three
 * enemy positions. Scene objects and services are looked up afresh each time, so no pointer is
 * held between calls; the only state kept is the time of the next report.
 */
#include "app/AimViewReport.h"

#include <nlohmann/json.hpp>

#include "characters/player/PlayerController.h"
#include "combat/HealthManager.h"
#include "combat/IDamageableFinder.h"
#include "core/ServiceLocator.h"
#include "platform/EventStream.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/camera/Camera.h"
#include "ui/AimingGUI.h"

void AimViewReport::AfterTick(Scene* scene) {
    if (!EventStream::Active() || !scene || Time::time() < _next) return;
    const AimingGUI* aiming = scene->FindFirst<AimingGUI>();
    const PlayerController* player = scene->FindFirst<PlayerController>();
    const Camera* camera = Camera::main();
    IDamageableFinder* finder = ServiceLocator::TryGetCurrent<IDamageableFinder>();
    if (!aiming || !aiming->IsAiming() || !player || !camera || !finder) return;
    // Set only after the checks above, so a frame without aiming does not use up an interval.
    _next = Time::time() + IntervalSeconds;
    const float height = static_cast<float>(Camera::screenHeight());
    nlohmann::json targets = nlohmann::json::array();
    for (IDamageable* d : finder->GetAllInRange(DamageableType::Enemy, player->transform().position(), 1000.f, true, false)) {
        auto* h = dynamic_cast<HealthManager*>(d);
        if (!h || !h->IsAlive()) continue;
        const Vec3 p = camera->WorldToScreenPoint(h->AimPosition());
        // A point with z at or below 0 is not in front of the camera, whatever its x and y say.
        if (p.z <= 0.f || p.x < 0.f || p.y < 0.f || p.x > Camera::screenWidth() || p.y > height) continue;
        targets.push_back({static_cast<int>(p.x), static_cast<int>(height - p.y)});
        if (static_cast<int>(targets.size()) == MaxTargets) break;
    }
    const Vec3 cross = aiming->ScreenPosition();
    EventStream::Emit("aim_view", {{"x", static_cast<int>(cross.x)}, {"y", static_cast<int>(height - cross.y)}, {"targets", targets}});
}
