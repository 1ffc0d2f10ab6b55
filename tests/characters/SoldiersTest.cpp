// Hired soldiers on a small train: spawning into places, hires, death, redistribution after a
// purchase, stats from the upgrade table, and the fight in the defence phase.
#include <gtest/gtest.h>

#include "characters/soldiers/SoldierPlace.h"
#include "characters/soldiers/SoldierPlacesManager.h"
#include "characters/soldiers/SoldierStateMachine.h"
#include "characters/soldiers/SoldiersManager.h"
#include "combat/GlobalDamageableTrigger.h"
#include "combat/HealthManager.h"
#include "combat/MeleeWeapon.h"
#include "combat/RangedWeapon.h"
#include "combat/WeaponShooting.h"
#include "core/GameBootstrapper.h"
#include "core/GameStatesManager.h"
#include "core/Signal.h"
#include "core/Updater.h"
#include "core/signals/OnUpdateUpgrade.h"
#include "platform/KeyValueStore.h"
#include "platform/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "save/SaveManager.h"
#include "support/TestWorld.h"
#include "util/View.h"

namespace {
// The level's frame updater, as the level state machine ticks it.
struct Ticker : Component {
    // Without this component nothing in these tests would tick the objects registered with the
    // static Updater.
    void Update() override { Updater::Tick(); }
};

// Notes the time of each shot and ignores its arguments, so a target keeps its health however long
// the soldier fires at it.
struct RecordingModule : WeaponShooting {
    std::vector<float> shots;
    void Shoot(Vec3, Vec3, float) override { shots.push_back(Time::time()); }
};

// Three levels, one row each. In the first row 50 is the health, 0.5 the delay between shots and
// the closing 0 the price. A price is read from the row being bought: going from level 0 to 1
// costs 100.
SoldierUpgradeConfig Table() {
    SoldierUpgradeConfig c;
    c.Levels = {{0, 50, 0.5f, 4, 8, CharacterWeaponID::Pistol, CharacterWeaponID::Knife, 0},
                {1, 80, 0.4f, 6, 10, CharacterWeaponID::Rifle, CharacterWeaponID::Knife, 100},
                {2, 120, 0.3f, 9, 12, CharacterWeaponID::RocketLauncher, CharacterWeaponID::Knife, 200}};
    c.OnUpdateConfigs();
    return c;
}

// Carries a pistol, a rifle and a knife but no rocket launcher, which lets the tests ask for a
// weapon the soldier lacks.
GameObject* BuildSoldier(Scene& scene) {
    GameObject* go = scene.CreateObject("Soldier");
    go->AddComponent<HealthManager>();
    GameObject* hand = scene.CreateObject("Hand", &go->transform());
    for (CharacterWeaponID id : {CharacterWeaponID::Pistol, CharacterWeaponID::Rifle}) {
        GameObject* gun = scene.CreateObject(EnumName(id), &hand->transform());
        auto* weapon = gun->AddComponent<RangedWeapon>();
        weapon->_weaponID = id;
        weapon->_shootingModule = gun->AddComponent<RecordingModule>();
        // Weapons start inactive, so an active one in a test must have been switched on by the
        // soldier's own equipping.
        gun->SetActive(false);
    }
    GameObject* knife = scene.CreateObject("Knife", &hand->transform());
    knife->AddComponent<MeleeWeapon>()->_weaponID = CharacterWeaponID::Knife;
    knife->SetActive(false);
    // Added last, when the weapons already hang under the soldier.
    go->AddComponent<SoldierStateMachine>();
    return go;
}

// Places A (z -2) and B (z -6) are usable from the start, C (z -10) once carriage 2 is bought.
struct Squad {
    TestWorld w;
    SoldierPlacesManager* places;
    SoldiersManager* soldiers;
    SoldierPlace *a, *b, *c;
    // Order matters here: scene objects, services, load, saved values, a frame, then the places
    // and last the soldiers. The parameter saved is the stored number of hires and healthLevel the
    // row of the upgrade table used for health.
    explicit Squad(int saved = 0, int healthLevel = 0) {
        PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
        auto* boot = w.scene().CreateObject("Bootstrap")->AddComponent<GameBootstrapper>();
        // The updater is static and outlives a test's scene, so entries from an earlier test are
        // dropped first.
        Updater::Clear();
        w.scene().CreateObject("Updater")->AddComponent<Ticker>();
        GameObject* volume = w.scene().CreateObject("Finder");
        // Centred on the origin, a size of 200 reaches 100 units each way, which covers the train
        // and the enemies placed near it.
        volume->AddComponent<BoxCollider>()->SetSize(Vec3(200.f));
        volume->GetComponent<BoxCollider>()->SetTrigger(true);
        volume->AddComponent<GlobalDamageableTrigger>();
        GameObject* train = w.scene().CreateObject("Train");
        places = train->AddComponent<SoldierPlacesManager>();
        a = Place(train, "A", -2);
        b = Place(train, "B", -6);
        c = Place(train, "C", -10);
        BoolSaveData wagon2;
        wagon2.WagonID = WagonID::Wagon_2;
        c->_dependencies._dependencies = {wagon2};
        soldiers = w.scene().CreateObject("Soldiers")->AddComponent<SoldiersManager>();
        soldiers->_soldiersNumberSaveData = Record(UnitID::Soldier, SavableName::Unit_Number);
        soldiers->_soldiersHealthSaveData = Record(UnitID::Soldier, SavableName::Unit_Health);
        soldiers->_soldiersDamageSavedata = Record(UnitID::Soldier, SavableName::Unit_Damage);
        soldiers->_upgradeConfig = std::make_shared<SoldierUpgradeConfig>(Table());
        soldiers->_soldierPrefab = std::make_shared<Prefab>(Prefab{"Soldier", BuildSoldier});
        boot->FindAllServices();
        w.Load();
        // Stored before the managers are initialized, so the squad is built from these numbers.
        // The keys match the records made above from unit and name.
        SaveManager::Current().SetValue("Unit_Number_Soldier", saved, SaveMode::Temporary);
        SaveManager::Current().SetValue("Unit_Health_Soldier", healthLevel, SaveMode::Temporary);
        w.Frame();
        // The places go first, because spawning soldiers asks them for free places.
        places->Initialize();
        soldiers->Initialize();
        w.Frame();
    }
    static IntSaveData Record(UnitID unit, SavableName name) {
        IntSaveData r;
        r.SavableName = name;
        r.UnitID = unit;
        return r;
    }
    SoldierPlace* Place(GameObject* parent, const char* name, float z) {
        GameObject* go = w.scene().CreateObject(name, &parent->transform());
        go->transform().SetPosition({1, 1.5f, z});
        // Turned by 90 degrees, a place faces sideways while soldiers walk along z. A soldier that
        // kept its walking direction on arrival would therefore fail the facing check.
        go->transform().SetEulerAngles({0, 90, 0});
        w.scene().CreateObject("Marker", &go->transform())->AddComponent<View>();
        return go->AddComponent<SoldierPlace>();
    }
    // Counts in hire order among the soldiers still active, so an index can mean another soldier
    // after a loss. Take the pointer before killing or destroying one. An index past the end
    // throws.
    SoldierStateMachine* Soldier(size_t i) { return soldiers->ActiveSoldiers().at(i); }
    HealthManager* Enemy(Vec3 at) {
        GameObject* go = w.scene().CreateObject("Zombie");
        go->transform().SetPosition(at);
        go->AddComponent<SphereCollider>()->SetRadius(0.4f);
        auto* h = go->AddComponent<HealthManager>();
        h->_damageableType = DamageableType::Enemy;
        // Health is set before the next frame, because the finder does not register a body that
        // enters its volume with zero health. With 1000 points the enemy also outlasts the fights
        // here.
        h->SetHealth(1000);
        return h;
    }
    void Defence() { GameStatesManager::Current()->StartState(GameProgressionState::Defence); }
};
}  // namespace

TEST(SoldiersManager, SpawnsTheSavedSoldiersIntoTheFreePlacesFromTheRearOfTheHierarchy) {
    Squad s(5);  // two usable places
    // Of five saved hires two get a place. The last free place is handed out first, so soldier 0
    // takes B and soldier 1 takes A.
    ASSERT_EQ(s.soldiers->ActiveSoldiers().size(), 2u);
    EXPECT_EQ(s.Soldier(0)->Place, s.b);
    EXPECT_EQ(s.Soldier(1)->Place, s.a);
    // The link holds both ways: the place knows its soldier's object, and the soldier hangs under
    // the place in the hierarchy.
    EXPECT_EQ(s.b->Soldier.Get(), s.Soldier(0)->gameObject());
    EXPECT_EQ(s.Soldier(0)->transform().parent(), &s.b->transform());
    EXPECT_EQ(s.soldiers->TotalSoldiers(), 5) << "hires beyond the places stay counted";
    EXPECT_FALSE(s.soldiers->CanAddSoldier());
}

TEST(SoldiersManager, AHireStandsAtItsPlaceAtOnceAndIsRefusedWithoutAFreePlace) {
    Squad s;
    s.soldiers->AddSoldier();
    ASSERT_EQ(s.soldiers->ActiveSoldiers().size(), 1u);
    // Checked without running a frame, so the soldier has to be put on its place during the hire
    // itself and not walk there.
    EXPECT_LT(glm::distance(s.Soldier(0)->transform().position(), s.b->Position()), 1e-4f);
    // The dead soldier's body keeps place B for the rest of the level: with one hire left and two
    // usable places there is still no place to stand on.
    s.soldiers->AddSoldier();
    // Soldier 1 stands at A, since the first hire took B. Its death lowers the count from 2 to 1,
    // yet A stays taken, so the next hire is refused for want of a place and not because of the
    // count.
    s.Soldier(1)->Health()->TakeDamage(1000, Vec3(0.f));
    EXPECT_EQ(s.soldiers->TotalSoldiers(), 1);
    EXPECT_FALSE(s.a->IsFree());
    EXPECT_FALSE(s.soldiers->CanAddSoldier());
    s.soldiers->AddSoldier();
    EXPECT_EQ(s.soldiers->TotalSoldiers(), 1);
}

TEST(SoldiersManager, ADeadSoldierLosesItsHireAndItsBodyIsRemovedTwoSecondsLater) {
    Squad s(1);
    SoldierStateMachine* soldier = s.Soldier(0);
    // 1000 is far above the 50 health of level 0. The checks that follow run before any frame, so
    // state, count and list must all change within this call.
    soldier->Health()->TakeDamage(1000, Vec3(0.f));
    EXPECT_EQ(soldier->CurrentState(), SoldierStates::DEATH);
    EXPECT_EQ(s.soldiers->TotalSoldiers(), 0);
    EXPECT_TRUE(s.soldiers->ActiveSoldiers().empty());
    EXPECT_FALSE(s.b->IsFree());
    // The two waits bracket the two seconds: the body is still there at 1.8 and gone at 2.2.
    s.w.Seconds(1.8f);
    EXPECT_TRUE(soldier->gameObject()->activeSelf());
    s.w.Seconds(0.4f);
    // The body is switched off and moved far away rather than destroyed, which is why the pointer
    // can still be read.
    EXPECT_FALSE(soldier->gameObject()->activeSelf());
    EXPECT_LT(glm::distance(soldier->transform().position(), Vec3(999.f)), 1e-3f);
}

TEST(SoldiersManager, APurchaseThatUnlocksAPlaceMovesTheSoldiersInHireOrderToTheRearmostPlaces) {
    Squad s(2);
    // The signal stands for any upgrade, so it must not start a move when the set of usable places
    // is the same as before.
    Signal::Current()->Fire(OnUpdateUpgrade{});  // nothing changed: nobody moves
    EXPECT_EQ(s.Soldier(0)->CurrentState(), SoldierStates::IDLE);
    SaveManager::Current().SetValue("Wagon_Bought_Wagon_2", 1, SaveMode::Temporary);
    Signal::Current()->Fire(OnUpdateUpgrade{});
    SoldierStateMachine* first = s.Soldier(0);
    // With C unlocked, the first hire goes from B to C and the second from A to B, which leaves A
    // empty.
    EXPECT_EQ(first->Place, s.c);
    EXPECT_EQ(first->CurrentState(), SoldierStates::MOVETOPLACE);
    // Each move frees the place it leaves, so the second-hired soldier follows into B.
    EXPECT_EQ(s.Soldier(1)->Place, s.b);
    EXPECT_TRUE(s.a->IsFree());
    // C lies at z -10 and B at -6, so the walk takes 0.8 seconds and the rest is margin.
    s.w.Seconds(1.5f);  // 4 units at 5 per second
    EXPECT_EQ(first->CurrentState(), SoldierStates::IDLE);
    EXPECT_LT(glm::distance(first->transform().position(), s.c->Position()), 1e-4f);
    // Both vectors have unit length, so a dot product of 1 means the soldier has turned to face
    // the way its place does.
    EXPECT_NEAR(glm::dot(first->transform().forward(), s.c->transform().forward()), 1.f, 1e-4f);
}

TEST(SoldiersManager, HealthComesFromTheHealthTrackAndWeaponsFromTheDamageTrack) {
    // One soldier with health level 2 and damage level 0. The two tracks point at different rows,
    // so mixing them up would show.
    Squad s(1, 2);
    SoldierStateMachine* soldier = s.Soldier(0);
    EXPECT_FLOAT_EQ(soldier->Health()->TotalHealth, 120.f);
    EXPECT_EQ(soldier->ActiveWeapon(), CharacterWeaponID::Pistol);
    // Kept so that the old gun can be checked after the switch to the rifle.
    RangedWeapon* pistol = soldier->EquippedRangedWeapon();
    EXPECT_TRUE(pistol->IsActive());
    // Row 2 is the last in the table, so the health track has nothing left to buy.
    EXPECT_FALSE(s.soldiers->CanUpgradeSoldierHealthLevel());
    EXPECT_EQ(s.soldiers->UpgradeSoldierDamageLevelPrice(), 100);
    // Reaches a soldier that is already standing, and does so without waiting for a frame.
    s.soldiers->UpgradeSoldierDamageLevel();
    EXPECT_EQ(soldier->ActiveWeapon(), CharacterWeaponID::Rifle);
    EXPECT_FALSE(pistol->IsActive());
    EXPECT_TRUE(soldier->EquippedRangedWeapon()->IsActive());
    ASSERT_NE(soldier->EquippedMeleeWeapon(), nullptr);
    EXPECT_FALSE(soldier->EquippedMeleeWeapon()->IsActive()) << "the blade stays hidden behind the gun";
    s.soldiers->UpgradeSoldierDamageLevel();  // names a launcher the soldier does not carry
    // The level goes up, but the rifle stays in hand: an upgrade must not leave a soldier unarmed
    // when its new gun is missing.
    EXPECT_EQ(soldier->ActiveWeapon(), CharacterWeaponID::Rifle);
    EXPECT_TRUE(soldier->EquippedRangedWeapon()->IsActive());
}

TEST(SoldierStateMachine, PicksMeleeOrTheGunByTheTargetsDistanceAndOnlyInTheDefencePhase) {
    struct Case {
        float distance;
        SoldierStates expected;
    };
    // The two distances bracket the switch from blade to gun at 3 units. Each gets a new squad, so
    // no state carries over.
    for (const Case& c : {Case{2.9f, SoldierStates::MELEE}, Case{3.1f, SoldierStates::SHOOTING}}) {
        Squad s(1);
        SoldierStateMachine* soldier = s.Soldier(0);
        // The offset is taken from the soldier's aim position and not from its feet, so the enemy
        // really stands 2.9 or 3.1 units from the point being measured.
        const Vec3 aim = soldier->Health()->AimPosition();
        s.Enemy(aim + Vec3(c.distance, 0.f, 0.f));
        // Long enough for the enemy to enter the finder's volume, so staying idle is due to the
        // phase and not to an unregistered target.
        s.w.Seconds(0.5f);
        EXPECT_EQ(soldier->CurrentState(), SoldierStates::IDLE) << "the upgrade phase: no search";
        s.Defence();
        s.w.Seconds(0.3f);
        EXPECT_EQ(soldier->CurrentState(), c.expected) << "enemy at " << c.distance;
    }
}

TEST(SoldierStateMachine, ShootsAtMostOncePerFireDelayAndSearchesAgainWhenTheTargetDies) {
    Squad s(1);
    SoldierStateMachine* soldier = s.Soldier(0);
    // At 10 units the enemy is beyond the reach of the blade, so the soldier has to use its gun.
    HealthManager* zombie = s.Enemy(soldier->transform().position() + Vec3(10.f, 0.f, 0.f));
    s.Defence();
    s.w.Seconds(2.f);
    auto* module = static_cast<RecordingModule*>(
        soldier->EquippedRangedWeapon()->GetComponent<RecordingModule>());
    // Two seconds at a delay of 0.5 leave room for about four shots. Asking for three allows for
    // the time spent finding the target.
    ASSERT_GE(module->shots.size(), 3u);
    // The small tolerance absorbs float rounding in the recorded times.
    for (size_t i = 1; i < module->shots.size(); ++i) EXPECT_GT(module->shots[i] - module->shots[i - 1], 0.5f - 1e-4f);
    EXPECT_EQ(soldier->CurrentTarget(), zombie);
    zombie->TakeDamage(1e6f, Vec3(0.f));
    s.w.Frame();
    // Still the defence phase, so losing the target leads back to searching and not to idling.
    EXPECT_EQ(soldier->CurrentState(), SoldierStates::SCAN);
}

TEST(SoldierStateMachine, WithoutTheGunItsLevelNamesItStillTakesItsBlade) {
    // Starts with nobody hired, so the table can be swapped before the first soldier reads it.
    Squad s;
    SoldierUpgradeConfig table = Table();
    table.Levels[0].RangedWeaponID = CharacterWeaponID::RocketLauncher;  // not carried
    s.soldiers->_upgradeConfig = std::make_shared<SoldierUpgradeConfig>(table);
    s.soldiers->AddSoldier();
    SoldierStateMachine* soldier = s.Soldier(0);
    EXPECT_EQ(soldier->EquippedRangedWeapon(), nullptr);
    ASSERT_NE(soldier->EquippedMeleeWeapon(), nullptr);
    // The blade is hidden only while a gun is in hand. With no gun it is shown and becomes the
    // active weapon.
    EXPECT_TRUE(soldier->EquippedMeleeWeapon()->IsActive());
    EXPECT_EQ(soldier->ActiveWeapon(), CharacterWeaponID::Knife);
}

TEST(SoldiersManager, ASoldierDestroyedWithoutDyingDropsOutOfTheSquad) {
    Squad s(5);
    // Taken before the other soldier is destroyed, because the survivor then moves from index 1 to
    // 0.
    SoldierStateMachine* kept = s.Soldier(1);
    // No damage is dealt, so the death path never runs; the squad has to notice the loss by
    // itself.
    s.w.scene().Destroy(s.Soldier(0)->gameObject());
    s.w.Frame();
    ASSERT_EQ(s.soldiers->ActiveSoldiers().size(), 1u);
    EXPECT_EQ(s.Soldier(0), kept);
    // Moving the squad touches only the one left.
    s.soldiers->ReplaceUnits({s.a, s.b});
    s.w.Frame();
    EXPECT_EQ(s.soldiers->ActiveSoldiers().size(), 1u);
}
