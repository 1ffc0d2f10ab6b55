#pragma once
// Which kind of progress value a save record holds; the first part of its key.
// "TrainWrapon_Installed" is spelled as the stored keys spell it: do not correct it.
#include "save/EnumNames.h"

enum class SavableName : int32_t {
    Wagon_Bought = 0,
    Platform_Bought = 1,
    Unit_Number = 2,
    Unit_Health = 3,
    Unit_Damage = 4,
    TrainWeapon_FireRate = 5,
    TrainWeapon_Damage = 6,
    TrainWeapon_Overheat = 7,
    TrainWrapon_Installed = 8
};

template <>
struct EnumTraits<SavableName> {
    static constexpr std::array<std::string_view, 9> Names = {
        "Wagon_Bought",         "Platform_Bought",    "Unit_Number",          "Unit_Health",          "Unit_Damage",
        "TrainWeapon_FireRate", "TrainWeapon_Damage", "TrainWeapon_Overheat", "TrainWrapon_Installed"};
};
