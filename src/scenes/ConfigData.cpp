/*
 * Reads the shared config JSON files into plain row structs and turns those structs into the
 * game's config objects. Each loader opens a ConfigTable, fills its data while reporting bad
 * values on the node they came from, and hands the data back only if the table is still Clean at
 * the end. The table ToAsset overloads lean on that, since they parse the enum names again without
 * looking at the result. Check picks a loader by the file's "kind" member and runs it just for the
 * issues it records.
 */
#include "scenes/ConfigData.h"

#include "characters/player/PlayerUpgradeConfig.h"
#include "characters/soldiers/SoldierUpgradeConfig.h"
#include "combat/WeaponUtils.h"
#include "level/LevelMoneyReward.h"
#include "platform/Browser.h"
#include "platform/content/ConfigTable.h"
#include "platform/content/ContentFiles.h"
#include "platform/content/ContentNode.h"
#include "scenes/WeaponConfigFiles.h"

namespace {
// Each kind string serves both its loader and the dispatch list in Check; sharing the constant
// keeps the two from drifting apart.
constexpr std::string_view kRewardsKind = "LevelMoneyReward";
constexpr std::string_view kPlayerUpgradesKind = "PlayerUpgradeConfig";
constexpr std::string_view kSoldierUpgradesKind = "SoldierUpgradeConfig";
constexpr std::string_view kFrameworkKind = "FrameworkSettings";
}  // namespace

namespace ConfigFiles {
std::string PathOf(const std::string& name) { return "config/" + name + ".json"; }

std::optional<LevelRewardsData> LoadLevelRewards(const std::string& file, ContentIssues& issues) {
    ConfigTable table(file, kRewardsKind, {"levels"}, issues);
    if (!table.IsOpen()) return std::nullopt;
    // Starts at 0 so a first row of level 1 counts as rising. The row lambda holds it by
    // reference, which is how one row is compared with the one before.
    int previous = 0;
    LevelRewardsData data{file, table.Rows<LevelRewardRow>("levels", "level rewards", {"level", "money"},
                                                           [&previous](const ContentNode& row, LevelRewardRow& r) {
        if (row["level"].Require("expected a positive integer")) r.level = row["level"].Int(1, 1);
        r.money = row["money"].Int(100, 0);
        if (r.level <= previous) row["level"].Fail("expected a level above the row before (" + std::to_string(previous) + ")");
        // Updated even after a failed row, so each row is judged against its direct neighbour:
        // with levels 1, 5, 3, 4 the 3 is reported and the 4 passes.
        previous = r.level;
    })};
    // The reward is looked up by level number from 1 up, so the first row must cover level 1.
    if (!data.levels.empty() && data.levels.front().level != 1) table["levels"].Fail("expected the first row to cover level 1");
    // Asked last, so that the failures raised by the row lambda and by the first-row check above
    // can still turn the result into nullopt.
    if (!table.Clean()) return std::nullopt;
    return data;
}

std::optional<PlayerUpgradesData> LoadPlayerUpgrades(const std::string& file, ContentIssues& issues) {
    ConfigTable table(file, kPlayerUpgradesKind, {"levels"}, issues);
    if (!table.IsOpen()) return std::nullopt;
    PlayerUpgradesData data{file, table.Rows<PlayerUpgradeRow>("levels", "upgrade rows", {"health", "damage", "weapon", "price"},
                                                               [](const ContentNode& row, PlayerUpgradeRow& r) {
        r.health = row["health"].Number(0.f, 0.f);
        r.damage = row["damage"].Number(0.f, 0.f);
        r.price = row["price"].Number(0.f, 0.f);
        r.weapon = row["weapon"].String(r.weapon);
        // The row keeps the weapon as text and ToAsset converts it later. Checking the name here
        // ties the issue to the row's "weapon" value while its node is at hand.
        if (!IsEnumName<CharacterWeaponID>(r.weapon))
            row["weapon"].Fail("expected a weapon name (Unarmed, Bat, Knife, Cleaver, Machete, Katana, Axe, ...)");
    })};
    if (!table.Clean()) return std::nullopt;
    return data;
}

std::optional<SoldierUpgradesData> LoadSoldierUpgrades(const std::string& file, ContentIssues& issues) {
    ConfigTable table(file, kSoldierUpgradesKind, {"levels"}, issues);
    if (!table.IsOpen()) return std::nullopt;
    // An empty table would leave the tracks with a top level of -1: Rows refuses it.
    SoldierUpgradesData data{
        file, table.Rows<SoldierUpgradeRow>(
                  "levels", "upgrade rows",
                  {"health", "fireDelay", "fireDamage", "meleeDamage", "rangedWeapon", "meleeWeapon", "price"},
                  [](const ContentNode& row, SoldierUpgradeRow& r) {
        r.health = row["health"].Number(0.f, 0.f);
        r.fireDelay = row["fireDelay"].Number(r.fireDelay, 0.f);
        r.fireDamage = row["fireDamage"].Number(0.f, 0.f);
        r.meleeDamage = row["meleeDamage"].Number(0.f, 0.f);
        r.price = row["price"].Number(0.f, 0.f);
        r.rangedWeapon = row["rangedWeapon"].String(r.rangedWeapon);
        r.meleeWeapon = row["meleeWeapon"].String(r.meleeWeapon);
        // One scratch variable serves both weapon checks. The || matters: Class is asked only
        // after a successful parse has set the id. Belonging to the enum is not enough, so "Bat"
        // as rangedWeapon parses but is refused for not being Ranged.
        CharacterWeaponID id{};
        if (!TryParseEnum(r.rangedWeapon, id) || WeaponUtils::Class(id) != WeaponClass::Ranged)
            row["rangedWeapon"].Fail("expected a gun (Pistol, Uzi, Shotgun, Rifle, MachineGun, RocketLauncher)");
        if (!TryParseEnum(r.meleeWeapon, id) || WeaponUtils::Class(id) != WeaponClass::Melee)
            row["meleeWeapon"].Fail("expected a melee weapon (Bat, Knife, Cleaver, Machete, Katana, Axe)");
    })};
    if (!table.Clean()) return std::nullopt;
    return data;
}

std::optional<FrameworkSettingsData> LoadFrameworkSettings(const std::string& file, ContentIssues& issues) {
    ConfigTable table(file, kFrameworkKind, {"privacyPolicyUrl"}, issues);
    if (!table.IsOpen()) return std::nullopt;
    FrameworkSettingsData data;
    data.file = file;
    // This kind has no rows; its single member is read straight from the table's root.
    const ContentNode url = table["privacyPolicyUrl"];
    // The address test runs only when the member passes Require, so a missing address is not
    // reported a second time as a malformed one.
    if (url.Require("expected an http or https address")) {
        data.privacyPolicyUrl = url.String();
        if (!Browser::IsWebAddress(data.privacyPolicyUrl)) url.Fail("expected an http or https address without spaces");
    }
    if (!table.Clean()) return std::nullopt;
    return data;
}

std::shared_ptr<PlayerUpgradeConfig> ToAsset(const PlayerUpgradesData& data) {
    auto config = std::make_shared<PlayerUpgradeConfig>();
    for (const PlayerUpgradeRow& r : data.levels) {
        PlayerUpgradeLevel row;
        row.Health = r.health;
        row.Damage = r.damage;
        row.Price = r.price;
        // The result is ignored because LoadPlayerUpgrades has already refused names outside the
        // enum. Data built some other way needs the same check first.
        TryParseEnum(r.weapon, row.WeaponID);
        config->Levels.push_back(row);
    }
    // Must follow the loop, so that it runs with all rows in Levels.
    config->OnUpdateConfigs();
    return config;
}

std::shared_ptr<LevelMoneyReward> ToAsset(const LevelRewardsData& data) {
    auto rewards = std::make_shared<LevelMoneyReward>();
    // Rows go over in the loader's rising order. A row's level is the first one it covers, so with
    // rows for 1 and 5 the first stands for levels 1 to 4.
    for (const LevelRewardRow& r : data.levels) rewards->Levels.push_back({r.level, r.money});
    return rewards;
}

std::shared_ptr<SoldierUpgradeConfig> ToAsset(const SoldierUpgradesData& data) {
    auto config = std::make_shared<SoldierUpgradeConfig>();
    for (const SoldierUpgradeRow& r : data.levels) {
        SoldierUpgradeLevel row;
        row.Health = r.health;
        row.FireDealy = r.fireDelay;
        row.FireDamage = r.fireDamage;
        row.MeleeDamage = r.meleeDamage;
        row.Price = r.price;
        TryParseEnum(r.rangedWeapon, row.RangedWeaponID);
        TryParseEnum(r.meleeWeapon, row.MeleeWeaponID);
        config->Levels.push_back(row);
    }
    config->OnUpdateConfigs();
    return config;
}

void Check(const std::string& file, ContentIssues& issues) {
    using CheckOne = void (*)(const std::string&, ContentIssues&);
    // The lambdas capture nothing, so they convert to plain function pointers, and they drop the
    // loaded data because only the issues count here. A new kind of config needs an entry in this
    // list to be accepted.
    static const std::pair<std::string_view, CheckOne> kKinds[] = {
        {kRewardsKind, [](const std::string& f, ContentIssues& i) { LoadLevelRewards(f, i); }},
        {kPlayerUpgradesKind, [](const std::string& f, ContentIssues& i) { LoadPlayerUpgrades(f, i); }},
        {kSoldierUpgradesKind, [](const std::string& f, ContentIssues& i) { LoadSoldierUpgrades(f, i); }},
        {kFrameworkKind, [](const std::string& f, ContentIssues& i) { LoadFrameworkSettings(f, i); }},
        {WeaponConfigFiles::Kind, [](const std::string& f, ContentIssues& i) { WeaponConfigFiles::Load(f, i); }},
    };
    // Parsed here only to learn the kind; the chosen loader gets the file name and opens the file
    // itself. The root node points into this value, so it has to outlive the node.
    auto json = ContentFiles::Load(file, issues);
    if (!json) return;
    ContentNode root(&*json, file, "", &issues);
    if (!root.ExpectObject()) return;
    if (!root["kind"].Require("expected the config's kind")) return;
    // Filled in the order of kKinds, so the index Choice returns also selects the loader:
    // "PlayerUpgradeConfig" gives 1. An unlisted kind gives -1 and no loader runs.
    std::vector<std::string_view> names;
    for (const auto& [kind, check] : kKinds) names.push_back(kind);
    if (const int kind = root["kind"].Choice(names, -1); kind >= 0) kKinds[kind].second(file, issues);
}
}  // namespace ConfigFiles
