#pragma once
// The hired soldiers: their saved number, hiring and placing.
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
    virtual bool CanAddSoldier() const = 0;
    // Saved number + 1, then one soldier is placed. The caller checks CanAddSoldier and charges.
    virtual void AddSoldier() = 0;
    virtual int AddSoldierPrice() const = 0;
};
