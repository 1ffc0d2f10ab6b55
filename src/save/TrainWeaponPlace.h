#pragma once
// Where a train weapon is installed: on a wagon or on a platform.
#include "util/EnumNames.h"

NAMED_ENUM(TrainWeaponPlace, Wagon, Platform);
