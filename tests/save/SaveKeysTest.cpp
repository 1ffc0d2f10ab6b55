// Key texts (as content files write them) and save records name the same values: a text reads as a
// record exactly when that record builds the text again.
#include <gtest/gtest.h>

#include "save/IntSaveData.h"
#include "save/SaveKeys.h"

TEST(SaveKeys, KeysRoundTripThroughTheirRecords) {
    for (const char* key : {"Wagon_Bought_Wagon_2", "Platform_Bought_Wagon_3_BL", "Unit_Number_Soldier", "Unit_Health_Player",
                            "TrainWeapon_FireRate_Tesla", "TrainWrapon_Installed_Wagon_4", "TrainWrapon_Installed_Wagon_1_FR",
                            "TrainWrapon_Installed_Wagon_1"}) {
        // The record starts with the platform place, so the installed keys prove that parsing sets
        // the place itself. For "TrainWrapon_Installed_Wagon_4" a place left at Platform would
        // make SavableStringID use the platform id, and the text would not come back.
        SaveData record;
        record.TrainWeaponPlace = TrainWeaponPlace::Platform;  // left over from another key
        ASSERT_TRUE(SaveKeys::ToRecord(key, SaveMode::Instant, record)) << key;
        EXPECT_EQ(record.SavableStringID(), key);
        EXPECT_EQ(record.SaveMode, SaveMode::Instant);
    }
}

TEST(SaveKeys, RejectsKeysOfNoKnownShape) {
    SaveData record;
    // Mostly near misses: Wagon_5 is one past the last wagon, and Platform_Bought_Wagon_2 lacks
    // its corner. Ids given as numbers are refused too, although SavableStringID writes them for
    // undeclared values.
    for (const char* key : {"Wagon_Bought_Wagon_5", "Wagon_Bought_", "Platform_Bought_Wagon_2", "PlayerMoney", "Unit_Number_Zombie",
                            "TrainWrapon_Installed_Gatling", "Wagon_Bought_3", "Unit_Number_7", "Unit_Number_Soldier_",
                            "TrainWeapon_Installed_Wagon_1", ""})
        EXPECT_FALSE(SaveKeys::ToRecord(key, SaveMode::Temporary, record)) << key;
    EXPECT_TRUE(SaveKeys::IsBoughtFlagKey("Platform_Bought_Wagon_1_FR"));
    EXPECT_TRUE(SaveKeys::IsBoughtFlagKey("Wagon_Bought_Wagon_1"));
    EXPECT_FALSE(SaveKeys::IsBoughtFlagKey("Unit_Number_Soldier"));
}

TEST(SaveKeys, KeyTextsAreMadeFromTheRecordsNames) {
    EXPECT_EQ(SaveKeys::Key(SavableName::Unit_Number, UnitID::Mechanic), "Unit_Number_Mechanic");
    EXPECT_EQ(SaveKeys::Key(SavableName::TrainWrapon_Installed, "Wagon_2_BL"), "TrainWrapon_Installed_Wagon_2_BL");
    IntSaveData record;
    record.SavableName = SavableName::TrainWeapon_Damage;
    record.TrainWeaponID = TrainWeaponID::Mortar;
    // The text built from loose parts and the text built from a record must agree, since both
    // address the same stored value.
    EXPECT_EQ(SaveKeys::Key(SavableName::TrainWeapon_Damage, TrainWeaponID::Mortar), record.SavableStringID());
}
