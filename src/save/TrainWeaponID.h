#pragma once
// Train weapon kinds; None marks an empty weapon place.
#include "save/EnumNames.h"

enum class TrainWeaponID : int32_t { None = 0, Gatling = 1, Mortar = 2, Tesla = 3 };

template <>
struct EnumTraits<TrainWeaponID> {
    static constexpr std::array<std::string_view, 4> Names = {"None", "Gatling", "Mortar", "Tesla"};
};
