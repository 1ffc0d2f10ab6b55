/*
 * Translates between the text of save keys and the enum fields of a save record. A key is a
 * savable name, an underscore and an id, for example "Wagon_Bought_Wagon_2". Parsing tries each
 * savable name as a prefix, then checks the remainder against the id names that belong to that
 * kind. The name lists come from the enums' own tables, so content files and saves share one
 * spelling.
 */
#include "scenes/SaveKeyNames.h"

#include "save/CharacterWeaponID.h"
#include "save/PlatformID.h"
#include "save/SavableName.h"
#include "save/TrainWeaponID.h"
#include "save/UnitID.h"
#include "save/WagonID.h"

namespace {
// Copies the enum's name table in its own order; the public lists keep that copy in a static, so
// it is made once and references to it stay valid.
template <class E>
std::vector<std::string> NamesOf() {
    return {EnumTraits<E>::Names.begin(), EnumTraits<E>::Names.end()};
}

// The part after "<prefix>_" when the key starts with it.
bool After(std::string_view key, std::string_view prefix, std::string_view& rest) {
    // The length test demands at least one character after the underscore and also guards the
    // index that follows. "Wagon_Bought_" has 13 characters against a prefix of 12, so it is
    // refused; "Wagon_Bought_Wagon_2" leaves "Wagon_2".
    if (key.size() <= prefix.size() + 1 || key.substr(0, prefix.size()) != prefix || key[prefix.size()] != '_') return false;
    rest = key.substr(prefix.size() + 1);
    return true;
}
}  // namespace

namespace SaveKeyNames {
const std::vector<std::string>& WagonIds() {
    static const std::vector<std::string> ids = NamesOf<WagonID>();
    return ids;
}

const std::vector<std::string>& PlatformIds() {
    static const std::vector<std::string> ids = NamesOf<PlatformID>();
    return ids;
}

const std::vector<std::string>& TrainWeaponIds() {
    static const std::vector<std::string> ids = NamesOf<TrainWeaponID>();
    return ids;
}

const std::vector<std::string>& CharacterWeaponIds() {
    static const std::vector<std::string> ids = NamesOf<CharacterWeaponID>();
    return ids;
}

// Exact, case-sensitive match; the first equal name wins.
int IndexOf(const std::vector<std::string>& names, std::string_view name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

bool IsWagonId(std::string_view id) { return IndexOf(WagonIds(), id) >= 0; }
bool IsPlatformId(std::string_view id) { return IndexOf(PlatformIds(), id) >= 0; }

// Parses into a throwaway record, so the mode passed has no bearing on the answer. The id must be
// valid too, not just the prefix.
bool IsBoughtFlagKey(std::string_view key) {
    SaveData record;
    return ToRecord(key, SaveMode::Temporary, record) &&
           (record.SavableName == SavableName::Wagon_Bought || record.SavableName == SavableName::Platform_Bought);
}

// Writes into the record as it goes: the mode is set before anything is checked, and the name
// before the id is. After false the record may be partly filled and should not be used.
bool ToRecord(std::string_view key, SaveMode mode, SaveData& record) {
    record.SaveMode = mode;
    std::string_view rest;
    for (size_t i = 0; i < EnumTraits<SavableName>::Names.size(); ++i) {
        if (!After(key, EnumTraits<SavableName>::Names[i], rest)) continue;
        // The position in the name table is taken as the enum's value, so table and enumerators
        // must run in the same order.
        const auto name = static_cast<SavableName>(i);
        record.SavableName = name;
        switch (name) {
            case SavableName::Wagon_Bought:
                // The lookup in the list comes first, so only a name spelled exactly as in the
                // table reaches the enum parser.
                return IndexOf(WagonIds(), rest) >= 0 && TryParseEnum(rest, record.WagonID);
            case SavableName::Platform_Bought:
                return IndexOf(PlatformIds(), rest) >= 0 && TryParseEnum(rest, record.PlatformID);
            case SavableName::Unit_Number:
            case SavableName::Unit_Health:
            case SavableName::Unit_Damage:
                return IndexOf(NamesOf<UnitID>(), rest) >= 0 && TryParseEnum(rest, record.UnitID);
            case SavableName::TrainWeapon_FireRate:
            case SavableName::TrainWeapon_Damage:
            case SavableName::TrainWeapon_Overheat:
                return IndexOf(TrainWeaponIds(), rest) >= 0 && TryParseEnum(rest, record.TrainWeaponID);
            case SavableName::TrainWrapon_Installed:
                // The wagon is tried first, and whole names are compared, so the two kinds do not
                // mix: "Wagon_3" is a wagon, while "Wagon_3_BL" fails here and goes on to the
                // platform test.
                if (IsWagonId(rest)) {
                    record.TrainWeaponPlace = TrainWeaponPlace::Wagon;
                    return TryParseEnum(rest, record.WeaponInstalledWagonID);
                }
                record.TrainWeaponPlace = TrainWeaponPlace::Platform;
                return IsPlatformId(rest) && TryParseEnum(rest, record.WeaponInstalledPlatformID);
        }
    }
    return false;
}
}  // namespace SaveKeyNames
