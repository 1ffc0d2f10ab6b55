/*
 * Gives the soldier's states fixed values and a table of their names.
 */
#pragma once
// The states of a soldier's behaviour.
#include <array>
#include <cstdint>
#include <string_view>

#include "save/EnumNames.h"

// TransitionToState rejects anything above DEATH, so DEATH must keep the highest value.
enum class SoldierStates : int32_t { IDLE = 0, SCAN = 1, SHOOTING = 2, MELEE = 3, MOVETOPLACE = 4, DEATH = 5 };

template <>
struct EnumTraits<SoldierStates> {
    // Listed in value order: index 3 is MELEE.
    static constexpr std::array<std::string_view, 6> Names{"IDLE", "SCAN", "SHOOTING", "MELEE", "MOVETOPLACE", "DEATH"};
};
