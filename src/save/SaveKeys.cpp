/*
 * Builds storage keys and reads them back into save records. ToRecord tries each record name with
 * each id field and accepts a pair only if the record then rebuilds the identical key, so SaveData
 * alone decides the key shapes. IsBoughtFlagKey classifies a key through that same parse.
 */
#include "save/SaveKeys.h"

namespace {
template <class E>
bool Named(std::string_view text, E& out) {
    const int i = EnumIndexOf<E>(text);
    if (i < 0) return false;
    out = static_cast<E>(i);
    return true;
}

// The id fields a key's id part may name. Which one a SavableName uses is SaveData::SavableID's
// rule alone: the field that rebuilds the key is the one.
using IdField = bool (*)(std::string_view id, SaveData& record);
constexpr IdField kIdFields[] = {
    [](std::string_view id, SaveData& r) { return Named(id, r.WagonID); },
    [](std::string_view id, SaveData& r) { return Named(id, r.PlatformID); },
    [](std::string_view id, SaveData& r) { return Named(id, r.UnitID); },
    [](std::string_view id, SaveData& r) { return Named(id, r.TrainWeaponID); },
    [](std::string_view id, SaveData& r) {
        // The place is set together with the id, since the rebuilt key has to come from the
        // matching installed-weapon field.
        r.TrainWeaponPlace = TrainWeaponPlace::Wagon;
        return Named(id, r.WeaponInstalledWagonID);
    },
    [](std::string_view id, SaveData& r) {
        r.TrainWeaponPlace = TrainWeaponPlace::Platform;
        return Named(id, r.WeaponInstalledPlatformID);
    },
};
}  // namespace

namespace SaveKeys {
std::string Key(SavableName name, std::string_view id) { return EnumName(name) + "_" + std::string(id); }

bool ToRecord(std::string_view key, SaveMode mode, SaveData& record) {
    record.SaveMode = mode;
    for (size_t i = 0; i < EnumTraits<SavableName>::Names.size(); ++i) {
        const std::string_view name = EnumTraits<SavableName>::Names[i];
        // Needs an underscore and at least one id character after the name: Wagon_Bought_Wagon_2
        // has the underscore at index 12, so its id starts at 13.
        if (key.size() <= name.size() + 1 || !key.starts_with(name) || key[name.size()] != '_') continue;
        const std::string_view id = key.substr(name.size() + 1);
        record.SavableName = static_cast<SavableName>(i);
        for (IdField field : kIdFields) {
            // Tried on a copy, so a field that parses the id but rebuilds a different key leaves
            // no trace in the record.
            SaveData trial = record;
            if (field(id, trial) && trial.SavableStringID() == key) return field(id, record);
        }
    }
    return false;
}

bool IsBoughtFlagKey(std::string_view key) {
    SaveData record;
    return ToRecord(key, SaveMode::Temporary, record) && (record.IsWagon() || record.IsPlatform());
}
}  // namespace SaveKeys
