#pragma once
// Storage keys as text, "<SavableName>_<id>" ("Wagon_Bought_Wagon_2", "Unit_Number_Soldier",
// "TrainWrapon_Installed_Wagon_3_BL"). A record builds its own key (SaveData::SavableStringID); every
// other key text is made or read here from the same names, so the key shapes are written once:
// a text reads as a record exactly when that record builds the same text again.
#include <string>
#include <string_view>
#include <type_traits>

#include "save/SaveData.h"

namespace SaveKeys {
// The key of the record `name` whose id is named `id`: Key(SavableName::Wagon_Bought, "Wagon_2").
std::string Key(SavableName name, std::string_view id);
template <class Id>
    requires std::is_enum_v<Id>
std::string Key(SavableName name, Id id) {
    return Key(name, EnumName(id));
}
// Fills a record's name, id and mode from its key text; false (the record's name and id then say
// nothing) for a text that no record builds. Round trip: record.SavableStringID() == key.
bool ToRecord(std::string_view key, SaveMode mode, SaveData& record);
// A bought flag: Wagon_Bought_<WagonID> or Platform_Bought_<PlatformID>.
bool IsBoughtFlagKey(std::string_view key);
}  // namespace SaveKeys
