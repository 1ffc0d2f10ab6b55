// The spawner: which route zone applies, the per-template caps, the boarding cap, the tick rate,
// and the hand-back of the dead.
#include <gtest/gtest.h>

#include "core/CorePool.h"
#include "enemies/ZombieStateMachine.h"
#include "EnemyWorld.h"

TEST(EnemyManager, TheLastZoneInListOrderBehindTheTrainChoosesTheTemplate) {
    struct Case {
        float trainZ;
        const char* expected;  // template spawned by one tick; null: nothing
    };
    // Zones listed out of route order: 0, 200, 100.
    const Case cases[] = {{150.f, "zombie_brute"}, {100.f, "zombie"}, {250.f, "zombie_brute"}, {0.f, nullptr}};
    for (const Case& c : cases) {
        EnemyWorld e;
        e.Zone(0.f, "zombie", 5);
        e.Zone(200.f, "zombie_runner", 5);
        e.Zone(100.f, "zombie_brute", 5);
        e.w.Load();
        e.w.Frame();
        e.train->transform().SetPosition({0.f, 0.f, c.trainZ});
        e.manager->Tick();
        const std::vector<EnemyBehaviour*> alive = e.manager->AliveEnemies();
        if (!c.expected) {
            EXPECT_TRUE(alive.empty()) << "train at " << c.trainZ;
            continue;
        }
        ASSERT_EQ(alive.size(), 1u) << "train at " << c.trainZ;
        EXPECT_EQ(alive[0]->SourcePrefab->name, c.expected) << "train at " << c.trainZ;
    }
}

TEST(EnemyManager, CapsHoldWhileTheSpawnerTicksEveryFrame) {
    EnemyWorld e;
    e.manager->_spawnerDelay = 0.f;  // a tick per frame, never a spin within one
    e.manager->_attackTrainNumber = 2;
    LevelZoneZombiesData& zone = e.Zone(-100.f, "zombie", 3);
    zone.ZombiesPrefabData.push_back({&EnemyWorld::Template("zombie_runner"), 0});  // never spawns
    e.Defence();
    EXPECT_EQ(e.manager->AliveEnemiesCount(), 1);  // the first tick runs at once
    e.w.Frame();
    EXPECT_EQ(e.manager->AliveEnemiesCount(), 2);
    const Prefab& zombie = EnemyWorld::Template("zombie");
    int peakBoarding = 0, kills = 0;
    for (int i = 0; i < 60 * 40; ++i) {
        e.w.Frame();
        ASSERT_LE(e.manager->AliveCount(zombie), 3);
        EXPECT_EQ(e.manager->AliveCount(EnemyWorld::Template("zombie_runner")), 0);
        peakBoarding = std::max(peakBoarding, e.manager->AttackTrainCount());
        ASSERT_LE(e.manager->AttackTrainCount(), 2);
        // Now and then a zombie on the deck dies, which frees a place under both caps.
        if (i % 300 == 299)
            for (EnemyBehaviour* enemy : e.manager->AliveEnemies())
                if (dynamic_cast<ZombieStateMachine*>(enemy)->CurrentState() == ZombieState::ATTACK_TARGET) {
                    enemy->healthManager()->TakeDamage(1000.f, {0.f, 0.f, -1.f});
                    ++kills;
                    break;
                }
    }
    EXPECT_EQ(peakBoarding, 2);
    EXPECT_GT(kills, 0);
    EXPECT_EQ(e.manager->KillsCount(), kills);
    EXPECT_EQ(e.manager->AliveCount(zombie), 3);
}

TEST(EnemyManager, TheDeadGoBackToThePoolAndComeOutAgainWithoutStaleListeners) {
    EnemyWorld e;
    e.manager->_spawnerDelay = 0.f;
    e.Zone(-100.f, "zombie", 1);
    e.Defence();
    EnemyBehaviour* first = e.manager->AliveEnemies().at(0);
    // Another listener after the spawner's: it still hears the death although the spawner leaves the
    // list while it is being raised.
    int heard = 0;
    first->OnDeathEvent.Add([&](EnemyBehaviour*) { ++heard; });
    first->healthManager()->TakeDamage(1000.f, Vec3(0.f));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(first->OnDeathEvent.Count(), 1u);  // only the extra listener is left
    e.w.Frames(2);
    // The same instance comes back for the next spawn, at full health and back on the ground.
    ASSERT_EQ(e.manager->AliveEnemiesCount(), 1);
    EnemyBehaviour* again = e.manager->AliveEnemies().at(0);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(again->healthManager()->Health, again->_totalHealth);
    EXPECT_EQ(again->transform().parent(), nullptr);  // off its jump point, at the scene's root
    EXPECT_EQ(dynamic_cast<ZombieStateMachine*>(again)->AttackTrainState(), TrainAttackState::Run);
    EXPECT_EQ(CorePool::Current()->IdleCount(*again->SourcePrefab), 0u);
}

TEST(EnemyManager, AnEnemyDestroyedWithoutDyingLeavesTheListsAndFreesItsPlaceUnderTheCap) {
    EnemyWorld e;
    e.manager->_spawnerDelay = 0.f;
    e.Zone(-100.f, "zombie", 2);
    e.Defence();
    e.w.Frame();
    ASSERT_EQ(e.manager->AliveEnemiesCount(), 2);
    EnemyBehaviour* gone = e.manager->AliveEnemies().at(0);
    EnemyBehaviour* kept = e.manager->AliveEnemies().at(1);
    e.w.scene().Destroy(gone->gameObject());
    e.w.Frame();  // destroyed at this frame's end
    const std::vector<EnemyBehaviour*> alive = e.manager->AliveEnemies();
    ASSERT_FALSE(alive.empty());
    EXPECT_EQ(alive[0], kept);
    e.manager->AttackTrainCount();  // reads no freed enemy
    // The next tick drops the entry and the cap lets a new zombie in.
    e.w.Frames(2);
    EXPECT_EQ(e.manager->AliveEnemiesCount(), 2);
    EXPECT_EQ(e.manager->AliveCount(EnemyWorld::Template("zombie")), 2);
}
