// The shipped player swings through its animator: the "Melee_Attack" state of its second layer
// opens the damage window at once (not after the fallback wait), the body shows the swing, and the
// weapon switch drives the base layer to the melee stance.
#include <gtest/gtest.h>

#include "characters/player/PlayerWeapons.h"
#include "combat/HealthManager.h"
#include "combat/MeleeWeapon.h"
#include "platform/animation/Animator.h"
#include "platform/animation/MeshAnimationPlayer.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/LevelBuilder.h"
#include "support/TestWorld.h"

TEST(ShippedPlayer, SwingsOnItsAnimatorsAttackState) {
    TestWorld w;
    BuildLevel(w.scene(), "levels/level_1.json");
    w.Frames(3);
    GameObject* player = w.scene().Find("Player");
    ASSERT_NE(player, nullptr);
    auto* animator = player->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->runtimeAnimatorController(), nullptr) << "the player's controller content is loaded";
    // The damage upgrade's weapon was handed over at the first frame: the melee stance.
    EXPECT_EQ(animator->GetInteger("WeaponType"), 1);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Melee_Idle");

    GameObject* zombie = w.scene().CreateObject("Zombie");
    zombie->transform().SetPosition(player->transform().position() + Vec3(0.f, 1.f, 1.f));
    zombie->SetLayer(LayerMask::NameToLayer("Enemy"));
    zombie->AddComponent<SphereCollider>()->SetRadius(0.4f);
    auto* health = zombie->AddComponent<HealthManager>();
    health->_damageableType = DamageableType::Enemy;
    health->SetHealth(1000);
    const std::vector<MeleeWeapon*> weapons = player->GetComponentsInChildren<MeleeWeapon>(true);
    auto windowOpen = [&] {
        for (const MeleeWeapon* m : weapons)
            if (m->IsDamageActive()) return true;
        return false;
    };
    int frames = 0;
    while (!windowOpen() && frames < 60) {
        w.Frame();
        ++frames;
    }
    ASSERT_TRUE(windowOpen()) << "a swing starts at the enemy in reach";
    EXPECT_LT(frames * w.dt(), PlayerWeapons::FallbackSwingTime * 0.5f) << "the window follows the attack state, not the fallback";
    EXPECT_TRUE(animator->IsInState(1, "Melee_Attack"));
    EXPECT_EQ(player->GetComponent<MeshAnimationPlayer>()->currentAnimation(), "Melee_Attack") << "the swing is seen";
    // The window closes when the attack state ends.
    while (windowOpen() && frames < 120) {
        w.Frame();
        ++frames;
        if (windowOpen()) EXPECT_TRUE(animator->IsInState(1, "Melee_Attack"));
    }
    EXPECT_FALSE(windowOpen());
    EXPECT_LT(health->Health, 1000.f);
}
