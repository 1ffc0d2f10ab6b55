// The zombie's life on a real template: the chase behind the train, boarding, the fight on the deck,
// death and hand-back, and the end of the drive.
#include <gtest/gtest.h>

#include "core/CorePool.h"
#include "enemies/ZombieStateMachine.h"
#include "platform/render/MeshRenderer.h"
#include "save/PlayerMoney.h"
#include "support/SoundLog.h"
#include "EnemyWorld.h"

namespace {
// Set-up shared by the single-zombie tests: the boarding cap and the zone must be in place before
// Defence(), because the spawn happens inside that call and First() picks up the result. The
// pointer is still read after a death, since a killed zombie goes back to the pool instead of
// being deleted.
struct ZombieDrive : EnemyWorld {
    ZombieStateMachine* zombie = nullptr;
    explicit ZombieDrive(int boardingCap = 10, float preFinishZ = 10000.f) : EnemyWorld(preFinishZ) {
        manager->_attackTrainNumber = boardingCap;
        Zone(-100.f, "zombie", 1);
        Defence();
        zombie = First<ZombieStateMachine>();
    }
    // The result says whether the state was seen within the limit, so a zombie that gets stuck
    // fails the caller's assertion instead of hanging the test.
    bool RunToState(ZombieState state, float seconds = 40.f) {
        return RunUntil(*this, [&] { return zombie->CurrentState() == state; }, seconds);
    }
    // Goes through the normal damage path with far more damage than the zombie has health. The
    // impulse matters as well as the damage: it decides whether the body is thrown, stays in place
    // or vanishes at once.
    void Kill(Vec3 impulse) { zombie->healthManager()->TakeDamage(1000.f, impulse); }
};
}  // namespace

TEST(ZombieStateMachine, SpawnedInTheDefenceNotificationItBoardsAtTheRearAndHitsThePlayer) {
    ZombieDrive d;
    // The spawner heard of the phase before the train's markers did; the zombie still got its points.
    ASSERT_NE(d.zombie, nullptr);
    ASSERT_NE(d.zombie->JumpPoint(), nullptr);
    EXPECT_EQ(d.zombie->CurrentState(), ZombieState::GROUND_RUN);
    ASSERT_TRUE(d.RunToState(ZombieState::JUMP));
    EXPECT_EQ(d.zombie->AttackTrainState(), TrainAttackState::AttackTrain);
    // Attached below its jump point, the train carries it along.
    EXPECT_EQ(d.zombie->transform().parent(), &d.zombie->JumpPoint()->transform());
    // SCAN can be over very soon after landing, so a zombie that has already moved on to
    // MOVE_TO_TARGET also counts as having finished its jump.
    ASSERT_TRUE(d.RunToState(ZombieState::SCAN, 3.f) || d.zombie->CurrentState() == ZombieState::MOVE_TO_TARGET);
    EXPECT_NEAR(d.zombie->transform().localScale().x, 0.75f, 1e-3f);
    // The run stops at the first loss of health, so the next check sees exactly one hit: 100 - 5 =
    // 95.
    ASSERT_TRUE(RunUntil(d, [&] { return d.player->Health < 100.f; }, 20.f));
    EXPECT_FLOAT_EQ(d.player->Health, 95.f);
    EXPECT_EQ(d.zombie->CurrentTarget(), d.player);
    // On the deck it never leaves the carriage's width.
    EXPECT_LE(std::abs(d.zombie->transform().position().x), 2.2f + 1e-4f);
    // The next hit waits for the attack delay.
    d.w.Seconds(1.9f);
    // The two waits bracket the attack delay: at 1.9 s the health is still 95, and at 2.1 s the
    // second hit has brought it to 90.
    EXPECT_FLOAT_EQ(d.player->Health, 95.f);
    d.w.Seconds(0.2f);
    EXPECT_FLOAT_EQ(d.player->Health, 90.f);
}

TEST(ZombieStateMachine, WithoutPermissionItKeepsToTheBandBehindTheRearMarker) {
    // With a cap of 0 no zombie may board, so this one stays on the ground however long the test
    // runs.
    ZombieDrive d(0);
    ASSERT_TRUE(RunUntil(d, [&] { return d.zombie->AttackTrainState() == TrainAttackState::ReadyToAttack; }, 30.f));
    // It asked once it came within 5 units, and on the same frame began to fall back.
    EXPECT_GT(d.zombie->transform().position().z, d.RearZ() - 5.5f);
    EXPECT_TRUE(d.zombie->RunBack());
    // Both extremes start far outside the possible range on the wrong side, so the first frame
    // replaces them.
    float nearest = -1e9f, farthest = 1e9f;
    bool ranForwardAgain = false;
    for (int i = 0; i < 60 * 40; ++i) {
        d.w.Frame();
        // Negative while the zombie is behind the marker, so the largest value is the closest
        // approach and the smallest is the furthest retreat.
        const float behind = d.zombie->transform().position().z - d.RearZ();
        nearest = std::max(nearest, behind);
        farthest = std::min(farthest, behind);
        // Latches once the zombie turns forward again; without it, a zombie that fell back and
        // stayed there could still pass the two distance checks.
        ranForwardAgain |= !d.zombie->RunBack();
    }
    EXPECT_TRUE(ranForwardAgain);
    EXPECT_EQ(d.zombie->CurrentState(), ZombieState::GROUND_RUN);
    // The band runs from 5 to 30 units behind the marker, with half a unit allowed for overshoot
    // at each end, so the limits are -4.5 and -30.5.
    EXPECT_LT(nearest, -5.f + 0.5f);
    EXPECT_GT(farthest, -30.f - 0.5f);
}

TEST(ZombieStateMachine, KillingHitsKnockBackOrVanishAndTheBodyGoesBackToThePool) {
    struct Case {
        const char* name;
        Vec3 impulse;
        float vanishAfter;  // seconds until handed back
        float knockBack;    // horizontal distance travelled
    };
    // A horizontal impulse carries the body 3 units during its last second, a vertical one keeps
    // it for the same second without horizontal travel, and a zero impulse hands it back at once.
    const Case cases[] = {{"sideways hit", {1.f, 0.f, 0.f}, 1.f, 3.f},
                          {"vertical hit", {0.f, 1.f, 0.f}, 1.f, 0.f},
                          {"no impulse", {0.f, 0.f, 0.f}, 0.f, 0.f}};
    // Each case builds its own world, so the pool, alive and kill counts below start afresh.
    for (const Case& c : cases) {
        ZombieDrive d;
        d.w.Frame();  // the kill reward listens from the zombie's first frame
        // The balances are noted before the kill and compared as differences, so the checks don't
        // depend on what was there at the start.
        const int money = PlayerMoney(SaveMode::Temporary).GetValue();
        const int stored = PlayerMoney(SaveMode::Instant).GetValue();
        const Prefab& zombie = *d.zombie->SourcePrefab;
        const Vec3 start = d.zombie->transform().position();
        d.Kill(c.impulse);
        EXPECT_EQ(d.zombie->AttackTrainState(), TrainAttackState::Run) << c.name;
        // Without an impulse the body is already back in the pool when Kill() returns, so there is
        // no DEATH phase to look at.
        if (c.vanishAfter > 0.f) {
            EXPECT_EQ(d.zombie->CurrentState(), ZombieState::DEATH) << c.name;
            // Stops 0.05 s short of the hand-back, when 95% of the way is covered: 3 x 0.95 = 2.85
            // units for the sideways hit. The wait of 0.1 s further down then passes the
            // one-second mark.
            d.w.Seconds(c.vanishAfter - 0.05f);
            EXPECT_TRUE(d.zombie->gameObject()->activeSelf()) << c.name;
            const Vec3 flown = d.zombie->transform().position() - start;
            EXPECT_NEAR(std::hypot(flown.x, flown.z), c.knockBack * 0.95f, 0.1f) << c.name;
            d.w.Seconds(0.1f);
        }
        EXPECT_FALSE(d.zombie->gameObject()->activeSelf()) << c.name;
        EXPECT_EQ(CorePool::Current()->IdleCount(zombie), 1u) << c.name;
        EXPECT_EQ(d.manager->AliveEnemiesCount(), 0) << c.name;
        EXPECT_EQ(d.manager->AliveCount(zombie), 0) << c.name;
        EXPECT_EQ(d.manager->KillsCount(), 1) << c.name;
        // The reward goes to the level's temporary balance only.
        EXPECT_EQ(PlayerMoney(SaveMode::Temporary).GetValue(), money + 2) << c.name;
        EXPECT_EQ(PlayerMoney(SaveMode::Instant).GetValue(), stored) << c.name;
        // The pooled object is used again, so a listener left on it would carry over into the next
        // life.
        EXPECT_EQ(d.zombie->OnDeathEvent.Count(), 0u) << c.name;
    }
}

TEST(ZombieStateMachine, ItIsHeardBoardingHitAndDyingAndAHitFlashesItsBody) {
    // Declared before the drive so that it is already listening while the zombie is being spawned.
    SoundLog sounds;
    ZombieDrive d;
    ASSERT_TRUE(d.RunToState(ZombieState::JUMP));
    EXPECT_EQ(sounds.Count("zombie_groan"), 1);
    MeshRenderer* look = d.zombie->GetComponent<MeshRenderer>();
    // A copy, not a reference, so it keeps the resting colour while the renderer's own value
    // changes.
    const Vec4 rest = look->color;
    // One point of damage leaves the zombie alive, which separates the hit sound and flash from
    // those of a death.
    d.zombie->healthManager()->TakeDamage(1.f, Vec3(0.f));
    EXPECT_EQ(sounds.Count("impact_hit"), 1);
    EXPECT_GT(look->color.x, rest.x) << "the hit lights the body up";
    d.w.Seconds(0.2f);
    EXPECT_EQ(look->color, rest);
    // Killed mid-flash: the pooled body keeps its own colour for its next life.
    d.zombie->healthManager()->TakeDamage(1.f, Vec3(0.f));
    // The zero impulse hands the body back inside this call. No frame passes in which the flash
    // could fade, so the colour has to be restored as part of the death itself.
    d.Kill(Vec3(0.f));
    EXPECT_EQ(sounds.Count("zombie_death"), 1);
    EXPECT_FALSE(d.zombie->gameObject()->activeSelf());
    EXPECT_EQ(look->color, rest);
}

TEST(ZombieStateMachine, KilledInMidJumpItNeverLands) {
    ZombieDrive d;
    // The first zombie was spawned in the constructor, so clearing the count now only stops later
    // ones, which would upset the final alive count of 0.
    d.manager->_presets[0].ZombiesPrefabData[0].Count = 0;  // no second zombie
    ASSERT_TRUE(d.RunToState(ZombieState::JUMP));
    d.w.Seconds(0.4f);
    // A horizontal impulse keeps the body active in DEATH for about a second, long enough for a
    // jump that was still running to complete and change the state.
    d.Kill({0.f, 0.f, -1.f});
    // The boarding jump's completion (which would start the deck fight) never runs.
    bool scanned = false;
    // Ends as soon as the body is handed back, because only the states of the dying zombie count
    // here.
    for (int i = 0; i < 60 && d.zombie->gameObject()->activeSelf(); ++i) {
        d.w.Frame();
        scanned |= d.zombie->CurrentState() != ZombieState::DEATH;
    }
    EXPECT_FALSE(scanned);
    d.w.Seconds(0.2f);
    EXPECT_FALSE(d.zombie->gameObject()->activeSelf());
    EXPECT_EQ(d.manager->AliveEnemiesCount(), 0);
}

TEST(ZombieStateMachine, TheFinishFreezesTheLivingAndLeavesTheDyingToHandThemselvesBack) {
    EnemyWorld e;
    // No delay between spawns, so both zombies are out after the single frame below.
    e.manager->_spawnerDelay = 0.f;
    e.Zone(-100.f, "zombie", 2);
    e.Defence();
    e.w.Frame();
    // Taken as a copy, since a death removes its entry from the manager's own record while both
    // pointers are still needed.
    std::vector<EnemyBehaviour*> alive = e.manager->AliveEnemies();
    ASSERT_EQ(alive.size(), 2u);
    auto* dying = dynamic_cast<ZombieStateMachine*>(alive[0]);
    auto* living = dynamic_cast<ZombieStateMachine*>(alive[1]);
    // The horizontal impulse keeps this one in DEATH, so the finish arrives while it is still
    // dying.
    dying->healthManager()->TakeDamage(1000.f, {0.f, 0.f, -1.f});
    e.Finish();
    EXPECT_EQ(living->CurrentState(), ZombieState::IDLE);
    EXPECT_EQ(dying->CurrentState(), ZombieState::DEATH);
    // Longer than the one second a thrown body stays, so the hand-back must have happened despite
    // the finish.
    e.w.Seconds(1.2f);
    EXPECT_FALSE(dying->gameObject()->activeSelf());
    EXPECT_EQ(e.manager->AliveEnemiesCount(), 1);
    EXPECT_EQ(CorePool::Current()->IdleCount(*dying->SourcePrefab), 1u);
    // Nothing spawns after the finish.
    e.w.Seconds(2.f);
    EXPECT_EQ(e.manager->AliveEnemiesCount(), 1);
}

TEST(ZombieStateMachine, AfterThePreFinishGroundZombiesSlowDownAndNothingSpawns) {
    EnemyWorld e(40.f);
    e.manager->_spawnerDelay = 0.2f;
    e.manager->_preFinishSpeed = 3.f;
    e.manager->_preFinishDeaccelerationSpeed = 2.f;
    e.Zone(-100.f, "zombie", 50);
    e.Defence(8.f);
    ASSERT_TRUE(RunUntil(e, [&] { return e.manager->IsPreFinish(); }, 20.f));
    const int spawned = e.manager->AliveEnemiesCount();
    EXPECT_GT(spawned, 3);
    // Five seconds is 25 spawn delays of 0.2 s, ample time for a spawner that was still running to
    // raise the count.
    e.w.Seconds(5.f);
    EXPECT_EQ(e.manager->AliveEnemiesCount(), spawned);
    for (EnemyBehaviour* enemy : e.manager->AliveEnemies()) {
        auto* z = dynamic_cast<ZombieStateMachine*>(enemy);
        // Zombies that have been allowed to board are exempt from the slowdown, so only those on
        // the ground are checked.
        if (z->AttackTrainState() == TrainAttackState::AttackTrain) continue;
        EXPECT_EQ(z->CurrentState(), ZombieState::PRE_FINISH_RUN);
        EXPECT_NEAR(z->CurrentSpeed(), 3.f, 0.01f);
    }
}

TEST(ZombieStateMachine, AStateOutsideTheListOnlyLogs) {
    ZombieDrive d;
    d.zombie->TransitionToState(static_cast<ZombieState>(42));
    d.w.Frame();
    // One error comes from entering the state and one from the single frame's update. A second
    // frame would log again and break the exact count.
    EXPECT_EQ(d.w.log().Count(LogLevel::Error), 2);
    EXPECT_TRUE(d.w.log().Contains(LogLevel::Error, "OnStateEnter: Invalid state 42"));
    EXPECT_TRUE(d.w.log().Contains(LogLevel::Error, "OnStateUpdate: Invalid state 42"));
}
