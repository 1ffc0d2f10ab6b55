#pragma once
// Builds one train turret of a kind below its weapon place, hidden until installed: the model with
// its muzzle and shooting module, health on the player's side (boarders go for it first), the seat
// zone, the turret camera, the mechanic's seat and the bot marker.
#include <memory>

#include "save/SavableName.h"
#include "save/SaveMode.h"
#include "save/TrainWeaponID.h"

class GameObject;
class Scene;
class TrainWeapon;
class TrainWeaponConfig;

namespace TurretBuilder {
TrainWeapon* Build(Scene& scene, GameObject* container, TrainWeaponID kind, std::shared_ptr<const TrainWeaponConfig> config);

// A temporary save record of one weapon kind's upgrade track.
template <class Record>
Record KindRecord(SavableName name, TrainWeaponID kind) {
    Record r;
    r.SavableName = name;
    r.TrainWeaponID = kind;
    r.SaveMode = SaveMode::Temporary;
    return r;
}
}  // namespace TurretBuilder
