#pragma once
// Who may man a train turret: a flag set (Player | Bot = both).
#include <cstdint>

enum class WeaponTrainUserType : int32_t { None = 0, Player = 1, Bot = 2 };

constexpr WeaponTrainUserType operator|(WeaponTrainUserType a, WeaponTrainUserType b) {
    return static_cast<WeaponTrainUserType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
// True when `granted` holds every flag of `wanted`.
constexpr bool HasAllFlags(WeaponTrainUserType granted, WeaponTrainUserType wanted) {
    return (static_cast<int32_t>(wanted) & ~static_cast<int32_t>(granted)) == 0;
}
