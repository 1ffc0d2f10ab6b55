/*
 * Checks how health falls under hits, which notifications a hit sends and in what order, and how a
 * health bar follows along. Damage changes the health and notifies listeners at once, while the
 * bar catches up when the health manager is ticked, except at death, which empties and hides it
 * immediately. The bar tests call that tick by hand and run frames where time has to pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/HealthBar.h"
#include "combat/HealthManager.h"
#include "core/Updater.h"
#include "platform/render/HealthBarRenderer.h"
#include "support/TestWorld.h"
#include "util/View.h"

namespace {
// Records the order of the health notifications.
struct Listener {
    std::vector<std::string> calls;
    // The handlers keep a pointer to this listener, so it must stay in place for as long as the
    // health manager can notify. Damage is cut to a whole number to keep the expected strings
    // simple.
    void Attach(HealthManager& h) {
        h.OnTakeDamage.Add([this](float d) { calls.push_back("damage " + std::to_string(static_cast<int>(d))); });
        h.OnTakeDamageNormal.Add([this](float, Vec3) { calls.push_back("normal"); });
        h.OnUpdateHealth.Add([this] { calls.push_back("update"); });
        h.OnDeath.Add([this] { calls.push_back("death"); });
    }
};

struct Damageable {
    TestWorld w;
    HealthManager* health;
    Listener listener;
    Damageable() {
        health = w.scene().CreateObject("Target")->AddComponent<HealthManager>();
        w.Load();
        listener.Attach(*health);
    }
};
}  // namespace

TEST(HealthManager, HitsCountDownToDeathExactlyOnce) {
    Damageable d;
    d.health->SetHealth(100);
    // Three hits take 100 down to 10. The fourth would give -20 but stops at 0 and kills, and the
    // fifth finds nothing left to hit.
    const float expected[] = {70, 40, 10, 0, 0};
    int deaths = 0;
    d.health->OnDeath.Add([&] { ++deaths; });
    for (int i = 0; i < 5; ++i) {
        d.health->TakeDamage(30, Vec3(0));
        EXPECT_FLOAT_EQ(d.health->Health, expected[i]) << "hit " << i + 1;
        EXPECT_EQ(deaths, i >= 3 ? 1 : 0) << "hit " << i + 1;
    }
    EXPECT_FALSE(d.health->CanDamage());
}

TEST(HealthManager, OverkillReportsTheRequestedDamageThenDeath) {
    Damageable d;
    d.health->SetHealth(10);
    // Drops whatever setting the health recorded, so that the list holds the hit alone.
    d.listener.calls.clear();
    d.health->TakeDamage(25, Vec3(1, 0, 0));
    EXPECT_FLOAT_EQ(d.health->Health, 0.f);
    // Listeners get the 25 that was asked for, not the 10 that was left. Death comes last, when
    // the health already reads 0.
    EXPECT_EQ(d.listener.calls, (std::vector<std::string>{"damage 25", "normal", "update", "death"}));
}

TEST(HealthManager, ZeroHitNotifiesWithoutDeathAndDeadOrUnsetIgnoreHits) {
    Damageable d;
    d.health->TakeDamage(5, Vec3(0));  // never set: 0 health, cannot be hit
    EXPECT_TRUE(d.listener.calls.empty());
    d.health->SetHealth(10);
    d.listener.calls.clear();
    // A hit of zero is still a hit: it sends all notifications but death.
    d.health->TakeDamage(0, Vec3(0));
    EXPECT_EQ(d.listener.calls, (std::vector<std::string>{"damage 0", "normal", "update"}));
    d.health->TakeDamage(10, Vec3(0));
    // The killing blow has filled the list, so it is emptied before checking that a further hit on
    // the dead target stays silent.
    d.listener.calls.clear();
    d.health->TakeDamage(1, Vec3(0));
    EXPECT_TRUE(d.listener.calls.empty());
    d.health->SetHealth(5);  // a pooled enemy comes back to life
    EXPECT_TRUE(d.health->IsAlive());
}

TEST(HealthManager, AddsItselfToTheUpdaterWhileEnabled) {
    Damageable d;
    EXPECT_TRUE(Updater::Contains(d.health));
    // Switching the object off has to take the entry out at once; no frame runs before the check.
    d.health->gameObject()->SetActive(false);
    EXPECT_FALSE(Updater::Contains(d.health));
}

TEST(HealthManager, AimPositionIsTheDamagePointOrItsOwnPosition) {
    TestWorld w;
    auto* go = w.scene().CreateObject("Zombie");
    go->transform().SetPosition({1, 0, 5});
    auto* point = w.scene().CreateObject("Chest", &go->transform());
    point->transform().SetLocalPosition({0, 1.2f, 0});
    auto* h = go->AddComponent<HealthManager>();
    w.Load();
    // Without a damage point the object's own position is used. With one, its world position
    // counts: 1.2 above the parent gives (1, 1.2, 5).
    EXPECT_EQ(h->AimPosition(), Vec3(1, 0, 5));
    h->_damagePoint = &point->transform();
    EXPECT_EQ(h->AimPosition(), Vec3(1, 1.2f, 5));
}

namespace {
struct Barred {
    TestWorld w;
    HealthManager* health;
    HealthBar* bar;
    HealthBarRenderer* fill;
    View* view;
    explicit Barred(bool autoHide) {
        auto* go = w.scene().CreateObject("Soldier");
        health = go->AddComponent<HealthManager>();
        auto* barGo = w.scene().CreateObject("Bar", &go->transform());
        view = barGo->AddComponent<View>();
        fill = barGo->AddComponent<HealthBarRenderer>();
        bar = barGo->AddComponent<HealthBar>();
        bar->_view = view;
        bar->_fill = fill;
        // The width of a full bar, so a value of 0.98 is drawn 1.96 wide.
        bar->_max = 2.f;
        bar->_disable = autoHide;
        bar->_disableAfter = 1.f;
        // Loaded after the fields are filled in, so the components start with these settings.
        w.Load();
    }
    // Stands in for the updater, which nothing ticks in this world. A frame alone moves time on
    // but does not refresh the bar.
    void Tick() { health->GlobalUpdate(w.dt()); }
};
}  // namespace

TEST(HealthBar, RedrawsOnlyChangesAboveOnePercent) {
    Barred b(false);
    // The test never hands the bar to the health manager, which has to find it among its children.
    EXPECT_EQ(b.health->healthBar(), b.bar);
    b.health->SetHealth(100);
    b.Tick();
    // A loss of 0.5 out of 100 moves the value by 0.005, below the 0.01 threshold, so the bar
    // keeps showing 1. The next hit brings health to 98, which is 0.02 away from what is drawn.
    b.health->TakeDamage(0.5f, Vec3(0));
    b.Tick();
    EXPECT_FLOAT_EQ(b.bar->CurrentValue(), 1.f);
    b.health->TakeDamage(1.5f, Vec3(0));
    b.Tick();
    EXPECT_FLOAT_EQ(b.bar->CurrentValue(), 0.98f);
    EXPECT_NEAR(b.bar->FillWidth(), 1.96f, 1e-5f);
}

TEST(HealthBar, UnsetHealthNeverRedraws) {
    Barred b(false);
    // In floats 0 / 0 is NaN. If it reached the bar, the value would no longer read as 1.
    b.Tick();  // 0 / 0
    EXPECT_FLOAT_EQ(b.bar->CurrentValue(), 1.f);
}

TEST(HealthBar, AutoHideShowsOnChangeAndHidesAfterTheQuietPeriod) {
    Barred b(true);
    EXPECT_FALSE(b.view->IsActive());
    b.health->SetHealth(100);
    b.health->TakeDamage(50, Vec3(0));
    b.Tick();
    EXPECT_TRUE(b.view->IsActive());
    // These 30 frames must take less than the quiet second and the 70 in total more, so both
    // counts depend on the world's frame length.
    for (int i = 0; i < 30; ++i) {
        b.w.Frame();
        b.Tick();
    }
    EXPECT_TRUE(b.view->IsActive());
    for (int i = 0; i < 40; ++i) {
        b.w.Frame();
        b.Tick();
    }
    EXPECT_FALSE(b.view->IsActive());
}

TEST(HealthBar, DeathEmptiesAndHidesTheBarForGood) {
    for (bool autoHide : {false, true}) {
        SCOPED_TRACE(autoHide ? "auto-hide" : "always shown");
        Barred b(autoHide);
        b.health->SetHealth(10);
        b.health->TakeDamage(4, Vec3(0));
        b.Tick();
        b.health->TakeDamage(10, Vec3(0));
        // Checked before any tick, so death itself must empty and hide the bar. The 10 damage
        // exceeds the 6 health left.
        EXPECT_FLOAT_EQ(b.bar->FillWidth(), 0.f);
        EXPECT_FALSE(b.view->IsActive());
        // The dying body keeps ticking: its empty bar does not come back over it.
        for (int i = 0; i < 10; ++i) {
            b.w.Frame();
            b.Tick();
        }
        EXPECT_FALSE(b.view->IsActive());
        // Back from the pool at full health: an auto-hiding bar starts hidden, as a new body's does.
        b.health->SetHealth(10);
        b.Tick();
        // The bar that is meant to stay visible comes back at once, the auto-hiding one waits for
        // a change. Both are refilled to the full width of 2.
        EXPECT_EQ(b.view->IsActive(), !autoHide);
        EXPECT_FLOAT_EQ(b.bar->FillWidth(), 2.f);
    }
}
