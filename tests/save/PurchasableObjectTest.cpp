/*
 * Checks buying an object with saved money: when it is for sale, what a purchase writes and in
 * which order others hear of it. Two questions are kept apart throughout: CanBePurchased looks at
 * the object's own flag and its prerequisites, IsPurchasable compares the balance with the price.
 * Flags and balance live under keys in the save manager, either temporary or instant, and the
 * tests read them back there or in PlayerPrefs. Probe components record the signals, so their
 * order can be checked too.
 */
#include <gtest/gtest.h>

#include "core/Signal.h"
#include "core/signals/OnUpdateMoney.h"
#include "core/signals/OnUpdateUpgrade.h"
#include "platform/KeyValueStore.h"
#include "save/PurchasableObject.h"
#include "save/PlayerMoney.h"
#include "save/SaveManager.h"
#include "SaveFixture.h"
#include "support/TestWorld.h"

namespace {
// One list for both signals, so that the order between money and upgrade shows.
struct MoneyProbe : Component, SubSignal {
    std::vector<std::string> calls;
    void DeclareSignals(SignalHandlers& h) override {
        h.On(this, &MoneyProbe::Money);
        h.On(this, &MoneyProbe::Upgrade);
    }
    void Money(const OnUpdateMoney&) { calls.push_back("money"); }
    void Upgrade(const OnUpdateUpgrade&) { calls.push_back("upgrade"); }
};

struct Shop {
    TestWorld w;
    MoneyProbe* probe;
    PurchasableObject wagon2;
    Shop() {
        PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
        // The save manager is set up after the in-memory store is installed, and signals after the
        // probe is in the loaded scene. Keep this order when adding to the constructor.
        SaveManager::Initialize();
        probe = w.scene().CreateObject("Probe")->AddComponent<MoneyProbe>();
        w.Load();
        Signal::Initialize(w.scene());
        wagon2.WagonID = WagonID::Wagon_2;
        wagon2.Price = 80;
        // A default record refers to Wagon_1, so wagon2 has to wait for the key
        // Wagon_Bought_Wagon_1.
        BoolSaveData wagon1;
        wagon2._dependencies._dependencies = {wagon1};
    }
};
}  // namespace

TEST(PurchasableObject, PurchaseSetsTheFlagTakesThePriceAndAnnouncesBoth) {
    Shop s;
    SaveManager::Current().SetValue("Wagon_Bought_Wagon_1", 1, SaveMode::Temporary);
    SaveManager::Current().SetValue("PlayerMoney", 50, SaveMode::Temporary);
    EXPECT_TRUE(s.wagon2.CanBePurchased());
    // The prerequisite is met, but 50 does not cover the price of 80. The purchase below still
    // goes through and leaves 50 - 80 = -30.
    EXPECT_FALSE(s.wagon2.IsPurchasable());
    s.wagon2.OnPurchase();  // no check inside: the balance goes below 0
    EXPECT_EQ(SaveManager::Current().GetValue("PlayerMoney", SaveMode::Temporary), -30);
    EXPECT_TRUE(s.wagon2.IsPurchased());
    EXPECT_FALSE(s.wagon2.CanBePurchased());
    EXPECT_EQ(s.probe->calls, (std::vector<std::string>{"money", "upgrade"})) << "the balance announces its own change";
    EXPECT_EQ(PlayerPrefs::GetInt("Wagon_Bought_Wagon_2", 0), 0);  // temporary until the level is won
}

TEST(PurchasableObject, BalanceEqualToThePriceIsEnough) {
    Shop s;
    SaveManager::Current().SetValue("PlayerMoney", 80, SaveMode::Temporary);
    // Wagon_1 is not bought here and the answer is still yes, as this question concerns the
    // balance alone.
    EXPECT_TRUE(s.wagon2.IsPurchasable());
}

TEST(PurchasableObject, DefaultPurchasedWritesItsFlagOnEveryCallAndIsNeverForSale) {
    Shop s;
    PurchasableObject wagon1;
    wagon1._isDefaultPurchased = true;
    EXPECT_FALSE(wagon1.CanBePurchased());
    EXPECT_TRUE(wagon1.IsPurchased());
    EXPECT_TRUE(wagon1.IsPurchased());
    EXPECT_EQ(SaveManager::Current().GetValue("Wagon_Bought_Wagon_1", SaveMode::Temporary), 1);
    // The three queries above leave exactly two money signals and no upgrade signal, so asking
    // about a default purchase is not free of side effects.
    EXPECT_EQ(s.probe->calls, (std::vector<std::string>{"money", "money"}));
}

TEST(PurchasableObject, DependencyCallbackRunsOnceWhenThePrerequisiteIsBought) {
    Shop s;
    int calls = 0;
    s.wagon2.SubOnUpdateDependencies([&] { ++calls; });
    EXPECT_FALSE(s.wagon2.CanBePurchased());
    SaveManager::Current().SetValue("Wagon_Bought_Wagon_1", 1, SaveMode::Temporary);
    // Writing the same value again must not run the callback a second time.
    SaveManager::Current().SetValue("Wagon_Bought_Wagon_1", 1, SaveMode::Temporary);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(s.wagon2.CanBePurchased());
}

namespace {
class SignalProbe : public Component, public SubSignal {
public:
    std::vector<std::string> heard;
    void DeclareSignals(SignalHandlers& h) override {
        h.On(this, &SignalProbe::Money);
        h.On(this, &SignalProbe::Upgrade);
    }
    void Money(const OnUpdateMoney&) { heard.push_back("money"); }
    void Upgrade(const OnUpdateUpgrade&) { heard.push_back("upgrade"); }
};

class PurchasableObjectTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        probe = world.scene().CreateObject("Probe")->AddComponent<SignalProbe>();
        world.Load();
        Signal::Initialize(world.scene());
    }
    // Builds a record without prerequisites; tests that need some add them afterwards.
    static PurchasableObject Wagon(WagonID id, int price, SaveMode mode = SaveMode::Temporary) {
        PurchasableObject p;
        p.SaveMode = mode;
        p.WagonID = id;
        p.Price = price;
        return p;
    }
    TestWorld world;
    SignalProbe* probe = nullptr;
};
}  // namespace

TEST_F(PurchasableObjectTest, PurchaseTakesThePriceAfterWakingWhatWaitedForIt) {
    PlayerMoney money;  // temporary, like the purchase records below
    money.SaveValue(50);
    // Saving the balance announced itself, so the list is emptied to hold just what the purchase
    // causes.
    probe->heard.clear();
    auto first = Wagon(WagonID::Wagon_1, 80);
    auto second = Wagon(WagonID::Wagon_2, 30);
    // Copying into the base record keeps what identifies the flag and drops the price, which is
    // all a dependency needs.
    BoolSaveData needsFirst = first;
    second._dependencies._dependencies = {needsFirst};

    // With a balance of 50 the two answers are opposite for each object: the second is affordable
    // at 30 but locked, the first is unlocked but too dear at 80.
    EXPECT_TRUE(second.IsPurchasable());
    EXPECT_FALSE(second.CanBePurchased()) << "its prerequisite is not bought";
    EXPECT_FALSE(first.IsPurchasable());
    EXPECT_TRUE(first.CanBePurchased());
    int balanceSeenByWaiter = 0;
    second.SubOnUpdateDependencies([&] {
        balanceSeenByWaiter = money.GetValue();
        probe->heard.push_back("second unlocked");
    });

    // The purchase sets the flag, which wakes the waiter while the balance is still 50. Then the
    // price is taken and money is announced, and upgrade comes last. Code in a dependency callback
    // must not count on the new balance.
    first.OnPurchase();  // no affordability check inside
    EXPECT_EQ(money.GetValue(), -30);
    EXPECT_EQ(balanceSeenByWaiter, 50) << "the waiter runs before the price is taken";
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"second unlocked", "money", "upgrade"}));
    EXPECT_TRUE(first.IsPurchased());
    EXPECT_FALSE(first.CanBePurchased());
    EXPECT_TRUE(second.CanBePurchased());
    // Now unlocked, but the balance of -30 is below its price of 30.
    EXPECT_FALSE(second.IsPurchasable());

    money.SaveValue(30);
    EXPECT_TRUE(second.IsPurchasable()) << "a balance equal to the price suffices";

    // Nothing was stored: the level has not been won.
    EXPECT_FALSE(PlayerPrefs::HasKey("Wagon_Bought_Wagon_1"));
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerMoney"));
    Save().SaveTemporaryData();
    EXPECT_EQ(Stored("Wagon_Bought_Wagon_1"), 1);
    // The latest temporary balance is stored, the 30 saved above and not the -30 in between.
    EXPECT_EQ(Stored("PlayerMoney"), 30);
}

// The two modes hold separate balances here, 100 stored and 10 temporary. At a price of 60 the
// instant record can be paid for and the temporary one cannot. Buying the instant one stores 100 -
// 60 = 40 and its flag right away, and the temporary balance stays at 10.
TEST_F(PurchasableObjectTest, PriceAndBalanceUseTheRecordsOwnMode) {
    PlayerPrefs::SetInt("PlayerMoney", 100);
    PlayerMoney(SaveMode::Temporary).SaveValue(10);
    auto instant = Wagon(WagonID::Wagon_3, 60, SaveMode::Instant);
    auto temporary = Wagon(WagonID::Wagon_4, 60, SaveMode::Temporary);
    EXPECT_TRUE(instant.IsPurchasable());
    EXPECT_FALSE(temporary.IsPurchasable());
    instant.OnPurchase();
    EXPECT_EQ(Stored("PlayerMoney"), 40);
    EXPECT_EQ(Stored("Wagon_Bought_Wagon_3"), 1);
    EXPECT_EQ(PlayerMoney().GetValue(), 10);
}
