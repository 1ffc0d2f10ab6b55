#pragma once
// The train's wagons, front to back.
#include "save/EnumNames.h"

enum class WagonID : int32_t { Wagon_1 = 0, Wagon_2 = 1, Wagon_3 = 2, Wagon_4 = 3 };

template <>
struct EnumTraits<WagonID> {
    static constexpr std::array<std::string_view, 4> Names = {"Wagon_1", "Wagon_2", "Wagon_3", "Wagon_4"};
};
