#include <gtest/gtest.h>

#include <vector>

#include "combat/GlobalDamageableTrigger.h"
#include "combat/HealthManager.h"
#include "combat/TrainWeapon.h"
#include "combat/TrainWeaponConfig.h"
#include "combat/WeaponShooting.h"
#include "core/GameBootstrapper.h"
#include "core/ServiceLocator.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace {
// Records the shots instead of launching projectiles.
struct RecordingModule : WeaponShooting {
    std::vector<float> shotTimes;
    std::vector<Vec3> targets;
    void Shoot(Vec3, Vec3 finalPosition, float damage) override {
        shotTimes.push_back(Time::time());
        targets.push_back(finalPosition);
        lastDamage = damage;
    }
    float lastDamage = 0;
};

struct FakeUser : Component, IWeaponInteractable {
    std::vector<std::string> calls;
    ::Transform& Transform() override { return transform(); }
    void OnWeaponDestroy() override { calls.push_back("destroy"); }
    void StartTrainWeaponInteract() override { calls.push_back("start"); }
    void EndTrainWeaponInteract() override { calls.push_back("end"); }
};

TrainWeaponConfig Config() {
    TrainWeaponConfig c;
    c._health = 50;
    c.Levels = {{0, 2, 0.5f, 0}, {1, 4, 0.25f, 100}};
    return c;
}

// A turret on a carriage with a finder volume around it, and enemies to place.
struct TurretWorld {
    TestWorld w;
    std::shared_ptr<TrainWeaponConfig> config = std::make_shared<TrainWeaponConfig>(Config());
    TrainWeapon* turret;
    RecordingModule* module;
    FakeUser* mechanic;
    GameObject* carriage;
    TurretWorld() {
        w.scene().CreateObject("Bootstrap")->AddComponent<GameBootstrapper>();
        GameObject* volume = w.scene().CreateObject("Finder");
        auto* box = volume->AddComponent<BoxCollider>();
        box->SetSize(Vec3(200.f));
        box->SetTrigger(true);
        volume->AddComponent<GlobalDamageableTrigger>();
        carriage = w.scene().CreateObject("Carriage");
        GameObject* go = w.scene().CreateObject("Turret", &carriage->transform());
        go->AddComponent<HealthManager>();
        GameObject* head = w.scene().CreateObject("Head", &go->transform());
        GameObject* seat = w.scene().CreateObject("Seat", &go->transform());
        module = head->AddComponent<RecordingModule>();
        turret = go->AddComponent<TrainWeapon>();
        turret->_config = config;
        turret->_shootingModule = module;
        turret->_horizontalHandler = &head->transform();
        turret->MechanicPlace = &seat->transform();
        turret->_damageLevelData.SavableName = SavableName::TrainWeapon_Damage;
        turret->_fireRateLevelData.SavableName = SavableName::TrainWeapon_FireRate;
        mechanic = w.scene().CreateObject("Mechanic")->AddComponent<FakeUser>();
        w.scene().FindFirst<GameBootstrapper>()->FindAllServices();
        w.Load();
        turret->Initialize();
    }
    HealthManager* Enemy(Vec3 at) {
        GameObject* go = w.scene().CreateObject("Zombie");
        go->transform().SetPosition(at);
        go->AddComponent<SphereCollider>()->SetRadius(0.4f);
        auto* h = go->AddComponent<HealthManager>();
        h->_damageableType = DamageableType::Enemy;
        h->SetHealth(10);
        return h;
    }
};
}  // namespace

TEST(TrainWeapon, FireIsHeldBackUntilMoreThanTheDelayHasPassed) {
    TurretWorld t;
    t.w.Frame();
    EXPECT_FLOAT_EQ(t.turret->Damage, 2.f);
    EXPECT_FLOAT_EQ(t.turret->FireDelay, 0.5f);
    for (int i = 0; i < 90; ++i) {  // 1.5 s of holding the trigger
        t.turret->Fire(Vec3(1, 0, 5));
        t.w.Frame();
    }
    ASSERT_GE(t.module->shotTimes.size(), 2u);
    for (size_t i = 1; i < t.module->shotTimes.size(); ++i)
        EXPECT_GT(t.module->shotTimes[i] - t.module->shotTimes[i - 1], 0.5f - 1e-4f);
    EXPECT_LE(t.module->shotTimes.size(), 3u);
    EXPECT_FLOAT_EQ(t.module->lastDamage, 2.f);
}

TEST(TrainWeapon, MechanicTurnsToTheNearestEnemyAndFiresOnlyWhenAligned) {
    TurretWorld t;
    t.turret->Range = 30;
    t.Enemy({0, 0, -40});  // out of range
    HealthManager* near = t.Enemy({10, 0, 0});
    t.turret->OnStartBotInteract(*t.mechanic);
    EXPECT_EQ(t.mechanic->calls, std::vector<std::string>{"start"});
    EXPECT_EQ(t.mechanic->transform().parent(), t.turret->MechanicPlace);
    t.w.Frames(2);
    // The head still faces +z, 90 degrees off: no shot yet.
    EXPECT_TRUE(t.module->shotTimes.empty());
    t.w.Frames(60);
    ASSERT_FALSE(t.module->shotTimes.empty());
    EXPECT_NEAR(t.module->targets.back().x, near->AimPosition().x, 1e-3f);
    EXPECT_GT(t.turret->_horizontalHandler->forward().x, 0.9f);
    // A dead target is dropped: no more shots while nothing else is in range.
    near->TakeDamage(100, Vec3(0));
    const size_t shots = t.module->shotTimes.size();
    t.w.Frames(60);
    EXPECT_EQ(t.module->shotTimes.size(), shots);
}

TEST(TrainWeapon, DestructionThrowsTheUserOffAndHidesTheTurret) {
    TurretWorld t;
    t.turret->OnStartBotInteract(*t.mechanic);
    t.w.Frame();
    t.turret->Health()->TakeDamage(100, Vec3(0));
    EXPECT_EQ(t.mechanic->calls, (std::vector<std::string>{"start", "destroy", "end"}));
    EXPECT_TRUE(t.turret->IsFree());
    EXPECT_EQ(t.mechanic->transform().parent(), &t.carriage->transform());
    EXPECT_FALSE(t.turret->gameObject()->activeSelf());
}

TEST(TrainWeapon, UpgradeLevelsAreReadFromTheSavedTracks) {
    TurretWorld t;
    t.turret->_damageLevelData.SetValue(1);
    t.turret->OnUpdateStats();
    EXPECT_FLOAT_EQ(t.turret->Damage, 4.f);
    EXPECT_FLOAT_EQ(t.turret->FireDelay, 0.5f) << "the rate-of-fire track is separate";
    t.turret->_fireRateLevelData.SetValue(7);  // above the table: the last row
    t.turret->OnUpdateStats();
    EXPECT_FLOAT_EQ(t.turret->FireDelay, 0.25f);
}
