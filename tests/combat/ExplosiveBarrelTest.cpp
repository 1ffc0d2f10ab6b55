/*
 * Checks one barrel blast from start to finish: which bodies it reaches, what each loses, which
 * way the push points, and whether a second barrel caught in it explodes as well. The test places
 * the bodies, runs a frame, gives the non-barrels 100 health, then sets everything off with a
 * single hit on the first barrel.
 */
#include <gtest/gtest.h>

#include "combat/ExplosiveBarrel.h"
#include "combat/HealthManager.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace {
struct Yard {
    TestWorld w;
    HealthManager* Thing(const char* name, Vec3 at, bool barrel) {
        auto* go = w.scene().CreateObject(name);
        go->transform().SetPosition(at);
        go->AddComponent<SphereCollider>();
        auto* h = go->AddComponent<HealthManager>();
        if (barrel) go->AddComponent<ExplosiveBarrel>();
        return h;
    }
};
}  // namespace

TEST(ExplosiveBarrel, BlastHitsEverythingInRangeWithFullDamageAndChains) {
    Yard y;
    auto* first = y.Thing("Barrel1", {0, 0, 0}, true);
    auto* second = y.Thing("Barrel2", {2.5f, 0, 0}, true);
    auto* nearZombie = y.Thing("Zombie", {-2, 0, 0}, false);
    auto* farZombie = y.Thing("FarZombie", {5, 0, 2}, false);  // only the second barrel reaches it
    auto* outside = y.Thing("Outside", {20, 0, 0}, false);
    Vec3 impulse(0.f);
    nearZombie->OnTakeDamageNormal.Add([&](float, Vec3 dir) { impulse = dir; });
    y.w.Frame();
    for (auto* h : {nearZombie, farZombie, outside}) h->SetHealth(100);
    first->TakeDamage(1, Vec3(0));
    EXPECT_FALSE(second->IsAlive());
    // Exactly 10 is lost: the second barrel blows up 4.5 units away and adds nothing.
    EXPECT_FLOAT_EQ(nearZombie->Health, 90.f);
    EXPECT_NEAR(impulse.x, -1.f, 1e-4f);
    EXPECT_FLOAT_EQ(farZombie->Health, 90.f);
    EXPECT_FLOAT_EQ(outside->Health, 100.f);
}
