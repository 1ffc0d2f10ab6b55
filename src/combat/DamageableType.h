#pragma once
// Which side a damageable belongs to.
#include <cstdint>

enum class DamageableType : int32_t { Player = 0, Enemy = 1 };
