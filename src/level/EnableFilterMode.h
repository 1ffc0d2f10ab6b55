/*
 * Selects which of EnableFilter's three level fields Check compares against.
 */
#pragma once
#include <cstdint>

enum class EnableFilterMode : int32_t { Before = 0, On = 1, After = 2 };
