#pragma once
// A save record: says which progress value it addresses (SavableName plus the id field that name
// uses) and in which SaveMode it is read and written. The record holds no value of its own.
//
// Key = <SavableName>_<id>, e.g. Wagon_Bought_Wagon_2, Unit_Number_Soldier,
// TrainWrapon_Installed_Wagon_3_BL. Fields that the name does not use are ignored.
#include <string>

#include "save/PlatformID.h"
#include "save/SavableName.h"
#include "save/SaveMode.h"
#include "save/TrainWeaponID.h"
#include "save/TrainWeaponPlace.h"
#include "save/UnitID.h"
#include "save/WagonID.h"

class SaveManager;

class SaveData {
public:
    // Scene data, in declaration order.
    ::SaveMode SaveMode = ::SaveMode::Temporary;
    ::SavableName SavableName = ::SavableName::Wagon_Bought;
    ::WagonID WagonID = ::WagonID::Wagon_1;
    ::PlatformID PlatformID = ::PlatformID::Wagon_1_FR;
    ::UnitID UnitID = ::UnitID::Player;
    ::TrainWeaponID TrainWeaponID = ::TrainWeaponID::None;
    ::TrainWeaponPlace TrainWeaponPlace = ::TrainWeaponPlace::Wagon;
    ::WagonID WeaponInstalledWagonID = ::WagonID::Wagon_1;
    ::PlatformID WeaponInstalledPlatformID = ::PlatformID::Wagon_1_FR;

    virtual ~SaveData() = default;

    // The storage key: the SavableName's name, "_", then SavableID().
    std::string SavableStringID() const;
    // The id part of the key: the name of the id field that SavableName uses.
    std::string SavableID() const;
    // The store every read and write goes to.
    static ::SaveManager& SaveManager();

    bool IsWagon() const { return SavableName == ::SavableName::Wagon_Bought; }
    bool IsPlatform() const { return SavableName == ::SavableName::Platform_Bought; }
    bool IsUnit() const;
    bool IsTrainWeaponUpgrade() const;
    bool IsTrainWeaponInstalled() const { return SavableName == ::SavableName::TrainWrapon_Installed; }
    bool IsTrainWeaponInstalledWagon() const {
        return IsTrainWeaponInstalled() && TrainWeaponPlace == ::TrainWeaponPlace::Wagon;
    }
    bool IsTrainWeaponInstalledPlatform() const {
        return IsTrainWeaponInstalled() && TrainWeaponPlace == ::TrainWeaponPlace::Platform;
    }

protected:
    int ReadStored() const;
    void WriteStored(int value) const;
};
