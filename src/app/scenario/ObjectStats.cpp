/*
 * Maps a stat name to one number read from an object at the moment of the call.
 */
#include "app/scenario/ObjectStats.h"

#include "combat/HealthManager.h"
#include "combat/TrainWeapon.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace ObjectStats {
// Keep these names in step with the branches of Read.
bool IsStat(const std::string& name) { return name == "health" || name == "reload" || name == "height"; }

std::optional<double> Read(const std::string& stat, const GameObject& object) {
    // An object without the component falls through to the final nullopt.
    if (stat == "health")
        if (auto* health = object.GetComponent<HealthManager>()) return health->TotalHealth;
    if (stat == "reload")
        if (auto* turret = object.GetComponent<TrainWeapon>()) return turret->ReloadTime();
    if (stat == "height") return object.transform().position().y;
    return std::nullopt;
}
}  // namespace ObjectStats
