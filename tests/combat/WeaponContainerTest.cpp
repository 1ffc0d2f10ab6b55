/*
 * Checks how turret places on a train are bought, saved, restored and emptied, and how the weapons
 * manager upgrades and hands out the installed turrets. ContainerWorld builds the containers under
 * one manager, each with a Gatling and a Mortar as candidates, their buy buttons and a sale zone.
 * Saved values go to a fresh in-memory store, where the installed kind is kept per wagon while
 * upgrade levels are kept per weapon kind. Containers and stored values must be in place before
 * Start, which loads the scene, runs a frame and then enters the Upgrade state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/HealthManager.h"
#include "combat/TrainWeapon.h"
#include "combat/TrainWeaponConfig.h"
#include "combat/TrainWeaponContainer.h"
#include "combat/TrainWeaponsManager.h"
#include "combat/WeaponShooting.h"
#include "core/GameBootstrapper.h"
#include "core/GameStatesManager.h"
#include "platform/KeyValueStore.h"
#include "platform/render/TextRenderer.h"
#include "props/Button3D.h"
#include "props/TriggerZone.h"
#include "save/PlayerMoney.h"
#include "save/SaveManager.h"
#include "support/TestWorld.h"
#include "util/View.h"

namespace {
struct SilentModule : WeaponShooting {
    // A turret needs a shooting module to be complete, but nothing is fired in these tests.
    void Shoot(Vec3, Vec3, float) override {}
};
std::shared_ptr<TrainWeaponConfig> Config(int activationLevel) {
    auto c = std::make_shared<TrainWeaponConfig>();
    c->_health = 40;
    c->_activationLevel = activationLevel;
    // The columns are level, damage, fire delay and price. The price 100.9 has a fraction on
    // purpose, to show that prices are truncated to 100 and not rounded to 101.
    c->Levels = {{0, 2, 0.5f, 0}, {1, 3, 0.4f, 100.9f}, {2, 4, 0.3f, 200}, {3, 5, 0.2f, 400}};
    return c;
}

struct Candidate {
    TrainWeapon* turret;
    Button3D* button;
    View* canBuy;
    View* cannotBuy;
};

// Containers under a weapons manager; each with a Gatling (unlocked from scene 1) and a Mortar
// (unlocked from scene 2), their buy buttons and a purchase zone.
struct ContainerWorld {
    TestWorld w;
    // One config per weapon kind is shared by the manager and the turrets of that kind, so the
    // prices the manager quotes and the stats the turrets read come from the same table.
    std::shared_ptr<TrainWeaponConfig> gatling = Config(1), mortar = Config(2);
    GameObject* train;
    TrainWeaponsManager* manager;
    ContainerWorld() {
        // Each world starts with an empty store. Without this, purchases and upgrade levels from
        // an earlier test, or from an earlier pass of a loop, would still be there. It has to
        // happen before anything reads a saved value.
        PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
        w.scene().CreateObject("Bootstrap")->AddComponent<GameBootstrapper>();
        train = w.scene().CreateObject("Train");
        manager = train->AddComponent<TrainWeaponsManager>();
        manager->_gatlingConfig = gatling;
        manager->_mortarConfig = mortar;
        manager->_gatlingDamageLevelData = Track(SavableName::TrainWeapon_Damage, TrainWeaponID::Gatling);
        manager->_gatlingRateOfFireLevelData = Track(SavableName::TrainWeapon_FireRate, TrainWeaponID::Gatling);
    }
    // A track is identified by its name and the weapon kind, with no wagon set. The manager and
    // the turrets build it the same way and so share one saved level, which is how an upgrade
    // reaches turrets in different containers.
    static IntSaveData Track(SavableName name, TrainWeaponID kind) {
        IntSaveData d;
        d.SavableName = name;
        d.TrainWeaponID = kind;
        return d;
    }
    View* Look(GameObject* parent, const char* name) {
        GameObject* go = w.scene().CreateObject(name, &parent->transform());
        auto* v = go->AddComponent<View>();
        // Views start hidden, so one found active later was shown by the code under test.
        go->SetActive(false);
        return v;
    }
    Candidate Turret(GameObject* container, TrainWeaponID kind) {
        GameObject* go = w.scene().CreateObject(kind == TrainWeaponID::Gatling ? "Gatling" : "Mortar", &container->transform());
        go->AddComponent<HealthManager>();
        auto* t = go->AddComponent<TrainWeapon>();
        t->_weaponID = kind;
        t->_config = kind == TrainWeaponID::Gatling ? gatling : mortar;
        t->_shootingModule = go->AddComponent<SilentModule>();
        // The turret's own transform serves as both head and seat, since aiming and seating are
        // not tested here.
        t->_horizontalHandler = &go->transform();
        t->MechanicPlace = &go->transform();
        t->_damageLevelData = Track(SavableName::TrainWeapon_Damage, kind);
        t->_fireRateLevelData = Track(SavableName::TrainWeapon_FireRate, kind);
        GameObject* b = w.scene().CreateObject("Buy", &container->transform());
        auto* button = b->AddComponent<Button3D>();
        button->_canBeBoughtView = Look(b, "CanBuy");
        button->_cannotBeBoughtView = Look(b, "CannotBuy");
        button->_deniedText = b->AddComponent<TextRenderer>();
        // The starting text matters: the container replaces it for a locked weapon, and a weapon
        // that is merely too expensive must end up showing it.
        button->_deniedText->text = "NOT ENOUGH MONEY";
        return {t, button, button->_canBeBoughtView, button->_cannotBeBoughtView};
    }
    struct Place {
        TrainWeaponContainer* container;
        Candidate gatling, mortar;
        TriggerZone* zone;
    };
    // The place ID does double duty: it names the object and, parsed as an enum value, selects the
    // save slot. Two containers in one world need different IDs or they would share what is
    // installed. It must be spelled like the enum value, as in Wagon_1.
    Place Container(const char* placeId, int price = 150) {
        GameObject* go = w.scene().CreateObject(std::string("Container_") + placeId, &train->transform());
        auto* c = go->AddComponent<TrainWeaponContainer>();
        c->_price = price;
        c->_installedWeaponSaveData.SavableName = SavableName::TrainWrapon_Installed;
        TryParseEnum(placeId, c->_installedWeaponSaveData.WeaponInstalledWagonID);
        Place p{c, Turret(go, TrainWeaponID::Gatling), Turret(go, TrainWeaponID::Mortar), nullptr};
        // Pairs each turret with its own button; a container can install only the kinds listed
        // here.
        c->_weapons = {{p.gatling.turret, p.gatling.button}, {p.mortar.turret, p.mortar.button}};
        GameObject* zone = w.scene().CreateObject("Zone");
        p.zone = zone->AddComponent<TriggerZone>();
        zone->SetActive(false);  // zones wait closed until their owner opens them
        c->_triggerZone = p.zone;
        return p;
    }
    void Start(GameProgressionState state = GameProgressionState::Upgrade) {
        // The order matters: the first frame restores a saved turret, and only then does the state
        // begin in which empty places are put up for sale.
        w.Load();
        w.Frame();
        GameStatesManager::Current()->StartState(state);
    }
    static int Money() { return PlayerMoney().GetValue(); }
};
}  // namespace

TEST(WeaponContainer, BuyingChargesOnceAndInstallsTheChosenKindOnly) {
    ContainerWorld c;
    auto place = c.Container("Wagon_1");
    c.Start();
    PlayerMoney().SaveValue(400);
    ASSERT_TRUE(place.zone->gameObject()->activeSelf()) << "an empty container is for sale";
    // Entering the zone is called directly, so no player object or collider is needed.
    place.zone->OnPlayerEnter();
    EXPECT_TRUE(place.gatling.canBuy->IsActive());
    EXPECT_TRUE(place.mortar.cannotBuy->IsActive()) << "the Mortar unlocks only at scene 2";
    place.container->OnBuy(TrainWeaponID::Gatling);
    // The price of 150 is taken once: 400 - 150 = 250.
    EXPECT_EQ(ContainerWorld::Money(), 250);
    EXPECT_EQ(place.container->ActiveWeapon, place.gatling.turret);
    EXPECT_TRUE(place.gatling.turret->gameObject()->activeSelf());
    EXPECT_FALSE(place.mortar.turret->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(place.gatling.turret->Health()->Health, 40.f);
    EXPECT_FALSE(place.zone->gameObject()->activeSelf());
    EXPECT_FALSE(place.gatling.canBuy->IsActive());
    // The saved number is the weapon kind: 1 for the Gatling, 2 for the Mortar, and 0 for an empty
    // place.
    EXPECT_EQ(place.container->_installedWeaponSaveData.GetValue(), 1);
}

TEST(WeaponContainer, ALockedWeaponSaysWhenItUnlocksAndAnOpenOneThatCostsTooMuchSaysSo) {
    ContainerWorld c;
    // At 500 neither weapon can be paid for with 400. The Mortar is locked as well, and the lock
    // message takes precedence over the one about money.
    auto place = c.Container("Wagon_1", 500);
    c.Start();
    PlayerMoney().SaveValue(400);
    place.zone->OnPlayerEnter();
    EXPECT_EQ(place.mortar.button->_deniedText->text, "UNLOCKS AT LEVEL 2");
    EXPECT_EQ(place.gatling.button->_deniedText->text, "NOT ENOUGH MONEY");
}

TEST(WeaponContainer, DestroyedTurretEmptiesThePlaceAndItIsOfferedAgain) {
    ContainerWorld c;
    auto place = c.Container("Wagon_1");
    c.Start();
    place.container->OnBuy(TrainWeaponID::Gatling);
    place.gatling.turret->Health()->TakeDamage(100, Vec3(0));
    // The destruction is written to the save at once, so the turret would not come back after a
    // reload.
    EXPECT_EQ(place.container->_installedWeaponSaveData.GetValue(), 0);
    EXPECT_FALSE(place.gatling.turret->gameObject()->activeSelf());
    EXPECT_FALSE(c.manager->AnyFreeWeapon(WeaponTrainUserType::Bot)) << "a destroyed turret is no free seat";
    // The sale is checked in a new Upgrade state, entered after leaving the current one, because
    // that is when empty places are offered.
    GameStatesManager::Current()->StopState();
    GameStatesManager::Current()->StartState(GameProgressionState::Upgrade);
    EXPECT_TRUE(place.zone->gameObject()->activeSelf());
}

TEST(WeaponContainer, AStoredKindThatIsNoCandidateCountsAsEmptyAndIsLoggedOnce) {
    for (int stored : {-3, 7, 3}) {  // 3 is a Tesla, which this container does not hold
        ContainerWorld c;
        auto place = c.Container("Wagon_2");
        // Written straight into the store under the name of the track and the wagon. It must come
        // before Start, since the container reads it during the first frame.
        PlayerPrefs::SetInt("TrainWrapon_Installed_Wagon_2", stored);
        c.Start();
        EXPECT_EQ(place.container->ActiveWeapon, nullptr) << stored;
        EXPECT_TRUE(place.zone->gameObject()->activeSelf()) << "offered again, stored " << stored;
        GameStatesManager::Current()->StopState();
        // Entering the state a second time looks at the empty place again, and this must not log
        // the warning again.
        GameStatesManager::Current()->StartState(GameProgressionState::Upgrade);
        int warnings = 0;
        for (const auto& e : c.w.log().Entries()) warnings += e.message.find("is none of this container's candidates") != std::string::npos;
        EXPECT_EQ(warnings, 1) << stored;
        // The bad value must not block the place: a normal purchase still installs a turret.
        place.container->OnBuy(TrainWeaponID::Mortar);
        EXPECT_EQ(place.container->ActiveWeapon, place.mortar.turret) << stored;
    }
}

TEST(WeaponContainer, ASavedKindIsInstalledAtTheFirstFrameWithoutASale) {
    ContainerWorld c;
    auto place = c.Container("Wagon_3");
    PlayerPrefs::SetInt("TrainWrapon_Installed_Wagon_3", 2);
    c.Start();
    EXPECT_EQ(place.container->ActiveWeapon, place.mortar.turret);
    EXPECT_TRUE(place.mortar.turret->gameObject()->activeSelf());
    // No sale zone opens although the Upgrade state has begun, because the place is already taken.
    EXPECT_FALSE(place.zone->gameObject()->activeSelf());
}

TEST(TrainWeaponsManager, UpgradesStepWithinTheTableAndReachEveryInstalledTurret) {
    ContainerWorld c;
    auto first = c.Container("Wagon_1");
    auto second = c.Container("Wagon_2");
    c.Start();
    first.container->OnBuy(TrainWeaponID::Gatling);
    second.container->OnBuy(TrainWeaponID::Gatling);
    // At level 0 the price shown is that of the next row, row 1.
    EXPECT_EQ(c.manager->UpgradePrice_Gatling_Damage(), 100) << "row 1's price, truncated";
    c.manager->Upgrade_Gatling_Damage();
    // One upgrade moves both installed Gatlings from damage 2 to row 1's damage 3.
    for (auto* t : {first.gatling.turret, second.gatling.turret}) {
        EXPECT_FLOAT_EQ(t->Damage, 3.f);
        EXPECT_FLOAT_EQ(t->FireDelay, 0.5f) << "the rate-of-fire track is untouched";
    }
    // Two more steps lead to level 3, the last of the four rows.
    c.manager->Upgrade_Gatling_Damage();
    c.manager->Upgrade_Gatling_Damage();
    EXPECT_EQ(c.manager->UpgradeLevel_Gatling_Damage(), 3);
    EXPECT_FALSE(c.manager->CanUpgrade_Gatling_Damage());
    EXPECT_EQ(c.manager->UpgradePrice_Gatling_Damage(), 400) << "the last row, clamped";
    // At the last row a further upgrade changes nothing, so the level cannot run past the table.
    c.manager->Upgrade_Gatling_Damage();
    EXPECT_EQ(c.manager->UpgradeLevel_Gatling_Damage(), 3);
    EXPECT_TRUE(c.manager->CanUpgrade_Gatling_RateOfFire());
}

TEST(TrainWeaponsManager, FreeTurretsFollowTheUserFlagsAndTheLastContainerWins) {
    ContainerWorld c;
    auto first = c.Container("Wagon_1");
    auto second = c.Container("Wagon_2");
    auto third = c.Container("Wagon_3");
    first.gatling.turret->_userID = WeaponTrainUserType::Bot;
    // The user types are bit flags, so this turret accepts both kinds of user.
    second.gatling.turret->_userID = WeaponTrainUserType::Player | WeaponTrainUserType::Bot;
    third.gatling.turret->_userID = WeaponTrainUserType::Player;
    c.Start();
    EXPECT_FALSE(c.manager->AnyFreeWeapon(WeaponTrainUserType::Bot)) << "nothing installed yet";
    for (auto* p : {&first, &second, &third}) p->container->OnBuy(TrainWeaponID::Gatling);
    // For a bot the first and second turrets qualify, for the player the second and third. In both
    // searches the later container's turret is returned, so the order in which containers are
    // created matters.
    EXPECT_EQ(c.manager->GetFreeWeapon(WeaponTrainUserType::Bot), second.gatling.turret);
    EXPECT_EQ(c.manager->GetFreeWeapon(WeaponTrainUserType::Player), third.gatling.turret);
}
