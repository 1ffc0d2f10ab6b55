#pragma once
// Scenery along a route so that motion reads at a glance: rocks, telegraph poles, fence stretches,
// wrecked cars, dead trees, darker patches of ground, bushes, pines, cacti and ruined walls in the
// level's colours and mix, scattered on both sides of the track from a seed (the same seed gives the same scenery). Looks only: no colliders. The props are grouped in
// chunks that a SceneryChunks component shows near the camera.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "scenes/SceneryTheme.h"

class GameObject;
class Scene;

struct SceneryLayout {
    uint32_t seed = 1;
    float fromZ = 0.f;
    float toZ = 400.f;
    float density = 1.f;    // 0: none; 1: the usual amount
    SceneryPalette palette;
    SceneryMix mix;
    float clearX = 3.5f;    // nothing closer to the track than this (the deck is 2.2 wide each side)
    float viewAhead = 170.f;  // chunks further ahead of the camera than this are hidden (past the fog)
    // Stretches of z where the +x side stays clear (the stations), min..max.
    std::vector<Vec2> stationsRight;
};

namespace SceneryBuilder {
// Builds "Scenery" (a root object) with its chunks; returns it.
GameObject* Build(Scene& scene, const SceneryLayout& layout);
// A seed from a name (FNV-1a), for levels that name none.
uint32_t SeedOf(const std::string& name);
}  // namespace SceneryBuilder
