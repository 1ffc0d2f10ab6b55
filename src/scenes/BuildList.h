#pragma once
// The game's scene list, as the engine loads it by build index.
#include <vector>

#include "platform/Engine.h"

namespace BuildList {
// Index 0 is the first scene; 1.. are the levels.
std::vector<SceneDefinition> Create();
}  // namespace BuildList
