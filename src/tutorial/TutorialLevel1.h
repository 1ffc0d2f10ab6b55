#pragma once
// The first level's tutorial: buy a carriage, install a gun in it, start the train, take the turret.
#include "save/IntSaveData.h"
#include "save/SaveDataDependencies.h"
#include "tutorial/LevelTutorial.h"

class GCPlayerTriggerEvent;
class TrainWeapon;

class TutorialLevel1 : public LevelTutorial {
public:
    // Scene data.
    GameObject* _buyWagonZone = nullptr;
    SaveDataDependencies _wagonDependencies;
    GameObject* _buyWagonButton = nullptr;
    int _buyWagonPrice = 0;
    GameObject* _buyWeaponZone = nullptr;
    GameObject* _buyWeaponButton = nullptr;
    int _buyWeaponPrice = 0;
    IntSaveData _weaponInstalled;           // the container's installed kind; any weapon ends the step
    GameObject* _weaponContainer = nullptr;  // holds the candidate turrets; the installed one is taken
    GameObject* _startWeaponInteractButton = nullptr;
    // Found when the turret step begins: the installed turret and the trigger where it is taken.
    Handle<TrainWeapon> _weapon;  // the turret the step points at; gone counts as lost
    GCPlayerTriggerEvent* _weaponTriggerzone = nullptr;

protected:
    int LevelNumber() const override { return 1; }
    Routine Steps() override;

private:
    Routine TakeTurretStep();
    TrainWeapon* InstalledWeapon() const;
};
