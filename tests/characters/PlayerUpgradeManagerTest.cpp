/*
 * Checks the upgrade table's lookups and the manager that moves the player's health and damage
 * tracks through it. A track keeps just its level in the save data, and stats, weapon and next
 * price are read from the table row for that level. Out-of-range levels are clamped to the first
 * or last row, so a saved level beyond the table still gives usable stats.
 */
#include <gtest/gtest.h>

#include "characters/player/PlayerUpgradeManager.h"
#include "core/ServiceLocator.h"
#include "platform/KeyValueStore.h"
#include "save/SaveManager.h"
#include "support/TestWorld.h"

namespace {
std::shared_ptr<PlayerUpgradeConfig> FiveRows() {
    auto config = std::make_shared<PlayerUpgradeConfig>();
    const CharacterWeaponID weapons[] = {CharacterWeaponID::Bat, CharacterWeaponID::Knife, CharacterWeaponID::Machete,
                                         CharacterWeaponID::Katana, CharacterWeaponID::Axe};
    // Row i has 100 + 50i health, 10 + 10i damage and a price of 100i, except row 1, whose 12.5
    // shows truncation. Levels are pushed as 0 and numbered by OnUpdateConfigs.
    for (int i = 0; i < 5; ++i)
        config->Levels.push_back({0, 100.f + 50.f * i, 10.f + 10.f * i, weapons[i], i == 1 ? 12.5f : 100.f * i});
    config->OnUpdateConfigs();
    return config;
}

struct Player {
    TestWorld w;
    PlayerUpgradeManager* upgrades;
    int upgradesRaised = 0;
    Player() {
        PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
        SaveManager::Initialize();
        upgrades = w.scene().CreateObject("Player")->AddComponent<PlayerUpgradeManager>();
        // The savable name and the unit together form the save key, such as Unit_Health_Player,
        // which the tests below use directly.
        upgrades->_healthLevel.SavableName = SavableName::Unit_Health;
        upgrades->_healthLevel.UnitID = UnitID::Player;
        upgrades->_damageLevel.SavableName = SavableName::Unit_Damage;
        upgrades->_damageLevel.UnitID = UnitID::Player;
        upgrades->_playerUpgradeConfig = FiveRows();
        // The handler captures this fixture's address, so a Player must stay where it was built
        // while the event can fire.
        upgrades->OnUpgrade.Add([this] { ++upgradesRaised; });
        w.Load();
    }
};
}  // namespace

TEST(PlayerUpgradeConfig, LookupsClampAndPricesTruncate) {
    auto config = FiveRows();
    // TotalLevels is the last row's index, not the row count: five rows give 4 and an empty table
    // gives -1.
    EXPECT_EQ(config->TotalLevels(), 4);
    EXPECT_EQ(config->Levels[3].Level, 3);
    EXPECT_EQ(config->Price(1), 12);
    EXPECT_EQ(config->Price(9), 400);
    EXPECT_FLOAT_EQ(config->Health(-3), 100.f);
    EXPECT_EQ(config->WeaponID(7), CharacterWeaponID::Axe);
    PlayerUpgradeConfig empty;
    EXPECT_FLOAT_EQ(empty.Health(2), 0.f);
    EXPECT_EQ(empty.TotalLevels(), -1);
}

TEST(PlayerUpgradeManager, FiveRowsAllowFourStepsPerTrack) {
    Player p;
    // Six attempts meet four available steps, so the last two must change nothing and raise no
    // event.
    for (int i = 0; i < 6; ++i) p.upgrades->UpgradePlayerHealthLevel();
    EXPECT_EQ(p.upgrades->PlayerHealthLevel(), 4);
    EXPECT_EQ(p.upgradesRaised, 4);
    EXPECT_FALSE(p.upgrades->CanUpgradePlayerHealthLevel());
    EXPECT_EQ(p.upgrades->UpgradePlayerHealthLevelPrice(), 400);  // index 5 clamps to row 4
    EXPECT_FLOAT_EQ(p.upgrades->Health(), 300.f);
    EXPECT_EQ(p.upgrades->PlayerDamageLevel(), 0);
    EXPECT_TRUE(p.upgrades->CanUpgradePlayerDamageLevel());
    // The damage track is still at level 0, so its next price comes from row 1, where 12.5 becomes
    // 12.
    EXPECT_EQ(p.upgrades->UpgradePlayerDamageLevelPrice(), 12);
}

TEST(PlayerUpgradeManager, DamageStepChangesDamageAndWeaponTogether) {
    Player p;
    p.upgrades->UpgradePlayerDamageLevel();
    EXPECT_FLOAT_EQ(p.upgrades->Damage(), 20.f);
    EXPECT_EQ(p.upgrades->Weapon(), CharacterWeaponID::Knife);
    // One saved number drives both damage and weapon, so the two can't drift apart.
    EXPECT_EQ(SaveManager::Current().GetValue("Unit_Damage_Player", SaveMode::Temporary), 1);
}

TEST(PlayerUpgradeManager, SavedLevelBeyondTheTableReadsTheLastRow) {
    Player p;
    // Writing 9 straight into the save data goes around the manager's limit. Reads clamp it to row
    // 4, which holds 300 health.
    SaveManager::Current().SetValue("Unit_Health_Player", 9, SaveMode::Temporary);
    EXPECT_FLOAT_EQ(p.upgrades->Health(), 300.f);
    EXPECT_FALSE(p.upgrades->CanUpgradePlayerHealthLevel());
}

TEST(PlayerUpgradeManager, RegistersUnderItsInterface) {
    Player p;
    ServiceLocator::Initialize();
    // The locator is initialised first, so the registration lands in the one that is queried next.
    p.upgrades->Register();
    EXPECT_EQ(ServiceLocator::Current()->Get<IPlayerUpgradeManager>(), p.upgrades);
}
