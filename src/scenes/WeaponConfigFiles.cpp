#include "scenes/WeaponConfigFiles.h"

#include <cctype>

#include "combat/TrainWeaponConfig.h"
#include "save/EnumNames.h"
#include "platform/content/ContentFiles.h"
#include "platform/content/ContentNode.h"

namespace WeaponConfigFiles {
std::string PathOf(TrainWeaponID kind) {
    std::string name = EnumName(kind);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "config/" + name + ".json";
}

std::shared_ptr<const TrainWeaponConfig> Load(const std::string& file, ContentIssues& issues) {
    const size_t before = issues.Count();
    auto json = ContentFiles::Load(file, issues);
    if (!json) return nullptr;
    ContentNode root(&*json, file, "", &issues);
    if (!root.ExpectObject()) return nullptr;
    if (root["kind"].Require("expected \"TrainWeaponConfig\"") && root["kind"].String() != "TrainWeaponConfig")
        root["kind"].Fail("expected \"TrainWeaponConfig\"");
    root.AllowKeys({"kind", "health", "activationLevel", "gunnerDamage", "startInteractIcon", "stopInteractIcon", "levels"});
    auto config = std::make_shared<TrainWeaponConfig>();
    config->_health = root["health"].Number(config->_health, 0.f);
    if (config->_health <= 0.f) root["health"].Fail("expected a positive number");
    config->_activationLevel = root["activationLevel"].Int(config->_activationLevel, 0);
    config->_gunnerDamage = root["gunnerDamage"].Number(config->_gunnerDamage, 0.f);
    config->_startInteractSprite = root["startInteractIcon"].String(config->_startInteractSprite);
    config->_stopInteractSprite = root["stopInteractIcon"].String(config->_stopInteractSprite);
    root["levels"].Require("expected an array of level rows");
    for (const ContentNode& row : root["levels"].Elements()) {
        row.ExpectObject();
        row.AllowKeys({"damage", "fireDelay", "price"});
        TrainWeaponUpgradeLevel level;
        level.Damage = row["damage"].Number(0.f, 0.f);
        level.FireDelay = row["fireDelay"].Number(1.f, 0.f);
        level.Price = row["price"].Number(0.f, 0.f);
        config->Levels.push_back(level);
    }
    // An empty table has no top level: every lookup and upgrade test would read a row that is not there.
    if (root["levels"].Exists() && config->Levels.empty()) root["levels"].Fail("expected at least one row");
    if (issues.Count() != before) return nullptr;
    config->OnUpdateConfigs();
    return config;
}
}  // namespace WeaponConfigFiles
