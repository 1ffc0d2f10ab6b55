/*
 * Checks the player's melee loop, in which an enemy near the detector starts swings and the active
 * weapon hurts what is in reach during a swing. UpdateData supplies damage and weapon, the weapon
 * object it names comes out, and the animator, if there is one, plays the attack. The tests
 * compare enemy health over simulated time, using amounts whose multiples show how many hits
 * landed and from which weapon. A world must be loaded before UpdateData is called.
 */
#include <gtest/gtest.h>

#include "characters/player/AnyDetector.h"
#include "characters/player/PlayerWeapons.h"
#include "combat/HealthManager.h"
#include "combat/MeleeWeapon.h"
#include "platform/Transform.h"
#include "platform/animation/Animator.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace {
// The player with its animator, detector and two melee weapons (a bat and an axe), and enemies
// placed around it.
struct Fighter {
    TestWorld w;
    GameObject* player;
    PlayerWeapons* weapons;
    MeleeWeapon* bat;
    MeleeWeapon* axe;
    HealthManager* health;
    // Without an animator the weapons have to time their swings in another way, so the first test
    // runs both variants with the same expectations.
    explicit Fighter(bool withAnimator = true) {
        player = w.scene().CreateObject("Player");
        if (withAnimator) player->AddComponent<Animator>()->controller = "player";
        health = player->AddComponent<HealthManager>();
        health->SetHealth(100);
        auto* detector = w.scene().CreateObject("Detector", &player->transform())->AddComponent<AnyDetector>();
        detector->_layerMask = LayerMask::GetMask({"Enemy"});
        // The detector's 1.6 is smaller than the weapons' reach of 1.9, so an enemy whose centre
        // is close enough to start a swing is also within its reach.
        detector->_radius = 1.6f;
        bat = Weapon("Bat", CharacterWeaponID::Bat);
        axe = Weapon("Axe", CharacterWeaponID::Axe);
        weapons = player->AddComponent<PlayerWeapons>();
    }
    MeleeWeapon* Weapon(const char* name, CharacterWeaponID id) {
        GameObject* go = w.scene().CreateObject(name, &player->transform());
        auto* reach = go->AddComponent<SphereCollider>();
        reach->SetRadius(1.9f);
        reach->SetTrigger(true);
        auto* weapon = go->AddComponent<MeleeWeapon>();
        weapon->_weaponID = id;
        // Both weapons begin hidden, and the tests rely on UpdateData to bring out the one it
        // names.
        go->SetActive(false);
        return weapon;
    }
    HealthManager* Enemy(Vec3 at, DamageableType type = DamageableType::Enemy) {
        GameObject* go = w.scene().CreateObject("Zombie");
        go->transform().SetPosition(at);
        // The detector's mask holds just this layer, so an enemy on another layer would never
        // start a swing.
        go->SetLayer(LayerMask::NameToLayer("Enemy"));
        go->AddComponent<SphereCollider>()->SetRadius(0.4f);
        auto* h = go->AddComponent<HealthManager>();
        h->_damageableType = type;
        // 1000 health outlasts the fights below, so damage can be counted without a death cutting
        // it short.
        h->SetHealth(1000);
        return h;
    }
};
}  // namespace

TEST(PlayerWeapons, SwingsHurtEnemiesInReachWhileTheAttackStatePlays) {
    for (bool withAnimator : {true, false}) {
        Fighter f(withAnimator);
        // This enemy is about 0.94 units away, inside both radii, while the two at 6 units are
        // outside them.
        HealthManager* zombie = f.Enemy({0.8f, 0, 0.5f});
        HealthManager* far = f.Enemy({6, 0, 0});
        HealthManager* late = f.Enemy({-6, 0, 0});
        f.w.Load();
        f.weapons->UpdateData(10, CharacterWeaponID::Bat);
        // The loop waits for the damage window itself instead of a fixed time, because the two
        // variants may open it at different frames. After 60 frames it gives up and the assertion
        // reports it.
        for (int i = 0; i < 60 && !f.bat->IsDamageActive(); ++i) f.w.Frame();
        ASSERT_TRUE(f.bat->IsDamageActive()) << "animator " << withAnimator;
        // An enemy that steps into reach while the swing plays is hit by it.
        f.w.Seconds(0.15f);
        late->transform().SetPosition({-0.8f, 0, 0.5f});
        f.w.Seconds(0.2f);
        // Exactly one hit of 10 is expected, although the enemy stayed in reach for a further 0.2
        // seconds of the swing.
        EXPECT_FLOAT_EQ(late->Health, 990.f) << "animator " << withAnimator;
        f.w.Seconds(3.f);
        // A swing takes well under a second: several swings, each hitting the zombie once.
        EXPECT_LE(zombie->Health, 970.f) << "animator " << withAnimator;
        // At least 30 damage means three or more hits, and a remainder of 0 means that each took a
        // full 10.
        EXPECT_EQ(static_cast<int>(1000 - zombie->Health) % 10, 0);
        EXPECT_FLOAT_EQ(far->Health, 1000.f);
    }
}

TEST(PlayerWeapons, AnUpgradeSwapsTheWeaponAndTheDeadStopSwinging) {
    Fighter f;
    HealthManager* zombie = f.Enemy({0.8f, 0, 0.5f});
    f.w.Load();
    f.weapons->UpdateData(10, CharacterWeaponID::Bat);
    f.w.Seconds(1.f);
    f.weapons->UpdateData(50, CharacterWeaponID::Axe);
    EXPECT_FALSE(f.bat->gameObject()->activeSelf());
    EXPECT_EQ(f.player->GetComponent<Animator>()->GetInteger("WeaponType"), 1);
    const float before = zombie->Health;
    f.w.Seconds(2.f);
    EXPECT_LT(zombie->Health, before);
    // A late bat hit would show up in the remainder: one axe hit and one bat hit make 60, which
    // leaves 10.
    EXPECT_EQ(static_cast<int>(before - zombie->Health) % 50, 0) << "only axe swings after the switch";
    f.health->TakeDamage(1000, Vec3(0));
    f.w.Seconds(1.f);  // a swing that had begun finishes
    // The value is taken after the last swing has run out, so any later loss would mean that the
    // dead player began a new one.
    const float atDeath = zombie->Health;
    f.w.Seconds(2.f);
    EXPECT_FLOAT_EQ(zombie->Health, atDeath);
    EXPECT_FALSE(f.axe->IsDamageActive());
}
