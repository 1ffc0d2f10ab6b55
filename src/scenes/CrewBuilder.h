#pragma once
// Builds the crew: the soldiers and mechanics managers with their save records, hire prices and
// the soldier upgrade table, and the templates hired soldiers and mechanics are made from.
#include "scenes/LevelBuildStep.h"

class CrewBuilder : public LevelBuildStep {
public:
    using LevelBuildStep::LevelBuildStep;
    void Build();
};
