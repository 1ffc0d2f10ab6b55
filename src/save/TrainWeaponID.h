#pragma once
// Train weapon kinds; None marks an empty weapon place.
#include "util/EnumNames.h"

NAMED_ENUM(TrainWeaponID, None, Gatling, Mortar, Tesla);
