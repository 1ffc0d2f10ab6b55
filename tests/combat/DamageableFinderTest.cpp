/*
 * Checks the search for damageables inside a trigger volume. Entering the volume puts a living
 * target into the registry for its type, and a search then filters that registry by range and
 * health and orders the result by priority, distance or both. Registration follows physics steps,
 * so the tests run frames between placing or moving a target and expecting the registry to know of
 * it, while a death already counts in the next search.
 */
#include <gtest/gtest.h>

#include "combat/GlobalDamageableTrigger.h"
#include "combat/HealthManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace {
// A finder volume at the origin and damageables placed around it.
struct FinderWorld {
    TestWorld w;
    GlobalDamageableTrigger* finder;
    FinderWorld() {
        GameObject* volume = w.scene().CreateObject("Finder");
        auto* box = volume->AddComponent<BoxCollider>();
        // The box reaches 100 units from the origin along each axis, so the targets start inside
        // it, and x = 500 is outside.
        box->SetSize(Vec3(200.f));
        box->SetTrigger(true);
        finder = volume->AddComponent<GlobalDamageableTrigger>();
    }
    // Health is set before any frame runs, so the target already has it on entry. Passing 0
    // creates one that enters without health.
    HealthManager* Target(const char* name, Vec3 position, DamageableType type, int priority = 0, float health = 10) {
        GameObject* go = w.scene().CreateObject(name);
        go->transform().SetPosition(position);
        go->AddComponent<SphereCollider>()->SetRadius(0.4f);
        auto* h = go->AddComponent<HealthManager>();
        h->_damageableType = type;
        h->_priority = priority;
        h->SetHealth(health);
        return h;
    }
    // With both flags set, priority decides first and distance breaks ties. With neither, registry
    // order remains.
    IDamageable* Find(DamageableType type, Vec3 from, float range, bool byPosition, bool byPriority) {
        return finder->GetInRang(type, from, range, byPosition, byPriority);
    }
};
constexpr auto Enemy = DamageableType::Enemy;
constexpr auto Player = DamageableType::Player;
}  // namespace

TEST(DamageableFinder, RangeIsStrictAndSidesAreApart) {
    FinderWorld f;
    HealthManager* edge = f.Target("Edge", {10, 0, 0}, Enemy);
    HealthManager* ally = f.Target("Ally", {1, 0, 0}, Player);
    // These frames let the volume notice the new colliders. A search before them would find an
    // empty registry.
    f.w.Frames(2);
    // Distance is measured to the target's position, not its surface: with a radius of 0.4 the
    // near side is at 9.6, yet a range of 10 excludes it.
    EXPECT_EQ(f.Find(Enemy, Vec3(0), 10.f, true, false), nullptr);
    EXPECT_EQ(f.Find(Enemy, Vec3(0), 10.01f, true, false), edge);
    EXPECT_EQ(f.Find(Player, Vec3(0), 10.01f, true, false), ally);
    // Edge is the sole enemy, so the ally at distance 1 must not be counted although it is nearer.
    EXPECT_EQ(f.finder->GetAllInRange(Enemy, Vec3(0), 100.f, true, true).size(), 1u);
}

TEST(DamageableFinder, OrdersByPriorityThenDistanceKeepingRegistryOrderOnTies) {
    struct Case {
        const char* name;
        bool byPosition, byPriority;
        const char* expected;
        std::vector<const char*> all;
    };
    // Registered in this order: Far (priority 5, 30 away), Near (0, 2 away), Mid (0, 8 away),
    // Strong (5, 20 away).
    const Case cases[] = {
        {"priority then distance", true, true, "Strong", {"Strong", "Far", "Near", "Mid"}},
        {"priority alone", false, true, "Far", {"Far", "Strong", "Near", "Mid"}},
        {"distance alone", true, false, "Near", {"Near", "Mid", "Strong", "Far"}},
        {"registry order", false, false, "Far", {"Far", "Near", "Mid", "Strong"}},
    };
    FinderWorld f;
    // The order of these calls matters, because the cases that don't sort by distance expect equal
    // targets in the order they were registered.
    f.Target("Far", {0, 0, 30}, Enemy, 5);
    f.Target("Near", {0, 0, 2}, Enemy, 0);
    f.Target("Mid", {0, 0, -8}, Enemy, 0);
    f.Target("Strong", {20, 0, 0}, Enemy, 5);
    f.w.Frames(2);
    for (const Case& c : cases) {
        // The finder returns the damageable interface, which is cast back to reach the object's
        // name.
        auto* found = dynamic_cast<HealthManager*>(f.Find(Enemy, Vec3(0), 1000.f, c.byPosition, c.byPriority));
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_EQ(found->gameObject()->name(), c.expected) << c.name;
        std::vector<std::string> names;
        for (IDamageable* d : f.finder->GetAllInRange(Enemy, Vec3(0), 1000.f, c.byPosition, c.byPriority))
            names.push_back(dynamic_cast<HealthManager*>(d)->gameObject()->name());
        // The expected lists start with the single result of the same case. With both flags on,
        // Strong at 20 precedes Far at 30, and the two of priority 0 follow.
        EXPECT_EQ(names, std::vector<std::string>(c.all.begin(), c.all.end())) << c.name;
    }
}

TEST(DamageableFinder, DeadEnemiesVanishAndLeaveTheRegistryAtTheNextStep) {
    FinderWorld f;
    HealthManager* a = f.Target("A", {0, 0, 3}, Enemy);
    HealthManager* b = f.Target("B", {0, 0, 6}, Enemy);
    HealthManager* hidden = f.Target("Hidden", {0, 0, 1}, Enemy);
    // Hidden is the nearest at 1 unit, so finding A at 3 shows that the flag is honoured by the
    // search and not by registration.
    hidden->_gnoreGlobalObjectFinder = true;
    f.w.Frames(2);
    EXPECT_EQ(f.Find(Enemy, Vec3(0), 50.f, true, false), a);
    EXPECT_TRUE(f.finder->Registry(Enemy).Contains(hidden)) << "an ignored damageable stays registered";
    a->TakeDamage(100, Vec3(0));
    // No frame has passed since the death, so A may still be registered and the search itself has
    // to leave it out.
    EXPECT_EQ(f.Find(Enemy, Vec3(0), 50.f, true, false), b) << "a dead enemy is never returned";
    f.w.Frames(2);
    EXPECT_FALSE(f.finder->Registry(Enemy).Contains(a));
    // Revived without leaving the volume: it comes back only with a new entry.
    a->SetHealth(10);
    f.w.Frames(2);
    EXPECT_FALSE(f.finder->Registry(Enemy).Contains(a));
    // Switching the object off for a frame ends its contact with the volume, so switching it on
    // again counts as a new entry.
    a->gameObject()->SetActive(false);
    f.w.Frame();
    a->gameObject()->SetActive(true);
    f.w.Frames(2);
    EXPECT_EQ(f.Find(Enemy, Vec3(0), 50.f, true, false), a);
}

TEST(DamageableFinder, EntryBeforeHealthIsSetDoesNotRegister) {
    FinderWorld f;
    HealthManager* late = f.Target("Late", {0, 0, 3}, Player, 0, 0);
    f.w.Frames(2);
    // The target is already inside when it gains health, and health alone causes no new entry, so
    // it stays unknown to the finder.
    late->SetHealth(10);
    f.w.Frames(2);
    EXPECT_EQ(f.Find(Player, Vec3(0), 50.f, true, true), nullptr);
    EXPECT_TRUE(f.finder->GetAllInRange(Player, Vec3(0), 50.f, true, true).empty());
}

TEST(DamageableFinder, DestroyedMembersAreSkippedAndLeavingRemovesDeadOnes) {
    FinderWorld f;
    HealthManager* soldier = f.Target("Soldier", {0, 0, 2}, Player);
    HealthManager* turret = f.Target("Turret", {0, 0, 4}, Player);
    f.w.Frames(2);
    f.w.scene().Destroy(soldier->gameObject());
    f.w.Frame();
    // The soldier was nearer at 2 units, so the search has to step over the destroyed entry and
    // reach the turret at 4.
    EXPECT_EQ(f.Find(Player, Vec3(0), 50.f, true, false), turret);
    turret->TakeDamage(100, Vec3(0));
    // The turret is dead when it leaves, and the exit must still take it out of the registry.
    turret->transform().SetPosition({500, 0, 0});  // its collider leaves the volume
    f.w.Frames(2);
    EXPECT_FALSE(f.finder->Registry(Player).Contains(turret));
}
