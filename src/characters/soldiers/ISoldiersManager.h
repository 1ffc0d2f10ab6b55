#pragma once
// The hired soldiers: their saved number, hiring and placing, and their two upgrade tracks.
// The screens charge the money; these operations only step saved values and update the soldiers.
#include <vector>

class SoldierPlace;

class ISoldiersManager {
public:
    virtual ~ISoldiersManager() = default;
    // Moves living soldiers, in hire order, onto free places at the rear of `places`.
    virtual void ReplaceUnits(const std::vector<SoldierPlace*>& places) = 0;
    // The saved number of hired soldiers.
    virtual int TotalSoldiers() const = 0;
    // Spawns the saved soldiers into free places.
    virtual void Initialize() = 0;
    // Fewer hired than usable places, and a usable place is free to stand on.
    virtual bool CanAddSoldier() const = 0;
    // Saved number + 1, then one soldier is placed; nothing when CanAddSoldier is false.
    virtual void AddSoldier() = 0;
    virtual int AddSoldierPrice() const = 0;
    virtual int SoldiersHealthLevel() const = 0;
    virtual bool CanUpgradeSoldierHealthLevel() const = 0;
    virtual void UpgradeSoldierHealthLevel() = 0;
    virtual int UpgradeSoldierHealthLevelPrice() const = 0;
    virtual int SoldiersDamageLevel() const = 0;
    virtual bool CanUpgradeSoldierDamageLevel() const = 0;
    virtual void UpgradeSoldierDamageLevel() = 0;
    virtual int UpgradeSoldierDamageLevelPrice() const = 0;
};
