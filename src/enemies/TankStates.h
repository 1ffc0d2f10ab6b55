/*
 * Tank enemy states with fixed numeric values, paired with a table of their names; this is plain
 * data without logic.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "save/EnumNames.h"

enum class TankStates : int32_t {
    IDLE = 0,
    GROUND_RUN = 1,
    RUN_TO_TRAIN = 2,
    JUMP_ATTACK = 3,
    DAMAGE = 4,
    JUMP_BACK = 5,
    DEATH = 6,
    PRE_FINISH_RUN = 7,
};

template <>
struct EnumTraits<TankStates> {
    /* Listed in value order, so index 4 holds DAMAGE; change both lists together. */
    static constexpr std::array<std::string_view, 8> Names{"IDLE", "GROUND_RUN", "RUN_TO_TRAIN", "JUMP_ATTACK",
                                                           "DAMAGE", "JUMP_BACK", "DEATH", "PRE_FINISH_RUN"};
};
