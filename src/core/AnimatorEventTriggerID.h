#pragma once
// Event ids that animation states announce to code. 32-bit.
#include <cstdint>

enum class AnimatorEventTriggerID : int32_t {
    StartMeleeAttack = 0,
    EndMeleeAttack = 1,
    GetProjectile = 2,
    FinishReload = 3,
    Shoot = 4,
};
