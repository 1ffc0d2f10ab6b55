#pragma once
// Which kind of progress value a save record holds; the first part of its key.
// "TrainWrapon_Installed" is spelled as the stored keys spell it: do not correct it.
#include "util/EnumNames.h"

NAMED_ENUM(SavableName,
    Wagon_Bought, Platform_Bought,
    Unit_Number, Unit_Health, Unit_Damage,
    TrainWeapon_FireRate, TrainWeapon_Damage, TrainWeapon_Overheat,
    TrainWrapon_Installed);
