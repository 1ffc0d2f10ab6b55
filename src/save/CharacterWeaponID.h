#pragma once
// Personal weapons of the player and soldiers (not part of any key).
#include "save/EnumNames.h"

enum class CharacterWeaponID : int32_t {
    Unarmed = 0,
    Bat = 1,
    Knife = 2,
    Cleaver = 3,
    Machete = 4,
    Katana = 5,
    Axe = 6,
    Pistol = 7,
    Uzi = 8,
    Shotgun = 9,
    Rifle = 10,
    MachineGun = 11,
    RocketLauncher = 12
};

template <>
struct EnumTraits<CharacterWeaponID> {
    static constexpr std::array<std::string_view, 13> Names = {
        "Unarmed", "Bat", "Knife",   "Cleaver", "Machete",    "Katana",        "Axe",
        "Pistol",  "Uzi", "Shotgun", "Rifle",   "MachineGun", "RocketLauncher"};
};
