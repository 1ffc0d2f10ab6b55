// Mechanics on real turrets: seating at level start and at a hire, no hire onto nothing, and the
// mechanic dying with his turret.
#include <gtest/gtest.h>

#include "characters/mechanics/MechanicController.h"
#include "characters/mechanics/MechanicsManager.h"
#include "combat/GlobalDamageableTrigger.h"
#include "combat/HealthManager.h"
#include "combat/ITrainWeaponsManager.h"
#include "combat/TrainWeapon.h"
#include "combat/TrainWeaponConfig.h"
#include "combat/WeaponShooting.h"
#include "core/GameBootstrapper.h"
#include "core/ServiceLocator.h"
#include "platform/KeyValueStore.h"
#include "platform/physics/BoxCollider.h"
#include "save/SaveManager.h"
#include "support/TestWorld.h"

namespace {
// Lets a turret have a shooting module without firing anything.
struct SilentModule : WeaponShooting {
    void Shoot(Vec3, Vec3, float) override {}
};

// The free-turret rule over a list of turrets: installed (active), open to bots, unmanned; the last wins.
struct Turrets : Component, ITrainWeaponsManager, IGameService {
    std::vector<TrainWeapon*> list;
    // Registered under the interface, so a service that asks for the weapons manager gets this
    // list.
    void Register() override { ServiceLocator::Current()->Register<ITrainWeaponsManager>(this); }
    bool AnyFreeWeapon(WeaponTrainUserType type) const override { return GetFreeWeapon(type) != nullptr; }
    // Walks the list backwards, so with Turret_1 and Turret_2 both free it gives Turret_2, and
    // Turret_1 once that one is manned. Null means that no turret fits.
    TrainWeapon* GetFreeWeapon(WeaponTrainUserType type) const override {
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if ((*it)->gameObject()->activeSelf() && (*it)->IsFree() && HasAllFlags((*it)->UserType(), type)) return *it;
        return nullptr;
    }
};

// A level with the given number of bot turrets and a saved number of mechanics, taken up to the
// point where the manager has seated them.
struct Crew {
    TestWorld w;
    std::shared_ptr<TrainWeaponConfig> config = std::make_shared<TrainWeaponConfig>();
    Turrets* turrets;
    MechanicsManager* mechanics;
    explicit Crew(int turretCount, int saved = 0) {
        PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
        auto* boot = w.scene().CreateObject("Bootstrap")->AddComponent<GameBootstrapper>();
        // A trigger volume for finding damageable objects, which the turrets' health belongs to in
        // a level.
        GameObject* volume = w.scene().CreateObject("Finder");
        volume->AddComponent<BoxCollider>()->SetTrigger(true);
        volume->AddComponent<GlobalDamageableTrigger>();
        // All turrets share this config, so each one starts with 40 health.
        config->_health = 40;
        config->Levels = {{0, 2, 0.5f, 0}};
        turrets = w.scene().CreateObject("Weapons")->AddComponent<Turrets>();
        for (int i = 0; i < turretCount; ++i) turrets->list.push_back(Turret("Turret_" + std::to_string(i + 1)));
        mechanics = w.scene().CreateObject("Mechanics")->AddComponent<MechanicsManager>();
        mechanics->_mechanicsNumberSaveData.SavableName = SavableName::Unit_Number;
        mechanics->_mechanicsNumberSaveData.UnitID = UnitID::Mechanic;
        mechanics->_mechanicPrefab = std::make_shared<Prefab>(Prefab{"Mechanic", [](Scene& scene) {
            GameObject* go = scene.CreateObject("Mechanic");
            go->AddComponent<MechanicController>();
            return go;
        }});
        boot->FindAllServices();
        // The order matters from here on: the turrets are initialised and the saved number is
        // written before the manager's Initialize, which seats mechanics according to both.
        w.Load();
        for (TrainWeapon* t : turrets->list) t->Initialize();
        SaveManager::Current().SetValue("Unit_Number_Mechanic", saved, SaveMode::Temporary);
        w.Frame();
        mechanics->Initialize();
    }
    // Builds a turret with the parts these tests need: health, a seat for the mechanic and a
    // silent shooting module. It is open to bots only, and the caller adds it to the list.
    TrainWeapon* Turret(const std::string& name) {
        GameObject* go = w.scene().CreateObject(name);
        go->AddComponent<HealthManager>();
        GameObject* seat = w.scene().CreateObject("Seat", &go->transform());
        auto* turret = go->AddComponent<TrainWeapon>();
        turret->_config = config;
        turret->_shootingModule = go->AddComponent<SilentModule>();
        turret->_horizontalHandler = &go->transform();
        // The seat is a child of the turret; a seated mechanic becomes a child of the seat.
        turret->MechanicPlace = &seat->transform();
        turret->_userID = WeaponTrainUserType::Bot;
        return turret;
    }
    // Reads the number from the save and not from the manager, so a test can tell whether a change
    // was really written.
    int Saved() { return SaveManager::Current().GetValue("Unit_Number_Mechanic", SaveMode::Temporary); }
};
}  // namespace

TEST(MechanicsManager, SeatsNoMoreSavedMechanicsThanFreeBotTurretsAndKeepsTheRestCounted) {
    // Three saved mechanics for two turrets: two get a seat, while the third has no body in the
    // level but still counts in the total.
    Crew k(2, 3);
    EXPECT_EQ(k.mechanics->ActiveMechanics().size(), 2u);
    EXPECT_EQ(k.mechanics->TotalMechanics(), 3);
    EXPECT_FALSE(k.mechanics->CanAddMechanic());
    for (TrainWeapon* t : k.turrets->list) EXPECT_FALSE(t->IsFree());
}

TEST(MechanicsManager, AHireIsSeatedAtOnceOnTheLastFreeTurretAndNeverOntoNothing) {
    Crew k(2);
    EXPECT_EQ(k.mechanics->AddMechanicPrice(), 100);
    // No frame follows the hire, so the seating has to happen inside AddMechanic.
    k.mechanics->AddMechanic();
    EXPECT_FALSE(k.turrets->list[1]->IsFree()) << "the last free turret in order";
    EXPECT_TRUE(k.turrets->list[0]->IsFree());
    ASSERT_EQ(k.mechanics->ActiveMechanics().size(), 1u);
    // Being on the active list is not enough: the mechanic must hang from the chosen turret's own
    // seat to move with it.
    EXPECT_EQ(k.mechanics->ActiveMechanics()[0]->transform().parent(), k.turrets->list[1]->MechanicPlace);
    k.mechanics->AddMechanic();
    // The second hire took the first turret, and two mechanics bring the price from 100 to 225.
    EXPECT_EQ(k.mechanics->AddMechanicPrice(), 225);
    k.mechanics->AddMechanic();  // both turrets are manned now
    EXPECT_EQ(k.mechanics->TotalMechanics(), 2);
    EXPECT_EQ(k.mechanics->ActiveMechanics().size(), 2u);
}

TEST(MechanicsManager, AMechanicDiesWithHisTurretTheHireIsLostAndHeVanishesThreeSecondsLater) {
    Crew k(1);
    k.mechanics->AddMechanic();
    ASSERT_EQ(k.Saved(), 1);
    // A handle, because the object is destroyed during the test: it turns false then, where a
    // plain pointer would dangle. It is taken now, since the active list is emptied by the
    // turret's death.
    Handle<MechanicController> mechanic = k.mechanics->ActiveMechanics()[0];
    // 1000 damage against 40 health destroys the turret in one hit. The checks below run without a
    // frame in between, so the loss must be recorded and saved straight away.
    k.turrets->list[0]->Health()->TakeDamage(1000, Vec3(0.f));
    EXPECT_EQ(k.Saved(), 0);
    EXPECT_EQ(k.mechanics->TotalMechanics(), 0);
    EXPECT_TRUE(k.mechanics->ActiveMechanics().empty());
    EXPECT_FALSE(k.mechanics->CanAddMechanic()) << "the wrecked turret takes nobody";
    // Nobody mans the turret any more, yet a wreck does not count as free, so the total must stay
    // at 0.
    k.mechanics->AddMechanic();
    EXPECT_EQ(k.mechanics->TotalMechanics(), 0);
    // Stops at 2.5 seconds, just short of the three; the next second brings it to 3.5, past the
    // removal.
    k.w.Seconds(2.5f);
    EXPECT_TRUE(mechanic) << "the body stays while Death plays";
    k.w.Seconds(1.f);
    EXPECT_FALSE(mechanic);
}
