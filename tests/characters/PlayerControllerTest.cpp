/*
 * Checks that the player's controller ties upgrades, health, hand weapons, game phases and the
 * level result together. The Hero fixture puts the parts on one object, fills a two-row upgrade
 * table and runs a frame, after which the tests act on one part and read the effect on another.
 * Upgrade levels select table rows, and the values in those rows end up in the health total, the
 * active weapon and the swing damage.
 */
#include <gtest/gtest.h>

#include "characters/player/PlayerController.h"
#include "characters/player/PlayerUpgradeManager.h"
#include "characters/player/PlayerWeapons.h"
#include "combat/MeleeWeapon.h"
#include "combat/HealthManager.h"
#include "core/GameBootstrapper.h"
#include "core/GameStatesManager.h"
#include "core/Updater.h"
#include "level/GameManager.h"
#include "platform/KeyValueStore.h"
#include "support/TestWorld.h"

namespace {
struct Hero {
    TestWorld w;
    PlayerController* player;
    HealthManager* health;
    PlayerUpgradeManager* upgrades;
    PlayerWeapons* weapons;
    GameManager* game;
    Hero() {
        // Installing a new in-memory store for each Hero keeps a test from reading preferences
        // stored by an earlier one.
        PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
        w.scene().CreateObject("Bootstrap")->AddComponent<GameBootstrapper>();
        game = w.scene().CreateObject("System")->AddComponent<GameManager>();
        auto* go = w.scene().CreateObject("Player");
        health = go->AddComponent<HealthManager>();
        upgrades = go->AddComponent<PlayerUpgradeManager>();
        upgrades->_healthLevel.SavableName = SavableName::Unit_Health;
        auto config = std::make_shared<PlayerUpgradeConfig>();
        // A row holds level, health, damage, weapon and price. One damage step therefore moves
        // from Bat at 10 to Knife at 20.
        config->Levels = {{0, 100, 10, CharacterWeaponID::Bat, 0}, {1, 150, 20, CharacterWeaponID::Knife, 100}};
        upgrades->_playerUpgradeConfig = config;
        upgrades->_damageLevel.SavableName = SavableName::Unit_Damage;
        for (CharacterWeaponID id : {CharacterWeaponID::Bat, CharacterWeaponID::Knife})
            w.scene().CreateObject("Weapon", &go->transform())->AddComponent<MeleeWeapon>()->_weaponID = id;
        weapons = go->AddComponent<PlayerWeapons>();
        player = go->AddComponent<PlayerController>();
        // The tests read stats straight after construction, so the components get one frame to
        // start and pass the first row on.
        w.Frame();
    }
};
}  // namespace

TEST(PlayerController, StatsComeFromTheUpgradesAndAnUpgradeRefillsHealth) {
    Hero h;
    EXPECT_FLOAT_EQ(h.health->TotalHealth, 100.f);
    EXPECT_TRUE(Updater::Contains(h.health));
    h.health->SetHealth(100);
    // This leaves 30 of 100 health. The upgrade must end at the full new total of 150, not at 30
    // plus the 50 gained.
    h.health->TakeDamage(70, Vec3(0));
    h.upgrades->UpgradePlayerHealthLevel();
    EXPECT_FLOAT_EQ(h.health->TotalHealth, 150.f);
    EXPECT_FLOAT_EQ(h.health->Health, 150.f);
}

TEST(PlayerController, HandsTheDamageTracksWeaponToTheHandWeapons) {
    Hero h;
    ASSERT_NE(h.weapons->ActiveWeapon(), nullptr);
    EXPECT_EQ(h.weapons->ActiveWeapon()->WeaponID(), CharacterWeaponID::Bat);
    EXPECT_FLOAT_EQ(h.weapons->SwingDamage(), 10.f);
    h.upgrades->UpgradePlayerDamageLevel();
    EXPECT_EQ(h.weapons->ActiveWeapon()->WeaponID(), CharacterWeaponID::Knife);
    EXPECT_FLOAT_EQ(h.weapons->SwingDamage(), 20.f);
}

TEST(PlayerController, CanMoveFollowsThePhases) {
    Hero h;
    const std::pair<GameProgressionState, bool> phases[] = {
        {GameProgressionState::Intro, false}, {GameProgressionState::Upgrade, true}, {GameProgressionState::Defence, true},
        {GameProgressionState::Win, false},   {GameProgressionState::Lose, false},
    };
    for (auto [phase, canMove] : phases) {
        // CanMove is read with no frame in between, so the controller has to react within the
        // phase change itself.
        GameStatesManager::Current()->StartState(phase);
        EXPECT_EQ(h.player->CanMove, canMove) << GameProgressionStateName(phase);
    }
}

TEST(PlayerController, DeathLosesTheLevel) {
    Hero h;
    // 1000 damage exceeds the 100 health of row 0, and the loss must be recorded before another
    // frame runs.
    h.health->TakeDamage(1000, Vec3(0));
    EXPECT_EQ(h.game->CurrentGameState(), GameState::Lose);
}
