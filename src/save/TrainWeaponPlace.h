#pragma once
// Where a train weapon is installed: on a wagon or on a platform.
#include "save/EnumNames.h"

enum class TrainWeaponPlace : int32_t { Wagon = 0, Platform = 1 };

template <>
struct EnumTraits<TrainWeaponPlace> {
    static constexpr std::array<std::string_view, 2> Names = {"Wagon", "Platform"};
};
