#include <gtest/gtest.h>

#include "core/Signal.h"
#include "core/signals/OnUpdateMoney.h"
#include "core/signals/OnUpdateUpgrade.h"
#include "platform/KeyValueStore.h"
#include "save/PurchasableObject.h"
#include "save/SaveManager.h"
#include "support/TestWorld.h"

namespace {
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
        SaveManager::Initialize();
        probe = w.scene().CreateObject("Probe")->AddComponent<MoneyProbe>();
        w.Load();
        Signal::Initialize(w.scene());
        wagon2.WagonID = WagonID::Wagon_2;
        wagon2.Price = 80;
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
    EXPECT_FALSE(s.wagon2.IsPurchasable());
    s.wagon2.OnPurchase();  // no check inside: the balance goes below 0
    EXPECT_EQ(SaveManager::Current().GetValue("PlayerMoney", SaveMode::Temporary), -30);
    EXPECT_TRUE(s.wagon2.IsPurchased());
    EXPECT_FALSE(s.wagon2.CanBePurchased());
    EXPECT_EQ(s.probe->calls, (std::vector<std::string>{"upgrade", "money"}));
    EXPECT_EQ(PlayerPrefs::GetInt("Wagon_Bought_Wagon_2", 0), 0);  // temporary until the level is won
}

TEST(PurchasableObject, BalanceEqualToThePriceIsEnough) {
    Shop s;
    SaveManager::Current().SetValue("PlayerMoney", 80, SaveMode::Temporary);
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
    EXPECT_EQ(s.probe->calls, (std::vector<std::string>{"money", "money"}));
}

TEST(PurchasableObject, DependencyCallbackRunsOnceWhenThePrerequisiteIsBought) {
    Shop s;
    int calls = 0;
    s.wagon2.SubOnUpdateDependencies([&] { ++calls; });
    EXPECT_FALSE(s.wagon2.CanBePurchased());
    SaveManager::Current().SetValue("Wagon_Bought_Wagon_1", 1, SaveMode::Temporary);
    SaveManager::Current().SetValue("Wagon_Bought_Wagon_1", 1, SaveMode::Temporary);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(s.wagon2.CanBePurchased());
}
