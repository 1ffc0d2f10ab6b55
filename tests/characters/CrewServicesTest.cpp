/*
 * Builds a small crew of places, soldiers and mechanics and checks which places count as usable,
 * when a hire is accepted and what the next one costs. The Crew fixture adds the managers and
 * places, has the bootstrapper find the services, runs a frame and then initializes the places.
 * The crew tests change place flags, saved values or the game state and read the managers' answers
 * straight away. The detector test needs none of this and works in a bare world.
 */
#include <gtest/gtest.h>

#include "characters/mechanics/MechanicsManager.h"
#include "characters/player/AnyDetector.h"
#include "characters/soldiers/SoldierPlace.h"
#include "characters/soldiers/SoldierPlacesManager.h"
#include "characters/soldiers/SoldierStateMachine.h"
#include "characters/soldiers/SoldiersManager.h"
#include "combat/HealthManager.h"
#include "core/GameBootstrapper.h"
#include "core/GameStatesManager.h"
#include "core/Signal.h"
#include "core/signals/OnUpdateUpgrade.h"
#include "platform/KeyValueStore.h"
#include "platform/physics/SphereCollider.h"
#include "save/SaveManager.h"
#include "support/TestWorld.h"
#include "util/View.h"

namespace {
// Places A, B (free to use) and C (needs carriage 2), each with a marker view, on one manager.
struct Crew {
    TestWorld w;
    SoldierPlacesManager* places;
    SoldiersManager* soldiers;
    MechanicsManager* mechanics;
    SoldierPlace* a;
    SoldierPlace* b;
    SoldierPlace* c;
    Crew() {
        PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
        auto* boot = w.scene().CreateObject("Bootstrap")->AddComponent<GameBootstrapper>();
        auto* crew = w.scene().CreateObject("Crew");
        places = crew->AddComponent<SoldierPlacesManager>();
        soldiers = crew->AddComponent<SoldiersManager>();
        // These two fields make up the save key: name and unit together give
        // "Unit_Number_Soldier", which the hiring test reads back.
        soldiers->_soldiersNumberSaveData.SavableName = SavableName::Unit_Number;
        soldiers->_soldiersNumberSaveData.UnitID = UnitID::Soldier;
        mechanics = crew->AddComponent<MechanicsManager>();
        mechanics->_mechanicsNumberSaveData.SavableName = SavableName::Unit_Number;
        mechanics->_mechanicsNumberSaveData.UnitID = UnitID::Mechanic;
        a = Place(crew, "A", -2);
        b = Place(crew, "B", -6);
        c = Place(crew, "C", -10);
        BoolSaveData wagon2;
        // Ties place C to the purchase that the first test stores under "Wagon_Bought_Wagon_2".
        wagon2.WagonID = WagonID::Wagon_2;
        c->_dependencies._dependencies = {wagon2};
        // Has to come after the managers are added, so that there is something to find.
        boot->FindAllServices();
        w.Frame();
        places->Initialize();
    }
    SoldierPlace* Place(GameObject* parent, const char* name, float z) {
        auto* go = w.scene().CreateObject(name, &parent->transform());
        go->transform().SetPosition({1, 1.5f, z});
        auto* p = go->AddComponent<SoldierPlace>();
        w.scene().CreateObject("Marker", &go->transform())->AddComponent<View>();
        return p;
    }
};
}  // namespace

TEST(SoldierPlacesManager, UsablePlacesFollowThePurchasesAndTheLastFreeOneIsHandedOut) {
    Crew k;
    EXPECT_EQ(k.places->ActivePlacesCount(), 2);
    // B is the last usable place in creation order, because C is still locked.
    EXPECT_EQ(k.places->GetFreePlace(), k.b);
    EXPECT_FALSE(k.c->Marker()->IsActive());
    k.b->HasSoldier = true;
    EXPECT_EQ(k.places->GetFreePlace(), k.a);
    EXPECT_EQ(k.places->FreePlacesCount(), 1);
    // The purchase is stored before the signal is fired, so whoever handles the signal can already
    // read it.
    SaveManager::Current().SetValue("Wagon_Bought_Wagon_2", 1, SaveMode::Temporary);
    Signal::Current()->Fire(OnUpdateUpgrade{});
    EXPECT_EQ(k.places->ActivePlacesCount(), 3);
    EXPECT_TRUE(k.c->Marker()->IsActive());
    EXPECT_EQ(k.places->GetFreePlace(), k.c);
    // The defence phase hides the markers of free and taken places alike; B is still taken here.
    GameStatesManager::Current()->StartState(GameProgressionState::Defence);
    for (auto* p : {k.a, k.b, k.c}) EXPECT_FALSE(p->Marker()->IsActive());
}

TEST(SoldiersAndMechanics, HiresFollowTheFreePlacesAndTurretsAndThePricesTheSavedNumbers) {
    Crew k;
    // A soldier without weapons is enough, since this test looks at counts and prices and not at
    // fighting.
    k.soldiers->_soldierPrefab = std::make_shared<Prefab>(Prefab{"Soldier", [](Scene& scene) {
        GameObject* go = scene.CreateObject("Soldier");
        go->AddComponent<HealthManager>();
        go->AddComponent<SoldierStateMachine>();
        return go;
    }});
    EXPECT_EQ(k.soldiers->AddSoldierPrice(), 100);
    EXPECT_TRUE(k.soldiers->CanAddSoldier());
    k.soldiers->AddSoldier();
    k.soldiers->AddSoldier();
    EXPECT_EQ(k.soldiers->TotalSoldiers(), 2);
    EXPECT_FALSE(k.soldiers->CanAddSoldier());  // two usable places
    k.soldiers->AddSoldier();
    EXPECT_EQ(k.soldiers->TotalSoldiers(), 2) << "a hire without a free place is refused";
    // The price follows the number hired: 100 with none, 225 with two. The refused third hire has
    // not raised it.
    EXPECT_EQ(k.soldiers->AddSoldierPrice(), 225);
    EXPECT_EQ(SaveManager::Current().GetValue("Unit_Number_Soldier", SaveMode::Temporary), 2);
    EXPECT_FALSE(k.mechanics->CanAddMechanic());  // no turret to man
    k.mechanics->AddMechanic();
    EXPECT_EQ(k.mechanics->TotalMechanics(), 0) << "a mechanic is not hired onto nothing";
    EXPECT_EQ(k.mechanics->AddMechanicPrice(), 100);
}

TEST(AnyDetector, SeesCollidersOfItsLayersWithinItsRadius) {
    TestWorld w;
    auto* detector = w.scene().CreateObject("Detector")->AddComponent<AnyDetector>();
    auto* zombie = w.scene().CreateObject("Zombie");
    zombie->transform().SetPosition({0, 0, 10});
    zombie->SetLayer(3);
    zombie->AddComponent<SphereCollider>();
    w.Frame();
    EXPECT_FALSE(detector->Any());
    // No frame runs between the move and the check, so Any() has to work from the current position
    // and not from a result kept from an earlier frame.
    zombie->transform().SetPosition({0, 0, 3});
    EXPECT_TRUE(detector->Any());
    // The zombie is still 3 units away but on layer 3, so the mask alone now rules it out.
    detector->_layerMask = LayerMask::Layer(4);
    EXPECT_FALSE(detector->Any());
}
