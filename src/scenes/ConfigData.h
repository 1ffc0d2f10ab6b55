#pragma once
// Configuration files (content/config/*.json): tables shared by every level.
//   level_rewards.json    money paid for winning each level number
//   player_upgrades.json  the player's health and damage tracks
//   soldier_upgrades.json the hired soldiers' health and damage tracks
//   framework.json        the settings panel's privacy-policy address
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/ContentIssues.h"

struct LevelRewardRow {
    int level = 1;     // first level number the row covers
    int money = 100;
};

struct LevelRewardsData {
    std::string file;
    std::vector<LevelRewardRow> levels;
};

struct PlayerUpgradeRow {
    float health = 0.f;
    float damage = 0.f;
    std::string weapon = "Unarmed";  // CharacterWeaponID name
    float price = 0.f;
};

struct PlayerUpgradesData {
    std::string file;
    std::vector<PlayerUpgradeRow> levels;
};

struct SoldierUpgradeRow {
    float health = 0.f;
    float fireDelay = 1.f;
    float fireDamage = 0.f;
    float meleeDamage = 0.f;
    std::string rangedWeapon = "Pistol";  // CharacterWeaponID names
    std::string meleeWeapon = "Knife";
    float price = 0.f;
};

struct SoldierUpgradesData {
    std::string file;
    std::vector<SoldierUpgradeRow> levels;
};

struct FrameworkSettingsData {
    std::string file;
    std::string privacyPolicyUrl;  // an http or https address
};

class PlayerUpgradeConfig;
class SoldierUpgradeConfig;
class LevelMoneyReward;

namespace ConfigFiles {
std::string PathOf(const std::string& name);  // "config/<name>.json"
std::optional<LevelRewardsData> LoadLevelRewards(const std::string& file, ContentIssues& issues);
std::optional<PlayerUpgradesData> LoadPlayerUpgrades(const std::string& file, ContentIssues& issues);
std::optional<SoldierUpgradesData> LoadSoldierUpgrades(const std::string& file, ContentIssues& issues);
std::optional<FrameworkSettingsData> LoadFrameworkSettings(const std::string& file, ContentIssues& issues);
// The game's configuration assets from validated data.
std::shared_ptr<PlayerUpgradeConfig> ToAsset(const PlayerUpgradesData& data);
std::shared_ptr<LevelMoneyReward> ToAsset(const LevelRewardsData& data);
std::shared_ptr<SoldierUpgradeConfig> ToAsset(const SoldierUpgradesData& data);
// Validates a config file of any known kind, chosen by its "kind" member.
void Check(const std::string& file, ContentIssues& issues);
}  // namespace ConfigFiles
