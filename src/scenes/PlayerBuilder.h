#pragma once
// Builds the player (controller, movement, capsule, health and its bar, upgrades, direction arrow),
// the main camera with its shots per phase, and the sun.
#include "scenes/LevelBuildStep.h"

class VirtualCamera;

class PlayerBuilder : public LevelBuildStep {
public:
    using LevelBuildStep::LevelBuildStep;
    void Build();

private:
    void Player();
    VirtualCamera* Shot(GameObject* parent, const char* name, GameObject* target, Vec3 offset, int priority);
    void CameraAndLight();
};
