#pragma once
// Whether a personal weapon is swung or fired.
#include <cstdint>

enum class WeaponClass : int32_t { Melee = 0, Ranged = 1 };
