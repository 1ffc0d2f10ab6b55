/*
 * Turns a record's fields into a text key and passes reads and writes under that key to the
 * current SaveManager. SavableName decides which id field SavableID uses, and the key is built
 * anew on each access, so changing a field redirects the record at once. Records with equal keys
 * and modes address the same value.
 */
#include "save/SaveData.h"

#include "save/SaveManager.h"

std::string SaveData::SavableStringID() const { return EnumName(SavableName) + "_" + SavableID(); }

std::string SaveData::SavableID() const {
    switch (SavableName) {
        case ::SavableName::Wagon_Bought:
            return EnumName(WagonID);
        case ::SavableName::Platform_Bought:
            return EnumName(PlatformID);
        case ::SavableName::Unit_Number:
        case ::SavableName::Unit_Health:
        case ::SavableName::Unit_Damage:
            return EnumName(UnitID);
        case ::SavableName::TrainWeapon_FireRate:
        case ::SavableName::TrainWeapon_Damage:
        case ::SavableName::TrainWeapon_Overheat:
            return EnumName(TrainWeaponID);
        case ::SavableName::TrainWrapon_Installed:
            // Any place other than Wagon takes the platform id.
            return TrainWeaponPlace == ::TrainWeaponPlace::Wagon ? EnumName(WeaponInstalledWagonID)
                                                                 : EnumName(WeaponInstalledPlatformID);
    }
    // A SavableName without a declared name has no id part of its own.
    return std::string();
}

::SaveManager& SaveData::SaveManager() { return ::SaveManager::Current(); }

// Covers the same names that SavableID maps to UnitID; the two must change together.
bool SaveData::IsUnit() const {
    return SavableName == ::SavableName::Unit_Number || SavableName == ::SavableName::Unit_Health ||
           SavableName == ::SavableName::Unit_Damage;
}

// Likewise matches the names that use TrainWeaponID, leaving out the installed weapon, which is
// keyed by its place.
bool SaveData::IsTrainWeaponUpgrade() const {
    return SavableName == ::SavableName::TrainWeapon_FireRate || SavableName == ::SavableName::TrainWeapon_Damage ||
           SavableName == ::SavableName::TrainWeapon_Overheat;
}

int SaveData::ReadStored() const { return SaveManager().GetValue(SavableStringID(), SaveMode); }

void SaveData::WriteStored(int value) const { SaveManager().SetValue(SavableStringID(), value, SaveMode); }
