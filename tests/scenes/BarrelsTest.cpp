// The explosive barrels along level 3's route are enemy-side props: a shot or a blast sets them off,
// but no finder offers them as a target and no count of enemies holds them.
#include <gtest/gtest.h>

#include "combat/GlobalDamageableTrigger.h"
#include "combat/HealthManager.h"
#include "core/ServiceLocator.h"
#include "enemies/EnemyBehaviour.h"
#include "scenes/LevelBuilder.h"
#include "support/TestWorld.h"

TEST(Barrels, AreHitByTheTrainsSideButNeitherTargetsNorEnemies) {
    TestWorld w;
    BuildLevel(w.scene(), "levels/level_3.json");
    w.Frame();
    GameObject* barrel = w.scene().Find("Props/Barrel_1");
    ASSERT_NE(barrel, nullptr);
    // Beside the train, inside the finder's volume that rides with it.
    barrel->transform().SetPosition(w.scene().Find("Train")->transform().position() + Vec3(6.5f, 0.f, 0.f));
    w.Frames(3);
    auto* health = barrel->GetComponent<HealthManager>();
    ASSERT_NE(health, nullptr);
    ASSERT_TRUE(health->IsAlive());
    auto* finder = ServiceLocator::Current()->Get<IDamageableFinder>();
    const Vec3 at = health->AimPosition();
    EXPECT_EQ(finder->GetInRang(DamageableType::Enemy, at, 50.f, true, false), nullptr);
    for (IDamageable* d : finder->GetAllInRange(DamageableType::Enemy, at, 1000.f, false, false))
        EXPECT_NE(d, static_cast<IDamageable*>(health));
    EXPECT_FALSE(EnemyBehaviour::IsLivingEnemy(*barrel));
    EXPECT_STREQ(health->SideName(), "Prop");
    // Shots and blasts of the train's side hit what is enemy-side and alive: a hit sets it off.
    EXPECT_EQ(health->DamageableType(), DamageableType::Enemy);
    health->TakeDamage(health->Health, Vec3(0.f));
    w.Frame();
    EXPECT_FALSE(barrel->activeInHierarchy());
}
