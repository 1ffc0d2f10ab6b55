#pragma once
// The outcome of the defence drive.
#include <cstdint>

enum class GameState : int32_t { Play = 0, Win = 1, Lose = 2 };
