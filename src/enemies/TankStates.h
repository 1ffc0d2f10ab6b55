/*
 * The tank's states: GROUND_RUN to JUMP_BACK form its attack loop.
 */
#pragma once
#include "util/EnumNames.h"

NAMED_ENUM(TankStates,
    IDLE, GROUND_RUN, RUN_TO_TRAIN, JUMP_ATTACK, DAMAGE, JUMP_BACK, DEATH, PRE_FINISH_RUN);
