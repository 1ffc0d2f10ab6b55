#pragma once
// The phases of a level, in the order a level runs them. Stored as a 32-bit integer.
#include <cstdint>
#include <string>

enum class GameProgressionState : int32_t {
    Default = 0,  // no phase is running
    Intro = 1,    // the train drives into the base station
    Upgrade = 2,  // the train stands at the base; the player buys and upgrades
    Defence = 3,  // the train drives to the finish while enemies attack
    Win = 4,      // the train reached the finish
    Lose = 5,     // the player died
};

// "Upgrade"; the number itself for values outside the enumeration.
std::string GameProgressionStateName(GameProgressionState state);
