#pragma once
// The weapon steps end when the container they point at holds any weapon kind, not only the first.
#include "save/IntSaveData.h"
#include "save/TrainWeaponID.h"

namespace WeaponGoal {
inline bool Installed(const IntSaveData& installed) {
    const int kind = installed.GetValue();
    return kind >= static_cast<int>(TrainWeaponID::Gatling) && kind <= static_cast<int>(TrainWeaponID::Tesla);
}
}  // namespace WeaponGoal
