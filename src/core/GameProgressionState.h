#pragma once
// The phases of a level, in the order a level runs them. Stored as a 32-bit integer.
#include <string>

#include "util/EnumNames.h"

NAMED_ENUM(GameProgressionState,
    Default,  // no phase is running
    Intro,    // the train drives into the base station
    Upgrade,  // the train stands at the base; the player buys and upgrades
    Defence,  // the train drives to the finish while enemies attack
    Win,      // the train reached the finish
    Lose      // the player died
);

// "Upgrade"; the number itself for values outside the enumeration.
std::string GameProgressionStateName(GameProgressionState state);
