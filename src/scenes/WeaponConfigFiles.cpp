/*
 * Turns a weapon's JSON file into a validated config object. PathOf gives the path for a weapon
 * kind, and Load reads that table into a fresh TrainWeaponConfig. Problems gather in the caller's
 * issues list, and the config is handed out only when the table ends up clean.
 */
#include "scenes/WeaponConfigFiles.h"

#include <cctype>

#include "combat/TrainWeaponConfig.h"
#include "util/EnumNames.h"
#include "platform/content/ConfigTable.h"

namespace WeaponConfigFiles {
std::string PathOf(TrainWeaponID kind) {
    std::string name = EnumName(kind);
    // tolower is undefined for negative char values, hence the detour through unsigned char.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "config/" + name + ".json";
}

std::shared_ptr<const TrainWeaponConfig> Load(const std::string& file, ContentIssues& issues) {
    ConfigTable table(file, Kind,
                      {"health", "activationLevel", "gunnerDamage", "startInteractIcon", "stopInteractIcon", "levels"}, issues);
    if (!table.IsOpen()) return nullptr;
    auto config = std::make_shared<TrainWeaponConfig>();
    config->_health = table["health"].Number(config->_health, 0.f);
    // Zero needs this test of its own, since the lower bound passed above is 0.
    if (config->_health <= 0.f) table["health"].Fail("expected a positive number");
    config->_activationLevel = table["activationLevel"].Int(config->_activationLevel, 0);
    config->_gunnerDamage = table["gunnerDamage"].Number(config->_gunnerDamage, 0.f);
    config->_startInteractSprite = table["startInteractIcon"].String(config->_startInteractSprite);
    config->_stopInteractSprite = table["stopInteractIcon"].String(config->_stopInteractSprite);
    // An empty table has no top level: every lookup and upgrade test would read a row that is not
    // there, so Rows refuses it.
    config->Levels = table.Rows<TrainWeaponUpgradeLevel>("levels", "level rows", {"damage", "fireDelay", "price"},
                                                         [](const ContentNode& row, TrainWeaponUpgradeLevel& level) {
        level.Damage = row["damage"].Number(0.f, 0.f);
        level.FireDelay = row["fireDelay"].Number(1.f, 0.f);
        level.Price = row["price"].Number(0.f, 0.f);
    });
    // Judged only after every field is read, so one load can report several bad fields.
    if (!table.Clean()) return nullptr;
    // Runs last, when the fields and Levels are filled.
    config->OnUpdateConfigs();
    return config;
}
}  // namespace WeaponConfigFiles
