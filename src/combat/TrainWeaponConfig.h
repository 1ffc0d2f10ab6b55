#pragma once
// Configuration asset of one train weapon kind: health, interaction icons, the number of finished
// scenes before it can be bought, and the level table that both upgrade tracks (damage and rate of
// fire) index. Every lookup clamps the level to the table.
#include <string>
#include <vector>

#include "combat/TrainWeaponUpgradeLevel.h"

class TrainWeaponConfig {
public:
    // Asset data.
    float _health = 100;
    int32_t _activationLevel = 0;
    std::string _startInteractSprite = "turret";  // sprite names under content/sprites
    std::string _stopInteractSprite = "turret";
    std::vector<TrainWeaponUpgradeLevel> Levels;

    float Health() const { return _health; }
    int32_t ActivationLevel() const { return _activationLevel; }
    const std::string& StartInteractIcon() const { return _startInteractSprite; }
    const std::string& StopInteractIcon() const { return _stopInteractSprite; }
    // The number of upgrades a track can take: rows − 1.
    int TotalLevels() const { return static_cast<int>(Levels.size()) - 1; }
    float Damage(int level) const { return Row(level).Damage; }
    float FireDelay(int level) const { return Row(level).FireDelay; }
    // The row's price truncated toward zero.
    int Price(int level) const { return static_cast<int>(Row(level).Price); }
    // Authoring: numbers the rows by index.
    void OnUpdateConfigs();

private:
    const TrainWeaponUpgradeLevel& Row(int level) const;
};
