#pragma once
// Gives the player the melee weapons of the damage track (held in the right hand, each with the
// swing's reach as a trigger volume) and the weapon handling that swings them.
#include "scenes/LevelBuildStep.h"

class PlayerWeaponsBuilder : public LevelBuildStep {
public:
    using LevelBuildStep::LevelBuildStep;
    void Build();
};
