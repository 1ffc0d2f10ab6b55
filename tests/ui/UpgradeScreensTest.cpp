// The four upgrade screens as the level builds them, over stand-in managers: what opening shows,
// what a purchase charges, and the clicks that must not charge.
#include <gtest/gtest.h>

#include <array>

#include "characters/mechanics/IMechanicsManager.h"
#include "characters/player/IPlayerUpgradeManager.h"
#include "characters/soldiers/ISoldiersManager.h"
#include "combat/ITrainWeaponsUpgradeManager.h"
#include "core/GameBootstrapper.h"
#include "core/IGameService.h"
#include "core/ServiceLocator.h"
#include "core/Signal.h"
#include "core/signals/EnablePlayerUpgradeGUI.h"
#include "core/signals/EnableTrainWeaponUpgradeGUI.h"
#include "core/signals/EnableUnitsShopGUI.h"
#include "platform/EventStream.h"
#include "platform/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "save/PlayerMoney.h"
#include "save/SaveManager.h"
#include "scenes/LevelData.h"
#include "scenes/UpgradeScreensBuilder.h"
#include "support/SoundLog.h"
#include "support/TestWorld.h"
#include "ui/PlayerUpgradeGUI.h"
#include "ui/TrainWeaponUpgradeGUI.h"
#include "ui/UnitsShopGUI.h"
#include "analytics/PublisherAdBridge.h"
#include "util/View.h"

namespace {
// A track of `top` steps priced 100 x the level it reaches; `refuse` makes the step a no-op.
struct Track {
    int level = 0;
    int top = 4;
    bool refuse = false;
    // Says nothing about a refusal: with refuse set it still answers true, and the following
    // Step() leaves the level as it was.
    bool Can() const { return level < top; }
    // The step from level 0 costs 100 and the one from level 3 costs 400. At the top it would
    // still give 500, so a caller has to ask Can() first.
    int Price() const { return 100 * (level + 1); }
    // Reports nothing back, so a caller can tell a refused step only by the unchanged level.
    void Step() {
        if (Can() && !refuse) ++level;
    }
};

// One component plays all four managers, so a test can change any of their answers through plain
// fields while a screen is open. Being an IGameService lets the bootstrapper's service search find
// it.
struct Managers : Component, IPlayerUpgradeManager, ISoldiersManager, IMechanicsManager, ITrainWeaponsUpgradeManager,
                  IGameService {
    Track damage, health, soldierDamage, soldierHealth;
    std::array<Track, 6> weapons;  // Gatling, Mortar, Tesla: damage then rate of fire
    int soldiers = 0, mechanics = 0;
    bool freePlace = true, freeTurret = true;

    void Register() override {
        // The interface is named explicitly because the screens look a manager up by its
        // interface; the same object is stored under all four.
        ServiceLocator::Current()->Register<IPlayerUpgradeManager>(this);
        ServiceLocator::Current()->Register<ISoldiersManager>(this);
        ServiceLocator::Current()->Register<IMechanicsManager>(this);
        ServiceLocator::Current()->Register<ITrainWeaponsUpgradeManager>(this);
    }
    int PlayerHealthLevel() const override { return health.level; }
    bool CanUpgradePlayerHealthLevel() const override { return health.Can(); }
    void UpgradePlayerHealthLevel() override { health.Step(); }
    int UpgradePlayerHealthLevelPrice() const override { return health.Price(); }
    int PlayerDamageLevel() const override { return damage.level; }
    bool CanUpgradePlayerDamageLevel() const override { return damage.Can(); }
    void UpgradePlayerDamageLevel() override { damage.Step(); }
    int UpgradePlayerDamageLevelPrice() const override { return damage.Price(); }

    // Placing soldiers plays no part in these tests, so this call and Initialize() do nothing.
    void ReplaceUnits(const std::vector<SoldierPlace*>&) override {}
    int TotalSoldiers() const override { return soldiers; }
    void Initialize() override {}
    bool CanAddSoldier() const override { return freePlace; }
    // Without a free place the call is silently ignored and the count stays the same, like a
    // refused step of a Track.
    void AddSoldier() override {
        if (freePlace) ++soldiers;
    }
    // The price follows the number already hired: 100, then 150, then 200. AddMechanicPrice() uses
    // the same rule with its own count.
    int AddSoldierPrice() const override { return 100 + 50 * soldiers; }
    int SoldiersHealthLevel() const override { return soldierHealth.level; }
    bool CanUpgradeSoldierHealthLevel() const override { return soldierHealth.Can(); }
    void UpgradeSoldierHealthLevel() override { soldierHealth.Step(); }
    int UpgradeSoldierHealthLevelPrice() const override { return soldierHealth.Price(); }
    int SoldiersDamageLevel() const override { return soldierDamage.level; }
    bool CanUpgradeSoldierDamageLevel() const override { return soldierDamage.Can(); }
    void UpgradeSoldierDamageLevel() override { soldierDamage.Step(); }
    int UpgradeSoldierDamageLevelPrice() const override { return soldierDamage.Price(); }

    int TotalMechanics() const override { return mechanics; }
    int AddMechanicPrice() const override { return 100 + 50 * mechanics; }
    bool CanAddMechanic() const override { return freeTurret; }
    void AddMechanic() override {
        if (freeTurret) ++mechanics;
    }

// Writes the four overrides of one weapon track. Name becomes part of the method names, so a
// spelling that differs from the interface fails to compile at override.
#define IRONHAUL_TRACK(Name, i)                                                        \
    bool CanUpgrade_##Name() const override { return weapons[i].Can(); }             \
    int32_t UpgradeLevel_##Name() const override { return weapons[i].level; }        \
    int32_t UpgradePrice_##Name() const override { return weapons[i].Price(); }      \
    void Upgrade_##Name() override { weapons[i].Step(); }
    // The index must match the order of the weapons array: the weapon's place times two, plus one
    // for the rate of fire. Mortar_RateOfFire is therefore weapons[3].
    IRONHAUL_TRACK(Gatling_Damage, 0)
    IRONHAUL_TRACK(Gatling_RateOfFire, 1)
    IRONHAUL_TRACK(Mortar_Damage, 2)
    IRONHAUL_TRACK(Mortar_RateOfFire, 3)
    IRONHAUL_TRACK(Tesla_Damage, 4)
    IRONHAUL_TRACK(Tesla_RateOfFire, 5)
#undef IRONHAUL_TRACK
};

// Five rows fit a Track with top 4: row i holds the values at level i, and its price of 100 * i
// equals what Track::Price() asks for the step to it. Player damage runs from 10 to 50 and health
// from 100 to 300, the numbers the Effect texts show.
LevelData Tables() {
    LevelData level;
    for (int i = 0; i < 5; ++i) level.playerUpgrades.levels.push_back({100.f + 50 * i, 10.f + 10 * i, "Bat", 100.f * i});
    for (int i = 0; i < 5; ++i) level.soldierUpgrades.levels.push_back({60.f + 25 * i, 0.8f, 5.f, 8.f, "Pistol", "Knife", 100.f * i});
    return level;
}

// The screens as the level builds them, with the money in the temporary view.
struct Screens {
    TestWorld w;
    Managers* m;
    PlayerMoney money{SaveMode::Temporary};
    SoundLog sounds;
    std::vector<std::string> events;
    int listener;
    // The store comes first, then the managers and the screens, and the service search runs once
    // both exist. The balance is written after the first frame, so nothing done at start-up can
    // replace it.
    Screens(int balance) {
        PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
        auto* boot = w.scene().CreateObject("Bootstrap")->AddComponent<GameBootstrapper>();
        m = w.scene().CreateObject("Managers")->AddComponent<Managers>();
        UpgradeScreensBuilder::Build(w.scene(), Tables());
        boot->FindAllServices();
        w.Frame();
        money.SaveValue(balance);
        // Keeps purchases as short strings such as "Player_Damage 2" and passes over other event
        // types. An event without a type reads as empty and is passed over too.
        listener = EventStream::AddListener([this](const nlohmann::json& e) {
            const std::string type = e.value("type", "");
            if (type == "upgrade") events.push_back(e["track"].get<std::string>() + " " + e["level"].dump());
            if (type == "hire") events.push_back(e["unit"].get<std::string>() + " " + e["count"].dump());
        });
    }
    // The listener holds a pointer to this object, so it must be removed before the object goes,
    // or a later event would call into freed memory.
    ~Screens() { EventStream::RemoveListener(listener); }
    // The path must name an existing object, because Shown, TextOf and Press use the result as it
    // is.
    GameObject* At(const std::string& path) { return w.scene().Find("UpgradeScreens/" + path); }
    // Looks at the parents as well, so a line inside a closed panel counts as hidden.
    bool Shown(const std::string& path) { return At(path)->activeInHierarchy(); }
    std::string TextOf(const std::string& path) { return At(path)->GetComponent<Text>()->text; }
    // Presses the button directly, without asking whether it is shown. Tests use this to send a
    // click that a hidden or outdated face should not turn into a purchase.
    void Press(const std::string& path) { At(path)->GetComponent<Button>()->Press(); }
};
}  // namespace

TEST(UpgradeScreens, OpeningShowsEveryLineFromTheCurrentStateAndAPurchaseRefreshesTheOthers) {
    Screens s(250);
    // Changed before the opening, so the line has to read it from the manager when the signal
    // comes.
    s.m->damage.level = 1;
    Signal::Current()->Fire(EnablePlayerUpgradeGUI{true});
    ASSERT_TRUE(s.Shown("PlayerUpgrade/Panel"));
    EXPECT_EQ(s.TextOf("PlayerUpgrade/Panel/Damage/Buy/Active/Price"), "200");
    // The text counts from one: level 1 of 0 to 4 reads as 2 of 5, and points 1 and 2 are lit. The
    // effect compares row 1 with row 2, damage 20 and 30.
    EXPECT_EQ(s.TextOf("PlayerUpgrade/Panel/Damage/Level"), "LEVEL 2/5");
    EXPECT_EQ(s.TextOf("PlayerUpgrade/Panel/Damage/Effect"), "20 > 30 DMG BAT");
    EXPECT_TRUE(s.Shown("PlayerUpgrade/Panel/Damage/Points/Point_2/On"));
    EXPECT_FALSE(s.Shown("PlayerUpgrade/Panel/Damage/Points/Point_3/On"));
    EXPECT_TRUE(s.Shown("PlayerUpgrade/Panel/Health/Buy/Active"));

    // The step costs 200, so 250 becomes 50. Exactly one event and one sound are expected, and the
    // event carries the level after the step.
    s.Press("PlayerUpgrade/Panel/Damage/Buy/Active");
    EXPECT_EQ(s.m->damage.level, 2);
    EXPECT_EQ(s.money.GetValue(), 50);
    EXPECT_EQ(s.events, std::vector<std::string>{"Player_Damage 2"});
    EXPECT_EQ(s.sounds.names, std::vector<std::string>{"upgrade"});
    // The health step (100) no longer fits the 50 left: its not-enough-money face with the price.
    EXPECT_FALSE(s.Shown("PlayerUpgrade/Panel/Health/Buy/Active"));
    EXPECT_TRUE(s.Shown("PlayerUpgrade/Panel/Health/Buy/Disabled"));
    EXPECT_EQ(s.TextOf("PlayerUpgrade/Panel/Health/Buy/Disabled/Price"), "100");
    // Pressed anyway, it refuses with a sound and a shake, and charges nothing.
    RectTransform* buy = s.At("PlayerUpgrade/Panel/Health/Buy")->GetComponent<RectTransform>();
    // Taken before the press, as the shake moves this same value and has to bring it back exactly.
    const Vec2 rest = buy->anchoredPosition;
    s.Press("PlayerUpgrade/Panel/Health/Buy/Disabled");
    EXPECT_EQ(s.sounds.Count("ui_denied"), 1);
    s.w.Frames(2);
    EXPECT_NE(buy->anchoredPosition.x, rest.x) << "the face shakes";
    s.w.Seconds(1.f);
    EXPECT_EQ(buy->anchoredPosition, rest) << "the shake ends where the face rests";
    EXPECT_EQ(s.money.GetValue(), 50);
    EXPECT_EQ(s.m->health.level, 0);

    Signal::Current()->Fire(EnablePlayerUpgradeGUI{false});
    EXPECT_FALSE(s.Shown("PlayerUpgrade/Panel"));
    s.money.SaveValue(1000);  // changed while closed: the next opening shows it
    Signal::Current()->Fire(EnablePlayerUpgradeGUI{true});
    EXPECT_TRUE(s.Shown("PlayerUpgrade/Panel/Health/Buy/Active"));
}

// The screen is opened first and the state changed behind it without a signal, so the Active
// button is out of date when pressed. The click has to check everything again and then redraw the
// line.
TEST(UpgradeScreens, AClickThatNoLongerHoldsChargesNothing) {
    struct Case {
        const char* what;
        std::function<void(Managers&, PlayerMoney&)> meanwhile;
        bool stillOffered;  // after the refresh the click brings
    };
    // In the first case Can() and the money both still allow the step, so only the unchanged level
    // shows that it failed. The line stays on offer there; the other two end at the top and at 50
    // against a price of 100.
    const std::vector<Case> cases = {
        {"the step is refused by the manager", [](Managers& m, PlayerMoney&) { m.damage.refuse = true; }, true},
        {"the track reached its top meanwhile", [](Managers& m, PlayerMoney&) { m.damage.level = 4; }, false},
        {"the money was spent meanwhile", [](Managers&, PlayerMoney& money) { money.SaveValue(50); }, false},
    };
    for (const Case& c : cases) {
        // New screens for each case, so a level or balance changed by one does not reach the next.
        Screens s(500);
        Signal::Current()->Fire(EnablePlayerUpgradeGUI{true});
        const int before = s.money.GetValue();
        c.meanwhile(*s.m, s.money);
        // Read after the change, because the third case itself lowers the balance from 500 to 50.
        // What counts is that the click takes nothing more.
        const int expected = s.money.GetValue();
        s.Press("PlayerUpgrade/Panel/Damage/Buy/Active");
        EXPECT_EQ(s.money.GetValue(), expected) << c.what << " (balance was " << before << ")";
        EXPECT_TRUE(s.events.empty()) << c.what;
        EXPECT_EQ(s.Shown("PlayerUpgrade/Panel/Damage/Buy/Active"), c.stillOffered) << c.what << ": the line is brought up to date";
    }
}

TEST(UpgradeScreens, AtTheTopALineShowsMaxAndTakesNothing) {
    Screens s(5000);
    // Level 4 is the last of the five rows, so there is no next value to compare and the effect
    // shows the row's own 300.
    s.m->health.level = 4;
    Signal::Current()->Fire(EnablePlayerUpgradeGUI{true});
    EXPECT_TRUE(s.Shown("PlayerUpgrade/Panel/Health/Buy/Max"));
    EXPECT_FALSE(s.Shown("PlayerUpgrade/Panel/Health/Buy/Active"));
    EXPECT_TRUE(s.Shown("PlayerUpgrade/Panel/Health/Points/Point_5/On"));
    EXPECT_EQ(s.TextOf("PlayerUpgrade/Panel/Health/Effect"), "TOP: 300 HP");
    // The Active button is hidden but pressed all the same. The balance of 5000 would cover the
    // 500 that Price() gives at the top, so it is the reached top that stops the purchase, not the
    // money.
    s.Press("PlayerUpgrade/Panel/Health/Buy/Active");
    EXPECT_EQ(s.money.GetValue(), 5000);
}

TEST(UnitsShop, ALostTurretTurnsTheMechanicLineToNoRoomWithoutCharging) {
    Screens s(1000);
    Signal::Current()->Fire(EnableUnitsShopGUI{true});
    s.Press("UnitsShop/Panel/Soldier/Hire/Button");
    EXPECT_EQ(s.m->soldiers, 1);
    EXPECT_EQ(s.sounds.Count("hire"), 1);
    EXPECT_EQ(s.money.GetValue(), 900);
    EXPECT_EQ(s.TextOf("UnitsShop/Panel/Soldier/Hire/Button/Price"), "150") << "the next hire costs more";
    EXPECT_EQ(s.TextOf("UnitsShop/Panel/Soldier/Level"), "HIRED 1");

    s.m->freeTurret = false;  // the only free turret was destroyed while the shop stood open
    // The balance of 900 would cover the mechanic's 100, so the missing turret is the sole reason
    // to refuse. The click also has to switch the line to its Max face.
    s.Press("UnitsShop/Panel/Mechanic/Hire/Button");
    EXPECT_EQ(s.m->mechanics, 0);
    EXPECT_EQ(s.money.GetValue(), 900);
    EXPECT_TRUE(s.Shown("UnitsShop/Panel/Mechanic/Hire/Max"));
    EXPECT_EQ(s.TextOf("UnitsShop/Panel/Mechanic/Effect"), "NO FREE TURRET");
    // The refused mechanic leaves no hire event; the soldier's is the one recorded.
    EXPECT_EQ(s.events, std::vector<std::string>{"Soldier 1"});

    // 120 is less than the 150 for the second soldier. The signal is sent while the shop is
    // already open and still brings the line up to date.
    s.money.SaveValue(120);
    Signal::Current()->Fire(EnableUnitsShopGUI{true});
    EXPECT_TRUE(s.Shown("UnitsShop/Panel/Soldier/Hire/Button/NotEnoughMoney"));
    EXPECT_TRUE(s.Shown("UnitsShop/Panel/Soldier/Hire/Button/NotEnoughMoney/PriceTooHigh"));
    // Both the button and the face that covers it are pressed. Neither hires anyone, and over the
    // whole test a single denial sounds.
    s.Press("UnitsShop/Panel/Soldier/Hire/Button");
    s.Press("UnitsShop/Panel/Soldier/Hire/Button/NotEnoughMoney");
    EXPECT_EQ(s.m->soldiers, 1);
    EXPECT_EQ(s.sounds.Count("ui_denied"), 1);
}

TEST(TrainWeaponUpgradeGUI, APurchaseKeepsItsTabAndReopeningShowsTheGatlingTab) {
    Screens s(1000);
    Signal::Current()->Fire(EnableTrainWeaponUpgradeGUI{true});
    EXPECT_TRUE(s.Shown("TrainWeaponUpgrade/Panel/Gatling"));
    s.Press("TrainWeaponUpgrade/Panel/Tabs/Mortar");
    EXPECT_FALSE(s.Shown("TrainWeaponUpgrade/Panel/Gatling"));
    // The refresh after the purchase must not fall back to the first tab, so Mortar is still shown
    // with the next price, 200.
    s.Press("TrainWeaponUpgrade/Panel/Mortar/RateOfFire/Buy/Active");
    EXPECT_EQ(s.m->weapons[3].level, 1);
    EXPECT_EQ(s.money.GetValue(), 900);
    EXPECT_TRUE(s.Shown("TrainWeaponUpgrade/Panel/Mortar"));
    EXPECT_EQ(s.TextOf("TrainWeaponUpgrade/Panel/Mortar/RateOfFire/Buy/Active/Price"), "200");
    EXPECT_EQ(s.events, std::vector<std::string>{"Mortar_RateOfFire 1"});
    // Closing and opening again does reset the tab, though the last one used was Mortar.
    Signal::Current()->Fire(EnableTrainWeaponUpgradeGUI{false});
    Signal::Current()->Fire(EnableTrainWeaponUpgradeGUI{true});
    EXPECT_TRUE(s.Shown("TrainWeaponUpgrade/Panel/Gatling"));
    EXPECT_FALSE(s.Shown("TrainWeaponUpgrade/Panel/Mortar"));
}

// The count is shared by the screens: odd openings are the player's screen and even ones the shop.
// Counted for each screen separately, the result would be 1, 2 and 7 instead of 1, 4 and 7.
TEST(UpgradeScreens, TheFirstOpeningAfterStartUpAndEveryThirdArmAnInterstitial) {
    Screens s(0);
    PublisherAdBridge* ads = PublisherAdBridge::Current();
    std::vector<int> armed;
    for (int opening = 1; opening <= 7; ++opening) {
        // Each pass opens one screen and closes the other, so it adds exactly one opening; the
        // closing signal must not count.
        Signal::Current()->Fire(opening % 2 ? EnablePlayerUpgradeGUI{true} : EnablePlayerUpgradeGUI{false});
        Signal::Current()->Fire(EnableUnitsShopGUI{opening % 2 == 0});
        if (ads->interstitialDelay() > 0.f) armed.push_back(opening);
        // Lets the delay run out before the next pass. Otherwise a delay still above zero would be
        // noted as armed a second time.
        s.w.Seconds(1.f);
    }
    EXPECT_EQ(armed, (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(ads->interstitialsShown(), 3);
}
