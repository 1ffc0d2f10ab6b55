#pragma once
// Who a unit record is about.
#include "save/EnumNames.h"

enum class UnitID : int32_t { Player = 0, Soldier = 1, Mechanic = 2 };

template <>
struct EnumTraits<UnitID> {
    static constexpr std::array<std::string_view, 3> Names = {"Player", "Soldier", "Mechanic"};
};
