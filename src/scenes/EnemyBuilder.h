#pragma once
// Builds the level's spawner ("Enemies": EnemyManager and the shared ParticleEmitter) from the level's
// spawner block: the rectangle riding behind the train, the route zones with their templates and caps.
#include "scenes/LevelBuildStep.h"

class EnemyBuilder : public LevelBuildStep {
public:
    using LevelBuildStep::LevelBuildStep;
    void Build();
};
