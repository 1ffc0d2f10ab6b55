#pragma once
// The states of a soldier's behaviour.
#include "util/EnumNames.h"

NAMED_ENUM(SoldierStates, IDLE, SCAN, SHOOTING, MELEE, MOVETOPLACE, DEATH);
