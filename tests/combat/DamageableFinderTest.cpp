/*
 * Checks how a trigger volume collects damageables and answers range queries about them. Bodies
 * enter through their colliders and are kept in one registry per side; a query then filters by
 * distance and sorts by priority, distance or both. Queries and registry are checked apart, since
 * a dead or ignored member can be passed over while still registered. The last test skips physics,
 * adds its members directly and compares the answers with a plain scan.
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
        // Reaches 100 units from the origin on each axis, so a body moved to x 500 is well
        // outside.
        box->SetSize(Vec3(200.f));
        box->SetTrigger(true);
        finder = volume->AddComponent<GlobalDamageableTrigger>();
    }
    // Health is set before a frame runs, because a body that enters with zero health is not
    // registered. Passing 0 as health sets up exactly that case.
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
    // Gives the volume time to report the bodies that entered it; before that the registries are
    // empty.
    f.w.Frames(2);
    // The distance must be below the range, and 10 is not below 10. It is measured to the aim
    // position: counted to the surface of the 0.4 collider, the body would be 9.6 away and found.
    EXPECT_EQ(f.Find(Enemy, Vec3(0), 10.f, true, false), nullptr);
    EXPECT_EQ(f.Find(Enemy, Vec3(0), 10.01f, true, false), edge);
    EXPECT_EQ(f.Find(Player, Vec3(0), 10.01f, true, false), ally);
    // The ally is nearer and well within 100 units, yet it does not show up among the enemies.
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
    // With both flags on, the two priority 5 bodies lead, Strong at 20 before Far at 30, followed
    // by Near at 2 and Mid at 8. With priority alone Far comes before Strong, because it
    // registered first.
    FinderWorld f;
    f.Target("Far", {0, 0, 30}, Enemy, 5);
    f.Target("Near", {0, 0, 2}, Enemy, 0);
    f.Target("Mid", {0, 0, -8}, Enemy, 0);
    f.Target("Strong", {20, 0, 0}, Enemy, 5);
    f.w.Frames(2);
    for (const Case& c : cases) {
        // The finder returns the interface, so a cast is needed to reach the object's name. A null
        // result stays null through the cast and is caught by the assertion.
        auto* found = dynamic_cast<HealthManager*>(f.Find(Enemy, Vec3(0), 1000.f, c.byPosition, c.byPriority));
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_EQ(found->gameObject()->name(), c.expected) << c.name;
        std::vector<std::string> names;
        for (IDamageable* d : f.finder->GetAllInRange(Enemy, Vec3(0), 1000.f, c.byPosition, c.byPriority))
            names.push_back(dynamic_cast<HealthManager*>(d)->gameObject()->name());
        EXPECT_EQ(names, std::vector<std::string>(c.all.begin(), c.all.end())) << c.name;
    }
}

TEST(DamageableFinder, DeadEnemiesVanishAndLeaveTheRegistryAtTheNextStep) {
    FinderWorld f;
    HealthManager* a = f.Target("A", {0, 0, 3}, Enemy);
    HealthManager* b = f.Target("B", {0, 0, 6}, Enemy);
    // The closest of the three, so it would win the query if its ignore flag were not respected.
    HealthManager* hidden = f.Target("Hidden", {0, 0, 1}, Enemy);
    hidden->_gnoreGlobalObjectFinder = true;
    f.w.Frames(2);
    EXPECT_EQ(f.Find(Enemy, Vec3(0), 50.f, true, false), a);
    EXPECT_TRUE(f.finder->Registry(Enemy).Contains(hidden)) << "an ignored damageable stays registered";
    // No frame runs before the next query, so the finder has to test whether a member is alive
    // when asked and not rely on its registry being up to date.
    a->TakeDamage(100, Vec3(0));
    EXPECT_EQ(f.Find(Enemy, Vec3(0), 50.f, true, false), b) << "a dead enemy is never returned";
    f.w.Frames(2);
    EXPECT_FALSE(f.finder->Registry(Enemy).Contains(a));
    // Revived without leaving the volume: it comes back only with a new entry.
    a->SetHealth(10);
    f.w.Frames(2);
    EXPECT_FALSE(f.finder->Registry(Enemy).Contains(a));
    a->gameObject()->SetActive(false);
    // The frame in between lets the volume see the body gone, so that switching it on again counts
    // as a new entry.
    f.w.Frame();
    a->gameObject()->SetActive(true);
    f.w.Frames(2);
    EXPECT_EQ(f.Find(Enemy, Vec3(0), 50.f, true, false), a);
}

TEST(DamageableFinder, EntryBeforeHealthIsSetDoesNotRegister) {
    FinderWorld f;
    HealthManager* late = f.Target("Late", {0, 0, 3}, Player, 0, 0);
    // The entry happens during these frames, while health is still 0, and is turned down. Setting
    // health afterwards causes no second entry.
    f.w.Frames(2);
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
    // The soldier was nearer, at 2 against 4, so the query must pass over the destroyed member and
    // go on to the turret.
    EXPECT_EQ(f.Find(Player, Vec3(0), 50.f, true, false), turret);
    // Killed and moved out before the next frame, so the member is already dead when it leaves the
    // volume.
    turret->TakeDamage(100, Vec3(0));
    turret->transform().SetPosition({500, 0, 0});  // its collider leaves the volume
    f.w.Frames(2);
    EXPECT_FALSE(f.finder->Registry(Player).Contains(turret));
}

namespace {
// A damageable that is no engine object: it stays a member until removed.
struct Dummy : IDamageable {
    // Changed directly by the test. The finder sees a new position once a frame has refreshed its
    // snapshot.
    Vec3 at{0.f};
    int32_t priority = 0;
    ::DamageableType DamageableType() const override { return DamageableType::Enemy; }
    bool IgnoreGlobalObjectFinder() const override { return false; }
    int32_t Priority() const override { return priority; }
    // Keeps every dummy eligible, so that distance and order alone decide the results.
    bool CanDamage() const override { return true; }
    Vec3 AimPosition() const override { return at; }
    void TakeDamage(float, Vec3) override {}
};
}  // namespace

// The finder sorts its members into cells; every query must still find what a scan of all of
// them finds, in the same order, wherever the members and the query stand.
TEST(DamageableFinder, CrowdQueriesFindWhatAFullScanFinds) {
    FinderWorld f;
    // Sized once and not grown afterwards, because the finder works with the addresses of these
    // elements and the expected lists point at them too.
    std::vector<Dummy> crowd(400);
    // A fixed seed gives the same crowd on each run, so a failure can be repeated.
    uint32_t seed = 12345;
    // A linear congruential generator that relies on unsigned wrap-around. The shift drops the low
    // bits, which are the least random ones.
    auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    for (size_t i = 0; i < crowd.size(); ++i) {
        Dummy& d = crowd[i];
        // On cell borders, either side of zero, bunched and spread; a few far out, one at NaN.
        const float x = i % 5 == 0 ? 8.f * static_cast<float>(next() % 21) - 80.f : static_cast<float>(next() % 2000) / 10.f - 100.f;
        // One z in seven is exactly -16, a multiple of 8; the others run from -100 to 99.9 in
        // steps of 0.1. For x, one in five is a multiple of 8 between -80 and 80.
        const float z = i % 7 == 0 ? -16.f : static_cast<float>(next() % 2000) / 10.f - 100.f;
        d.at = Vec3(x, static_cast<float>(next() % 40) / 10.f, z);
        // Three priorities over 400 members make ties common, which puts the later sort keys to
        // work.
        d.priority = static_cast<int32_t>(next() % 3);
    }
    crowd[10].at = Vec3(3e7f, 0.f, 0.f);
    crowd[11].at = Vec3(-2e7f, 0.f, 5.f);
    // A comparison with NaN is false, so the scan leaves this member out at every range and the
    // finder has to do the same.
    crowd[12].at = Vec3(std::nanf(""));
    crowd[13].at = crowd[14].at;  // an exact tie: registry order decides
    // Added in index order, which makes the index the registry order that the scan relies on.
    for (Dummy& d : crowd) f.finder->Add(d);
    f.w.Frame();

    // The reference answer: keep what is strictly within range, then sort by higher priority and
    // by shorter distance, as the flags ask. It reads the members' current positions.
    auto brute = [&](Vec3 from, float range, bool byPosition, bool byPriority) {
        std::vector<size_t> in;
        for (size_t i = 0; i < crowd.size(); ++i)
            if (glm::distance(from, crowd[i].at) < range) in.push_back(i);
        // Must be a stable sort: with both flags off the comparison is false for each pair, and
        // the members then keep their registry order.
        std::stable_sort(in.begin(), in.end(), [&](size_t a, size_t b) {
            if (byPriority && crowd[a].priority != crowd[b].priority) return crowd[a].priority > crowd[b].priority;
            return byPosition && glm::distance2(from, crowd[a].at) < glm::distance2(from, crowd[b].at);
        });
        std::vector<IDamageable*> out;
        for (size_t i : in) out.push_back(&crowd[i]);
        return out;
    };
    // Covers the origin, a cell corner, an open spot, a point beyond the volume's edge and the
    // exact position of the tied pair.
    const Vec3 places[] = {Vec3(0.f), Vec3(8.f, 0.f, -16.f), Vec3(-57.3f, 1.f, 91.f), Vec3(150.f, 0.f, 0.f), crowd[13].at};
    // 7.9 and 8 lie on either side of one cell width, 5000 covers the whole crowd but the far
    // ones, and 5e7 reaches those as well.
    const float ranges[] = {0.5f, 7.9f, 8.f, 30.f, 100.f, 5000.f, 5e7f};
    for (int round = 0; round < 2; ++round) {
        for (Vec3 from : places)
            for (float range : ranges)
                for (auto [byPosition, byPriority] : {std::pair{true, false}, {true, true}, {false, true}, {false, false}}) {
                    const auto expected = brute(from, range, byPosition, byPriority);
                    EXPECT_EQ(f.finder->GetAllInRange(Enemy, from, range, byPosition, byPriority), expected)
                        << "round " << round << " from " << from.x << "," << from.z << " range " << range;
                    // The single result must be the head of the full list, or null when nothing is
                    // in range.
                    EXPECT_EQ(f.Find(Enemy, from, range, byPosition, byPriority), expected.empty() ? nullptr : expected[0]);
                }
        // The next frame's snapshot follows the members that moved.
        for (size_t i = 0; i < crowd.size(); i += 3) crowd[i].at += Vec3(11.f, 0.f, -7.f);
        // The scan sees the moved members at once, but the finder needs this frame to catch up;
        // without it the second round would compare different positions.
        f.w.Frame();
    }
}
