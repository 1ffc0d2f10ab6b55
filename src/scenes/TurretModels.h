#pragma once
// The three low-poly turret looks, built below a turret's turning head (whose +z is the aim
// direction). Each returns its barrel (the part that pitches towards the aim point, or null for
// the mortar, whose shells arc anyway) and its muzzle.
#include "platform/Scene.h"
#include "save/TrainWeaponID.h"

struct TurretModel {
    GameObject* barrel = nullptr;
    GameObject* muzzle = nullptr;
};

namespace TurretModels {
TurretModel Build(Scene& scene, GameObject* head, TrainWeaponID kind);
}  // namespace TurretModels
