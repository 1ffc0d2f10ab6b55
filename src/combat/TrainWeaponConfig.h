#pragma once
// Configuration asset of one train weapon kind: health, interaction icons, the number of finished
// scenes before it can be bought, how much harder it hits in the player's hands (he aims, so his gun
// is the train's strongest; a mechanic's aim is automatic), and the level table that both upgrade tracks (damage and rate of
// fire) index. Content checks refuse an empty table.
#include <string>

#include "combat/TrainWeaponUpgradeLevel.h"
#include "util/UpgradeTable.h"

class TrainWeaponConfig : public UpgradeTable<TrainWeaponUpgradeLevel> {
public:
    // Asset data.
    float _health = 100;
    int32_t _activationLevel = 0;
    float _gunnerDamage = 1;  // the damage of a shot times this while the player mans the turret
    std::string _startInteractSprite = "turret";  // sprite names under content/sprites
    std::string _stopInteractSprite = "turret";

    float Health() const { return _health; }
    int32_t ActivationLevel() const { return _activationLevel; }
    const std::string& StartInteractIcon() const { return _startInteractSprite; }
    const std::string& StopInteractIcon() const { return _stopInteractSprite; }
    float Damage(int level) const { return Row(level).Damage; }
    float GunnerDamage() const { return _gunnerDamage; }
    float FireDelay(int level) const { return Row(level).FireDelay; }
};
