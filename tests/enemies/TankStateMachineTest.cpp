// The tank on its real template: follow, sprint, leap onto a carriage, smash the train's side around
// the landing spot, jump back; its death and the end of the drive.
#include <gtest/gtest.h>

#include "core/CorePool.h"
#include "enemies/ParticleEmitter.h"
#include "enemies/TankStateMachine.h"
#include "platform/particles/ParticleEffects.h"
#include "platform/particles/ParticleSystem.h"
#include "save/PlayerMoney.h"
#include "EnemyWorld.h"

namespace {
struct TankDrive : EnemyWorld {
    TankStateMachine* tank = nullptr;
    HealthManager* nearTurret = nullptr;  // within the strike radius of the carriage's centre
    HealthManager* farTurret = nullptr;   // outside it
    HealthManager* otherZombie = nullptr; // an enemy next to the landing spot
    HealthManager* soldier = nullptr;     // within the radius, its only collider a trigger
    explicit TankDrive(float dt = 1.f / 60.f) : EnemyWorld(10000.f, dt) {
        Zone(-100.f, "tank", 1);
        nearTurret = Target("NearTurret", {1.5f, 1.5f, 0.5f}, DamageableType::Player);
        farTurret = Target("FarTurret", {0.f, 1.5f, 6.f}, DamageableType::Player);
        otherZombie = Target("Zombie", {-1.f, 1.5f, 0.f}, DamageableType::Enemy);
        soldier = Target("Soldier", {-1.5f, 1.5f, -0.5f}, DamageableType::Player);
        soldier->GetComponent<CapsuleCollider>()->SetTrigger(true);
        Defence();
        tank = First<TankStateMachine>();
        tank->_attackDelay.PresetValue = true;
        tank->_attackDelay.Preset = 3.f;
    }
    // A damageable riding on the carriage at `local`.
    HealthManager* Target(const char* name, Vec3 local, DamageableType type) {
        GameObject* go = w.scene().CreateObject(name, &w.scene().Find("Train/Wagon")->transform());
        go->transform().SetLocalPosition(local);
        go->AddComponent<CapsuleCollider>()->SetRadius(0.4f);
        auto* h = go->AddComponent<HealthManager>();
        h->_damageableType = type;
        h->SetHealth(100.f);
        return h;
    }
    bool RunToState(TankStates state, float seconds = 30.f) {
        return RunUntil(*this, [&] { return tank->CurrentState() == state; }, seconds);
    }
};
}  // namespace

TEST(TankStateMachine, LeapsOntoACarriageSmashesTheTrainSideAroundItAndJumpsBack) {
    TankDrive d;
    ASSERT_NE(d.tank, nullptr);
    const float startX = d.tank->transform().position().x;
    EXPECT_EQ(d.tank->CurrentState(), TankStates::GROUND_RUN);
    ASSERT_TRUE(d.RunToState(TankStates::RUN_TO_TRAIN));
    EXPECT_GE(Time::time(), 3.f);
    ASSERT_TRUE(d.RunToState(TankStates::JUMP_ATTACK));
    EXPECT_EQ(d.tank->transform().parent(), &d.tank->CenterPoint()->transform());
    ASSERT_TRUE(d.RunToState(TankStates::JUMP_BACK, 3.f));
    // Everything of the train's side within the radius took the strike once; nothing else did.
    EXPECT_FLOAT_EQ(d.player->Health, 75.f);
    EXPECT_FLOAT_EQ(d.nearTurret->Health, 75.f);
    EXPECT_FLOAT_EQ(d.soldier->Health, 75.f);
    EXPECT_FLOAT_EQ(d.farTurret->Health, 100.f);
    EXPECT_FLOAT_EQ(d.otherZombie->Health, 100.f);
    // The strike played the shared explosion where the tank landed.
    const ParticleSystem* blast = d.manager->GetComponent<ParticleEmitter>()->Instance(*ParticleEffects::Template("explosion"));
    ASSERT_NE(blast, nullptr);
    EXPECT_TRUE(blast->isPlaying());
    EXPECT_LT(glm::distance(blast->transform().position(), d.tank->transform().position()), 3.f);
    const float rear = d.RearZ();
    ASSERT_TRUE(d.RunToState(TankStates::GROUND_RUN, 2.f));
    // Back on the ground behind the train, at the x it was placed at, off the carriage.
    EXPECT_EQ(d.tank->transform().parent(), nullptr);
    EXPECT_NEAR(d.tank->transform().position().x, startX, 1e-3f);
    EXPECT_NEAR(d.tank->transform().position().y, 0.f, 1e-3f);
    EXPECT_NEAR(d.tank->transform().position().z, rear - 3.f, 1.f);
    // Its timer starts again from the landing.
    d.w.Seconds(2.5f);
    EXPECT_EQ(d.tank->CurrentState(), TankStates::GROUND_RUN);
}

TEST(TankStateMachine, KillingItPaysTheRewardAndADyingTankOutlastsTheFinish) {
    TankDrive d;
    d.manager->_presets[0].ZombiesPrefabData[0].Count = 0;  // no second tank
    d.w.Frame();
    const int money = PlayerMoney(SaveMode::Temporary).GetValue();
    d.tank->healthManager()->TakeDamage(1000.f, {0.f, 0.f, 1.f});
    EXPECT_EQ(PlayerMoney(SaveMode::Temporary).GetValue(), money + 25);
    EXPECT_EQ(d.tank->CurrentState(), TankStates::DEATH);
    d.Finish();
    EXPECT_EQ(d.tank->CurrentState(), TankStates::DEATH);
    // The body stays 3 seconds, then goes back to the pool.
    d.w.Seconds(2.9f);
    EXPECT_TRUE(d.tank->gameObject()->activeSelf());
    EXPECT_EQ(d.manager->AliveEnemiesCount(), 1);
    d.w.Seconds(0.2f);
    EXPECT_FALSE(d.tank->gameObject()->activeSelf());
    EXPECT_EQ(d.manager->AliveEnemiesCount(), 0);
    EXPECT_EQ(CorePool::Current()->IdleCount(*d.tank->SourcePrefab), 1u);
}

TEST(TankStateMachine, AfterThePreFinishATankBackFromAnAttackStandsStill) {
    TankDrive d;
    ASSERT_TRUE(d.RunToState(TankStates::JUMP_ATTACK));
    d.tank->OnPreFinish(5.f, 2.f);  // mid-attack: it finishes the attack first
    EXPECT_EQ(d.tank->CurrentState(), TankStates::JUMP_ATTACK);
    ASSERT_TRUE(d.RunToState(TankStates::IDLE, 4.f));
    const Vec3 stand = d.tank->transform().position();
    d.w.Seconds(1.f);
    EXPECT_EQ(d.tank->transform().position(), stand);
}

TEST(TankStateMachine, ADeadTankStaysThreeSecondsPlusAtMostOneFrameAtAnyFrameTime) {
    for (const float dt : {1.f / 30.f, 1.f / 60.f, 1.f / 144.f, 0.1f}) {
        TankDrive d(dt);
        d.manager->_presets[0].ZombiesPrefabData[0].Count = 0;
        d.w.Frame();
        const float died = Time::time();
        d.tank->healthManager()->TakeDamage(1000.f, {0.f, 0.f, 1.f});
        float gone = -1.f;
        for (int i = 0; i < static_cast<int>(4.f / dt) && gone < 0.f; ++i) {
            d.w.Frame();
            if (!d.tank->gameObject()->activeSelf()) gone = Time::time();
        }
        ASSERT_GE(gone, 0.f) << "dt " << dt;
        EXPECT_GE(gone - died, 3.f - 1e-4f) << "dt " << dt;
        EXPECT_LE(gone - died, 3.f + dt + 1e-4f) << "dt " << dt;
    }
}
