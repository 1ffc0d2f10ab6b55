// The framework's cached balance over "PlayerMoney".
#include <gtest/gtest.h>

#include <climits>

#include "level/MoneySystem.h"
#include "platform/KeyValueStore.h"
#include "support/TestWorld.h"

namespace {
struct Fixture {
    // Members are initialised in this order, so the in-memory store is in place before the world
    // and the component are created. The store that was there before is kept and put back by the
    // destructor.
    std::unique_ptr<IKeyValueStore> previous = PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
    TestWorld world;
    MoneySystem* money = world.scene().CreateObject("System")->AddComponent<MoneySystem>();
    ~Fixture() { PlayerPrefs::Install(std::move(previous)); }
};
}  // namespace

// The cached 40 is what counts after OnInit: with 100 in the store, Add(5) writes 45, not 105.
TEST(MoneySystem, ReadsTheStoreOnceAtInit) {
    Fixture f;
    PlayerPrefs::SetInt("PlayerMoney", 40);
    f.money->OnInit();
    EXPECT_EQ(f.money->PlayerMoney(), 40);
    PlayerPrefs::SetInt("PlayerMoney", 100);  // the game's own balance moved on
    EXPECT_EQ(f.money->PlayerMoney(), 40);
    EXPECT_TRUE(f.money->Add(5));
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney"), 45) << "its writes overwrite the stored balance";
}

TEST(MoneySystem, AddAndDecrementRefuseWithoutTouchingTheStore) {
    Fixture f;
    PlayerPrefs::SetInt("PlayerMoney", 5);
    f.money->OnInit();
    // With the key deleted, a write by any refused call would bring it back, which HasKey would
    // show.
    PlayerPrefs::DeleteKey("PlayerMoney");
    EXPECT_FALSE(f.money->Decrement(10));
    EXPECT_FALSE(f.money->Add(0));
    EXPECT_FALSE(f.money->Add(-3));
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerMoney"));
    EXPECT_EQ(f.money->PlayerMoney(), 5);
    EXPECT_TRUE(f.money->IsPurchasable(5));
    EXPECT_FALSE(f.money->IsPurchasable(6));
    EXPECT_TRUE(f.money->Decrement(5));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney", -1), 0);
}

TEST(MoneySystem, ABalanceNeverGoesNegativeOrWrapsRound) {
    Fixture f;
    PlayerPrefs::SetInt("PlayerMoney", -20);
    f.money->OnInit();
    EXPECT_TRUE(f.money->Add(5));
    EXPECT_EQ(f.money->PlayerMoney(), 0) << "-20 + 5 is clamped to 0";
    EXPECT_TRUE(f.money->Add(INT_MAX));
    // The balance is already INT_MAX, so adding 10 leaves it there; the call still reports
    // success.
    EXPECT_TRUE(f.money->Add(10));
    EXPECT_EQ(f.money->PlayerMoney(), INT_MAX);
}
