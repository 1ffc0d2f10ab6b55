#pragma once
// A route zone of the spawner: from its start marker on, its templates and caps apply.
#include <vector>

#include "enemies/ZombiesPrefabData.h"
#include "platform/Transform.h"

struct LevelZoneZombiesData {
    Transform* Position = nullptr;  // the zone's start marker on the route
    std::vector<::ZombiesPrefabData> ZombiesPrefabData;

    float Z() const { return Position ? Position->position().z : 0.f; }
};
