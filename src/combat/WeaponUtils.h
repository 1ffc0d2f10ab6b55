#pragma once
// Classifies personal weapons: Pistol and later ids are ranged, the rest melee.
#include "combat/WeaponClass.h"
#include "save/CharacterWeaponID.h"

namespace WeaponUtils {
constexpr WeaponClass Class(CharacterWeaponID id) {
    const auto value = static_cast<int32_t>(id);
    return value >= static_cast<int32_t>(CharacterWeaponID::Pistol) &&
                   value <= static_cast<int32_t>(CharacterWeaponID::RocketLauncher)
               ? WeaponClass::Ranged
               : WeaponClass::Melee;
}
}  // namespace WeaponUtils
