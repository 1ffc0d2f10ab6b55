#pragma once
// Personal weapons of the player and soldiers (not part of any key).
#include "util/EnumNames.h"

NAMED_ENUM(CharacterWeaponID,
    Unarmed, Bat, Knife, Cleaver, Machete, Katana, Axe,
    Pistol, Uzi, Shotgun, Rifle, MachineGun, RocketLauncher);
