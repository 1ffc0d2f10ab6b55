// The framework's money component over the game's own balance.
#include <gtest/gtest.h>

#include <climits>

#include "core/Signal.h"
#include "core/SubSignal.h"
#include "core/signals/OnUpdateMoney.h"
#include "level/MoneySystem.h"
#include "platform/KeyValueStore.h"
#include "save/PlayerMoney.h"
#include "save/SaveManager.h"
#include "support/TestWorld.h"

namespace {
// Counts the OnUpdateMoney signals it hears, which is how a test sees that a change was announced.
struct MoneyProbe : Component, SubSignal {
    int heard = 0;
    void DeclareSignals(SignalHandlers& h) override { h.On(this, &MoneyProbe::On); }
    void On(const OnUpdateMoney&) { ++heard; }
};

// Members are built in declaration order, so the in-memory store is installed before the world and
// its components exist. The constructor body then sets up saves and signals and calls OnInit by
// hand.
struct Fixture {
    std::unique_ptr<IKeyValueStore> previous = PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
    TestWorld world;
    MoneySystem* money = world.scene().CreateObject("System")->AddComponent<MoneySystem>();
    MoneyProbe* probe = world.scene().CreateObject("Probe")->AddComponent<MoneyProbe>();
    Fixture() {
        SaveManager::Initialize();
        Signal::Initialize(world.scene());
        money->OnInit();
    }
    // A destructor's body runs before the members are destroyed, so the old store is back in place
    // by the time the world goes.
    ~Fixture() { PlayerPrefs::Install(std::move(previous)); }
};
}  // namespace

TEST(MoneySystem, SeesTheGamesBalanceAtEveryRead) {
    Fixture f;
    // Written straight to the store after OnInit, so a balance cached at start would read wrong
    // here.
    PlayerPrefs::SetInt("PlayerMoney", 40);
    EXPECT_EQ(f.money->PlayerMoney(), 40);
    PlayerMoney().SaveValue(100);  // the level's temporary balance moved on
    EXPECT_EQ(f.money->PlayerMoney(), 100);
    // A price equal to the balance can still be paid.
    EXPECT_TRUE(f.money->IsPurchasable(100));
    EXPECT_FALSE(f.money->IsPurchasable(101));
}

TEST(MoneySystem, ItsChangesAreBankedAtOnceAndShownInTheLevel) {
    const struct {
        const char* name;
        bool levelSpent;  // the level holds a temporary balance (60 spent of the stored 100)
        bool add;
        int amount;
        // stored is the value under the key, shown is what PlayerMoney() returns. With 60 spent,
        // adding 50 gives 100 + 50 = 150 stored and 40 + 50 = 90 shown.
        int stored, shown;
    } cases[] = {
        {"add, nothing temporary", false, true, 50, 150, 150},
        {"add, level spent 60", true, true, 50, 150, 90},
        {"decrement, level spent 60", true, false, 30, 70, 10},
        {"decrement, nothing temporary", false, false, 100, 0, 0},
    };
    for (const auto& c : cases) {
        Fixture f;
        PlayerPrefs::SetInt("PlayerMoney", 100);
        if (c.levelSpent) PlayerMoney().SaveValue(40);
        // Taken just before the change, so signals sent earlier do not satisfy the check below.
        const int before = f.probe->heard;
        EXPECT_TRUE(c.add ? f.money->Add(c.amount) : f.money->Decrement(c.amount)) << c.name;
        EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney"), c.stored) << c.name;
        EXPECT_EQ(f.money->PlayerMoney(), c.shown) << c.name;
        EXPECT_GT(f.probe->heard, before) << c.name << ": the money display hears of it";
        // A lost level drops its temporary balance: the change is still in the stored one.
        SaveManager::Initialize();
        EXPECT_EQ(f.money->PlayerMoney(), c.stored) << c.name;
    }
}

TEST(MoneySystem, AWonLevelsCommitKeepsItsChange) {
    Fixture f;
    PlayerPrefs::SetInt("PlayerMoney", 100);
    PlayerMoney().SaveValue(40);
    EXPECT_TRUE(f.money->Add(50));
    // Add has moved both balances, to 150 stored and 90 in the level, so the 50 is still there
    // when the commit leaves 90.
    SaveManager::Current().SaveTemporaryData();
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney"), 90) << "the level's 60 spent and the 50 added";
}

TEST(MoneySystem, AddAndDecrementRefuseWithoutTouchingTheStore) {
    Fixture f;
    PlayerPrefs::SetInt("PlayerMoney", 5);
    EXPECT_FALSE(f.money->Decrement(10));
    EXPECT_FALSE(f.money->Add(0));
    EXPECT_FALSE(f.money->Add(-3));
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney"), 5);
    EXPECT_EQ(f.probe->heard, 0);
    EXPECT_TRUE(f.money->Decrement(5));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney", -1), 0);
}

TEST(MoneySystem, ABalanceNeverGoesNegativeOrWrapsRound) {
    Fixture f;
    PlayerPrefs::SetInt("PlayerMoney", -20);
    EXPECT_TRUE(f.money->Add(5));
    EXPECT_EQ(f.money->PlayerMoney(), 0) << "-20 + 5 is clamped to 0";
    // From 0 this lands exactly on INT_MAX, so the next Add would overflow an int; it still
    // returns true and the balance stays at the top.
    EXPECT_TRUE(f.money->Add(INT_MAX));
    EXPECT_TRUE(f.money->Add(10));
    EXPECT_EQ(f.money->PlayerMoney(), INT_MAX);
}
