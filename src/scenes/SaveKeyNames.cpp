#include "scenes/SaveKeyNames.h"

namespace SaveKeyNames {
const std::vector<std::string>& WagonIds() {
    static const std::vector<std::string> ids{"Wagon_1", "Wagon_2", "Wagon_3", "Wagon_4"};
    return ids;
}

const std::vector<std::string>& PlatformIds() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> out;
        for (const std::string& w : WagonIds())
            for (const char* corner : {"FR", "FL", "BR", "BL"}) out.push_back(w + "_" + corner);
        return out;
    }();
    return ids;
}

const std::vector<std::string>& TrainWeaponIds() {
    static const std::vector<std::string> ids{"None", "Gatling", "Mortar", "Tesla"};
    return ids;
}

const std::vector<std::string>& CharacterWeaponIds() {
    static const std::vector<std::string> ids{"Unarmed", "Bat",   "Knife",   "Cleaver", "Machete",    "Katana",        "Axe",
                                              "Pistol",  "Uzi",   "Shotgun", "Rifle",   "MachineGun", "RocketLauncher"};
    return ids;
}

int IndexOf(const std::vector<std::string>& names, std::string_view name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

bool IsWagonId(std::string_view id) { return IndexOf(WagonIds(), id) >= 0; }
bool IsPlatformId(std::string_view id) { return IndexOf(PlatformIds(), id) >= 0; }

bool IsBoughtFlagKey(std::string_view key) {
    constexpr std::string_view wagon = "Wagon_Bought_", platform = "Platform_Bought_";
    if (key.substr(0, wagon.size()) == wagon) return IsWagonId(key.substr(wagon.size()));
    if (key.substr(0, platform.size()) == platform) return IsPlatformId(key.substr(platform.size()));
    return false;
}
}  // namespace SaveKeyNames
