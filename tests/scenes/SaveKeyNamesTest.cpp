// Save identities written in content files become save records with the same key.
#include <gtest/gtest.h>

#include "scenes/SaveKeyNames.h"

TEST(SaveKeyNames, KeysRoundTripThroughTheirRecords) {
    for (const char* key : {"Wagon_Bought_Wagon_2", "Platform_Bought_Wagon_3_BL", "Unit_Number_Soldier", "Unit_Health_Player",
                            "TrainWeapon_FireRate_Tesla", "TrainWrapon_Installed_Wagon_4", "TrainWrapon_Installed_Wagon_1_FR"}) {
        // Each key gets a fresh record, so a field left over from the previous key can't make a
        // later one pass.
        SaveData record;
        ASSERT_TRUE(SaveKeyNames::ToRecord(key, SaveMode::Instant, record)) << key;
        EXPECT_EQ(record.SavableStringID(), key);
        EXPECT_EQ(record.SaveMode, SaveMode::Instant);
    }
}

TEST(SaveKeyNames, RejectsKeysOfNoKnownShape) {
    SaveData record;
    // Most of these are near misses of an accepted shape: "Platform_Bought_Wagon_2" lacks the
    // ending that "Platform_Bought_Wagon_3_BL" has, and "Wagon_Bought_3" lacks the second
    // "Wagon_". The record is shared because only the return value is checked.
    for (const char* key : {"Wagon_Bought_Wagon_5", "Wagon_Bought_", "Platform_Bought_Wagon_2", "PlayerMoney", "Unit_Number_Zombie",
                            "TrainWrapon_Installed_Gatling", "Wagon_Bought_3", ""})
        EXPECT_FALSE(SaveKeyNames::ToRecord(key, SaveMode::Temporary, record)) << key;
    EXPECT_TRUE(SaveKeyNames::IsBoughtFlagKey("Platform_Bought_Wagon_1_FR"));
    EXPECT_FALSE(SaveKeyNames::IsBoughtFlagKey("Unit_Number_Soldier"));
}
