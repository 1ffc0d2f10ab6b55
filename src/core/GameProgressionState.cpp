/*
 * Gives a level phase its printable name through the shared enum-name helper.
 */
#include "core/GameProgressionState.h"

std::string GameProgressionStateName(GameProgressionState state) { return EnumName(state); }
