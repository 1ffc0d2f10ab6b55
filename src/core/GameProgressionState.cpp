/*
 * Turns a phase into readable text.
 */
#include "core/GameProgressionState.h"

std::string GameProgressionStateName(GameProgressionState state) {
    switch (state) {
        case GameProgressionState::Default: return "Default";
        case GameProgressionState::Intro: return "Intro";
        case GameProgressionState::Upgrade: return "Upgrade";
        case GameProgressionState::Defence: return "Defence";
        case GameProgressionState::Win: return "Win";
        case GameProgressionState::Lose: return "Lose";
    }
    // Reached only by a value without a case: 7 gives "7". A new enumerator also ends up here
    // until it gets its own case.
    return std::to_string(static_cast<int32_t>(state));
}
