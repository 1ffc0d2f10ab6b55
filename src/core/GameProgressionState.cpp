#include "core/GameProgressionState.h"

#include <string>

const char* GameProgressionStateName(GameProgressionState state) {
    switch (state) {
        case GameProgressionState::Default: return "Default";
        case GameProgressionState::Intro: return "Intro";
        case GameProgressionState::Upgrade: return "Upgrade";
        case GameProgressionState::Defence: return "Defence";
        case GameProgressionState::Win: return "Win";
        case GameProgressionState::Lose: return "Lose";
    }
    static thread_local std::string number;
    number = std::to_string(static_cast<int32_t>(state));
    return number.c_str();
}
