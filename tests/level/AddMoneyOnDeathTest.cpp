#include <gtest/gtest.h>

#include "combat/HealthManager.h"
#include "core/Signal.h"
#include "core/signals/OnUpdateMoney.h"
#include "level/AddMoneyOnDeath.h"
#include "platform/KeyValueStore.h"
#include "save/SaveManager.h"
#include "support/TestWorld.h"

namespace {
struct Refreshes : Component, SubSignal {
    int count = 0;
    void DeclareSignals(SignalHandlers& h) override { h.On(this, &Refreshes::On); }
    void On(const OnUpdateMoney&) { ++count; }
};
}  // namespace

TEST(AddMoneyOnDeath, EachDeathPaysAndRefreshesTheMoneyDisplay) {
    PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
    SaveManager::Initialize();
    TestWorld w;
    auto* zombie = w.scene().CreateObject("Zombie");
    auto* health = zombie->AddComponent<HealthManager>();
    auto* reward = zombie->AddComponent<AddMoneyOnDeath>();
    reward->_healthManager = health;
    auto* refreshes = w.scene().CreateObject("Hud")->AddComponent<Refreshes>();
    w.Load();
    Signal::Initialize(w.scene());
    w.Frame();
    for (int life = 0; life < 2; ++life) {  // a pooled enemy dies again in a later spawn
        health->SetHealth(10);
        health->TakeDamage(10, Vec3(0));
        health->TakeDamage(10, Vec3(0));
    }
    EXPECT_EQ(SaveManager::Current().GetValue("PlayerMoney", SaveMode::Temporary), 2);
    EXPECT_EQ(refreshes->count, 2);
}

TEST(AddMoneyOnDeath, AKillRewardAskedToPayInstantlyStillPaysIntoTheTemporaryBalance) {
    PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
    SaveManager::Initialize();
    TestWorld w;
    auto* zombie = w.scene().CreateObject("Zombie");
    auto* health = zombie->AddComponent<HealthManager>();
    auto* reward = zombie->AddComponent<AddMoneyOnDeath>();
    reward->_healthManager = health;
    reward->_moneyAmount = 5;
    reward->_playerMoney = PlayerMoney(SaveMode::Instant);
    w.Load();
    Signal::Initialize(w.scene());
    w.Frame();
    health->SetHealth(1);
    health->TakeDamage(1, Vec3(0));
    EXPECT_EQ(SaveManager::Current().GetValue("PlayerMoney", SaveMode::Temporary), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney", 0), 0);  // nothing written to the store yet
    EXPECT_TRUE(w.log().Contains(LogLevel::Warning, "kill rewards are paid in temporary mode"));
}
