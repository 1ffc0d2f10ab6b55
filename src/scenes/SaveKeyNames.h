#pragma once
// The id names that content files use for save identities, and the key shapes built from them
// ("Wagon_Bought_Wagon_2", "Platform_Bought_Wagon_1_FR", "TrainWrapon_Installed_Wagon_3_BL").
#include <string>
#include <string_view>
#include <vector>

#include "save/SaveData.h"

namespace SaveKeyNames {
const std::vector<std::string>& WagonIds();     // Wagon_1 .. Wagon_4
const std::vector<std::string>& PlatformIds();  // Wagon_1_FR .. Wagon_4_BL
const std::vector<std::string>& TrainWeaponIds();      // None, Gatling, Mortar, Tesla
const std::vector<std::string>& CharacterWeaponIds();  // Unarmed .. RocketLauncher
bool IsWagonId(std::string_view id);
bool IsPlatformId(std::string_view id);
// A bought flag: Wagon_Bought_<WagonID> or Platform_Bought_<PlatformID>.
bool IsBoughtFlagKey(std::string_view key);
// Fills a save record's name, ids and mode from its key text; false for a key of no known shape.
// Round trip: record.SavableStringID() == key.
bool ToRecord(std::string_view key, SaveMode mode, SaveData& record);
int IndexOf(const std::vector<std::string>& names, std::string_view name);  // -1 when absent
}  // namespace SaveKeyNames
