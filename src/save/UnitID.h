#pragma once
// Who a unit record is about.
#include "util/EnumNames.h"

NAMED_ENUM(UnitID, Player, Soldier, Mechanic);
