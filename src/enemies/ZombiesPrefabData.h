#pragma once
// One enemy template allowed in a route zone, with the cap on its living instances while that
// zone is the current one.
struct Prefab;

struct ZombiesPrefabData {
    const ::Prefab* Prefab = nullptr;
    int Count = 0;  // at least 0
};
