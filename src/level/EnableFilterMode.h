/*
 * Names the three level comparisons an EnableFilter can choose from.
 */
#pragma once
#include "util/EnumNames.h"

NAMED_ENUM(EnableFilterMode, Before, On, After);
