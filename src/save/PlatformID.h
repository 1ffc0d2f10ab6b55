/*
 * Numbers the platforms of four wagons in one run, so value / 4 is the zero-based wagon and value
 * % 4 the corner: Wagon_3_BL is 11, giving wagon index 2 and corner 3.
 */
#pragma once
// Four platforms per wagon: front right, front left, back right, back left.
#include "save/EnumNames.h"

enum class PlatformID : int32_t {
    Wagon_1_FR = 0,
    Wagon_1_FL = 1,
    Wagon_1_BR = 2,
    Wagon_1_BL = 3,
    Wagon_2_FR = 4,
    Wagon_2_FL = 5,
    Wagon_2_BR = 6,
    Wagon_2_BL = 7,
    Wagon_3_FR = 8,
    Wagon_3_FL = 9,
    Wagon_3_BR = 10,
    Wagon_3_BL = 11,
    Wagon_4_FR = 12,
    Wagon_4_FL = 13,
    Wagon_4_BR = 14,
    Wagon_4_BL = 15
};

// Must stay in the order of the enumerators, since EnumName looks a name up by value.
template <>
struct EnumTraits<PlatformID> {
    static constexpr std::array<std::string_view, 16> Names = {
        "Wagon_1_FR", "Wagon_1_FL", "Wagon_1_BR", "Wagon_1_BL", "Wagon_2_FR", "Wagon_2_FL", "Wagon_2_BR", "Wagon_2_BL",
        "Wagon_3_FR", "Wagon_3_FL", "Wagon_3_BR", "Wagon_3_BL", "Wagon_4_FR", "Wagon_4_FL", "Wagon_4_BR", "Wagon_4_BL"};
};
