/*
 * Names the steps of the zombie's behaviour, which ZombieStateMachine switches on when entering,
 * updating and leaving a state.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "save/EnumNames.h"

enum class ZombieState : int32_t {
    IDLE = 0,
    GROUND_RUN = 1,
    RUN_TO_JUMP_POINT = 2,
    JUMP = 3,
    DEATH = 4,
    SCAN = 5,
    MOVE_TO_TARGET = 6,
    ATTACK_TARGET = 7,
    PRE_FINISH_RUN = 8,
};

template <>
struct EnumTraits<ZombieState> {
    /* Position equals enum value, so index 5 is SCAN; a new state needs its name at the matching
       place. */
    static constexpr std::array<std::string_view, 9> Names{"IDLE",  "GROUND_RUN",     "RUN_TO_JUMP_POINT",
                                                           "JUMP",  "DEATH",          "SCAN",
                                                           "MOVE_TO_TARGET", "ATTACK_TARGET", "PRE_FINISH_RUN"};
};
