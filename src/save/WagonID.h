#pragma once
// The train's wagons, front to back.
#include "util/EnumNames.h"

NAMED_ENUM(WagonID, Wagon_1, Wagon_2, Wagon_3, Wagon_4);
