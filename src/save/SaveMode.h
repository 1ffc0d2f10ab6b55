#pragma once
// How a save record reads and writes: Temporary values stay in memory until the level commits them.
#include "util/EnumNames.h"

NAMED_ENUM(SaveMode, Temporary, Instant);
