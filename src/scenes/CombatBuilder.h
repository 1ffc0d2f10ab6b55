#pragma once
// Builds what the fight needs beyond the train's bodies: the damageable finder's volume riding
// with the train, and the weapons manager over every weapon container.
#include "scenes/LevelBuildStep.h"

class CombatBuilder : public LevelBuildStep {
public:
    using LevelBuildStep::LevelBuildStep;
    void Build();
};
