/*
 * Checks that a death reported by HealthManager pays the kill reward once, into the temporary
 * balance, and tells listeners that the money changed. Kill builds the whole chain: an in-memory
 * store, the save manager on top of it, a zombie with health and reward, and a listener that
 * counts the refreshes. The tests then only deal damage and read the balance and the count.
 */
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


// A zombie with a kill reward in a loaded scene with the signal bus and the money display's listener.
struct Kill {
    TestWorld w;
    HealthManager* health;
    AddMoneyOnDeath* reward;
    Refreshes* refreshes;
    explicit Kill(PlayerMoney money = PlayerMoney()) {
        // The store has to be in place before the save manager is initialised, so the balances
        // start empty and real preferences are not touched.
        PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
        SaveManager::Initialize();
        auto* zombie = w.scene().CreateObject("Zombie");
        health = zombie->AddComponent<HealthManager>();
        reward = zombie->AddComponent<AddMoneyOnDeath>();
        reward->_healthManager = health;
        reward->_playerMoney = money;
        refreshes = w.scene().CreateObject("Hud")->AddComponent<Refreshes>();
        w.Load();
        Signal::Initialize(w.scene());
        // The reward starts listening for the death during the first frame, so damage dealt
        // earlier would pay nothing.
        w.Frame();
    }
};
}  // namespace

TEST(AddMoneyOnDeath, EachDeathPaysAndRefreshesTheMoneyDisplay) {
    Kill k;
    for (int life = 0; life < 2; ++life) {  // a pooled enemy dies again in a later spawn
        // Restoring the health starts a new life. The second blow below lands on a dead zombie and
        // pays nothing, so two lives give 2, not 4.
        k.health->SetHealth(10);
        k.health->TakeDamage(10, Vec3(0));
        k.health->TakeDamage(10, Vec3(0));
    }
    EXPECT_EQ(SaveManager::Current().GetValue("PlayerMoney", SaveMode::Temporary), 2);
    EXPECT_EQ(k.refreshes->count, 2);
}

TEST(AddMoneyOnDeath, AKillRewardAskedToPayInstantlyStillPaysIntoTheTemporaryBalance) {
    Kill k(PlayerMoney(SaveMode::Instant));
    k.reward->_moneyAmount = 5;
    k.health->SetHealth(1);
    k.health->TakeDamage(1, Vec3(0));
    EXPECT_EQ(SaveManager::Current().GetValue("PlayerMoney", SaveMode::Temporary), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney", 0), 0);  // nothing written to the store yet
    EXPECT_TRUE(k.w.log().Contains(LogLevel::Warning, "kill rewards are paid in temporary mode"));
}
