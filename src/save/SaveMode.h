#pragma once
#include <cstdint>

// How a save record reads and writes: Temporary values stay in memory until the level commits them.
enum class SaveMode : int32_t { Temporary = 0, Instant = 1 };
