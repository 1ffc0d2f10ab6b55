/*
 * Checks the swing rules of a melee weapon by calling Strike directly instead of moving colliders.
 * StartDamage opens a swing and sets its damage, StopDamage closes it, and a strike outside a
 * swing does nothing.
 */
#include <gtest/gtest.h>

#include "combat/HealthManager.h"
#include "combat/MeleeWeapon.h"
#include "support/TestWorld.h"

TEST(MeleeWeapon, OneHitPerEnemyPerSwingAndNeverAnAlly) {
    TestWorld w;
    GameObject* blade = w.scene().CreateObject("Blade");
    auto* weapon = blade->AddComponent<MeleeWeapon>();
    HealthManager* zombie = w.scene().CreateObject("Zombie")->AddComponent<HealthManager>();
    zombie->_damageableType = DamageableType::Enemy;
    HealthManager* ally = w.scene().CreateObject("Soldier")->AddComponent<HealthManager>();
    w.Load();
    zombie->SetHealth(100);
    ally->SetHealth(100);
    weapon->Strike(*zombie);  // between swings
    weapon->StartDamage(7);
    weapon->Strike(*zombie);
    weapon->Strike(*zombie);  // a second collider of the same enemy
    weapon->Strike(*ally);
    EXPECT_FLOAT_EQ(zombie->Health, 93.f);
    EXPECT_FLOAT_EQ(ally->Health, 100.f);
    // A new swing makes the same enemy hittable again, without a StopDamage in between: 93 - 7 =
    // 86.
    weapon->StartDamage(7);
    weapon->Strike(*zombie);
    EXPECT_FLOAT_EQ(zombie->Health, 86.f);
    weapon->StopDamage();
    weapon->Strike(*zombie);
    EXPECT_FLOAT_EQ(zombie->Health, 86.f);
}
