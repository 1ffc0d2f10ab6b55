#pragma once
// The second level's tutorial: buy a platform, install a gun on it, hire a mechanic in the units
// shop (the bridge opens for it), then start the train.
#include "save/IntSaveData.h"
#include "save/SaveDataDependencies.h"
#include "tutorial/LevelTutorial.h"

class IMechanicsManager;

class TutorialLevel2 : public LevelTutorial {
public:
    // Scene data.
    GameObject* _buyPlatformZone = nullptr;
    SaveDataDependencies _platformDependencies;
    GameObject* _buyPlatformButton = nullptr;
    int _buyPlatformPrice = 0;
    GameObject* _buyWeaponZone = nullptr;
    GameObject* _buyWeaponButton = nullptr;
    int _buyWeaponPrice = 0;
    IntSaveData _weaponInstalled;  // the container's installed kind; any weapon ends the step
    GameObject* _unitsShopZone = nullptr;
    Button* _buySoldierButton = nullptr;
    GameObject* _unitsShowGUIView = nullptr;  // the units shop panel, active while the screen is open
    GameObject* _buyMechanicButton = nullptr;
    GameObject* _buyUnitsOkButton = nullptr;  // leaves the units shop screen

protected:
    int LevelNumber() const override { return 2; }
    Routine Steps() override;

private:
    Routine HireMechanicStep();
    IMechanicsManager* _mechanics = nullptr;
};
