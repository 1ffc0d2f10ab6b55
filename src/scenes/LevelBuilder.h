#pragma once
// Builds a level scene from its content file: the route markers, the station with its zones,
// the train with its carriages, platforms, containers, soldier places and navigation points,
// the player, the camera and the spawner. Runs inside the engine's build phase, so every
// component sees the whole level when it awakens.
#include <string>

#include "platform/Scene.h"
#include "platform/content/ContentIssues.h"
#include "scenes/LevelData.h"

// The scene-list hook: builds `levelFile` (a content path, "levels/01.json") into `scene`.
// A file with any issue logs each one ("LEVEL: levels/03.json: /train/wagons/2/price: expected
// a non-negative integer") and builds nothing, so the level does not start.
void BuildLevel(Scene& scene, const std::string& levelFile);

namespace LevelBuilder {
// Builds validated level data; issues found while resolving references are added to `issues`.
bool Build(Scene& scene, const LevelData& level, ContentIssues& issues);
}  // namespace LevelBuilder
