#pragma once
// Four platforms per wagon: front right, front left, back right, back left.
#include "util/EnumNames.h"

NAMED_ENUM(PlatformID,
    Wagon_1_FR, Wagon_1_FL, Wagon_1_BR, Wagon_1_BL,
    Wagon_2_FR, Wagon_2_FL, Wagon_2_BR, Wagon_2_BL,
    Wagon_3_FR, Wagon_3_FL, Wagon_3_BR, Wagon_3_BL,
    Wagon_4_FR, Wagon_4_FL, Wagon_4_BR, Wagon_4_BL);
