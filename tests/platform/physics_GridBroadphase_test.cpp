/*
 * Checks GridBroadphase against brute force: random boxes go into the grid, and its overlapping
 * pairs and box queries must equal what a direct test of each proxy gives. The vector live mirrors
 * the grid's contents and has to change together with it. Each round compares first and then
 * moves, destroys and creates boxes, so later rounds test the grid's bookkeeping after changes.
 */
#include <gtest/gtest.h>

#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "platform/physics/GridBroadphase.h"

namespace {
// Gathers query results in a set, so the order in which the grid visits its cells does not matter
// to the comparison.
struct Collect : btBroadphaseAabbCallback {
    std::set<const btBroadphaseProxy*> seen;
    bool process(const btBroadphaseProxy* p) override { return seen.insert(p).second; }
};

// Random boxes, some wider than a cell, some triggers, moved across cells and destroyed between
// rounds: the grid must find exactly what a scan of every box finds.
TEST(GridBroadphase, FindsWhatAFullScanFinds) {
    GridBroadphase grid(2.f);
    // A fixed seed repeats the same random sequence on each run, so a failing round can be
    // reproduced.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> at(-20.f, 20.f), small(0.1f, 1.9f), wide(2.1f, 30.f), coin(0.f, 1.f);
    // About one box in ten is wide, and only along x. Centres spread over ±20 in x and z but only
    // ±2 in y, which keeps the layer shallow and overlaps frequent.
    auto box = [&](btVector3& lo, btVector3& hi) {
        const btVector3 c(at(rng), at(rng) * 0.1f, at(rng));
        const bool isWide = coin(rng) < 0.1f;
        const btVector3 half(0.5f * (isWide ? wide(rng) : small(rng)), 0.5f * small(rng), 0.5f * small(rng));
        lo = c - half;
        hi = c + half;
    };
    std::vector<btBroadphaseProxy*> live;
    for (int i = 0; i < 300; ++i) {
        btVector3 lo, hi;
        box(lo, hi);
        const int group = coin(rng) < 0.2f ? btBroadphaseProxy::SensorTrigger : btBroadphaseProxy::DefaultFilter;
        live.push_back(grid.createProxy(lo, hi, 0, nullptr, group, btBroadphaseProxy::AllFilter, nullptr));
    }
    auto overlap = [](const btBroadphaseProxy* a, const btBroadphaseProxy* b) {
        return TestAabbAgainstAabb2(a->m_aabbMin, a->m_aabbMax, b->m_aabbMin, b->m_aabbMax);
    };
    auto trigger = [](const btBroadphaseProxy* p) { return (p->m_collisionFilterGroup & btBroadphaseProxy::SensorTrigger) != 0; };
    for (int round = 0; round < 5; ++round) {
        // Has to run before pairs() is read, as the previous round ended by changing boxes.
        grid.calculateOverlappingPairs(nullptr);
        std::set<std::pair<const void*, const void*>> found, expected;
        // Ordering the two pointers makes (a, b) and (b, a) the same entry. std::minmax returns
        // references to temporaries here, so its result must be copied within this expression, as
        // insert does.
        for (auto [a, b] : grid.pairs()) found.insert(std::minmax<const void*>(a, b));
        EXPECT_EQ(found.size(), grid.pairs().size()) << "a pair reported twice";
        // Only pairs with at least one trigger are expected; two overlapping ordinary boxes must
        // not be reported.
        for (size_t i = 0; i < live.size(); ++i)
            for (size_t j = i + 1; j < live.size(); ++j)
                if ((trigger(live[i]) || trigger(live[j])) && overlap(live[i], live[j]))
                    expected.insert(std::minmax<const void*>(live[i], live[j]));
        EXPECT_EQ(found, expected) << "round " << round;

        // Unlike the pair list, box queries must return ordinary boxes as well as triggers.
        for (int q = 0; q < 20; ++q) {
            btVector3 lo, hi;
            box(lo, hi);
            Collect cb;
            grid.aabbTest(lo, hi, cb);
            std::set<const btBroadphaseProxy*> want;
            for (auto* p : live)
                if (TestAabbAgainstAabb2(lo, hi, p->m_aabbMin, p->m_aabbMax)) want.insert(p);
            EXPECT_EQ(cb.seen, want);
        }
        // Move most boxes (many into other cells), drop a few and add new ones.
        for (auto* p : live) {
            btVector3 lo, hi;
            box(lo, hi);
            if (coin(rng) < 0.8f) grid.setAabb(p, lo, hi, nullptr);
        }
        // The pointer leaves live along with its proxy, because the next round reads the bounds of
        // each entry. Ten out and ten in keeps the total at 300.
        for (int k = 0; k < 10; ++k) {
            grid.destroyProxy(live.back(), nullptr);
            live.pop_back();
        }
        for (int k = 0; k < 10; ++k) {
            btVector3 lo, hi;
            box(lo, hi);
            live.push_back(grid.createProxy(lo, hi, 0, nullptr, btBroadphaseProxy::SensorTrigger,
                                            btBroadphaseProxy::AllFilter, nullptr));
        }
    }
}
}  // namespace
