#pragma once
// Builds the fight's parts of a level: the damageable finder's volume riding with the train, the
// weapon containers (their candidate turrets, seats, cameras and buy buttons) on the places the
// train builder left for them, and the weapons manager over all of them.
#include <array>
#include <memory>

#include "save/TrainWeaponID.h"
#include "scenes/LevelBuildStep.h"

class TrainWeapon;
class TrainWeaponConfig;
class TrainWeaponContainer;

class CombatBuilder : public LevelBuildStep {
public:
    using LevelBuildStep::LevelBuildStep;
    void Build();

private:
    using Configs = std::array<std::shared_ptr<const TrainWeaponConfig>, 4>;  // by TrainWeaponID
    void Finder();
    void LoadConfigs();
    void Manager();
    void Containers(GameObject* holder, const std::vector<WeaponContainerData>& containers);
    void Container(GameObject* go, const WeaponContainerData& c);

    Configs _configs;
};
