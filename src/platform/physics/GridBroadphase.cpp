/*
 * Keeps each live proxy either in a hash bucket's linked list or in the wide list, and answers
 * ray, box and trigger-pair queries from them. Creating, moving and destroying a proxy go through
 * Place and Unplace, which keep the links in step with the stored bounds. The queries share
 * ForEachNear, which gathers candidates that each query then tests against its own bounds. Lists
 * and links hold indices into the proxy deque, and destroyed slots stay there for reuse. Pairs
 * change only when calculateOverlappingPairs runs, so they show the bounds of that moment.
 */
#include "platform/physics/GridBroadphase.h"

#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>

namespace {
// Must be a power of two, since BucketOf masks with size - 1; growth by doubling keeps it so.
constexpr size_t kFirstBuckets = 1024;
constexpr float kCellLimit = 1e8f;  // cell coordinates stay inside int range

bool Overlap(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
    return TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax);
}
}  // namespace

GridBroadphase::GridBroadphase(float cellSize) : _cell(cellSize), _inverseCell(1.f / cellSize) {
    _heads.assign(kFirstBuckets, -1);
}

// Floor rather than truncation keeps cells equally wide across zero: with a cell of 4, -1 falls in
// cell -1, not 0.
int GridBroadphase::CellOf(float v) const {
    return static_cast<int>(std::floor(std::clamp(v * _inverseCell, -kCellLimit, kCellLimit)));
}

int GridBroadphase::BucketOf(int cx, int cz) const {
    const uint32_t h = (static_cast<uint32_t>(cx) * 73856093u) ^ (static_cast<uint32_t>(cz) * 19349663u);
    return static_cast<int>(h & static_cast<uint32_t>(_heads.size() - 1));
}

bool GridBroadphase::Fits(const btVector3& lo, const btVector3& hi) const {
    return hi.x() - lo.x() <= _cell && hi.z() - lo.z() <= _cell;
}

// Expects an unlinked proxy with its bounds already set. Height plays no part in the choice of
// list.
void GridBroadphase::Place(Proxy& p) {
    if (!Fits(p.m_aabbMin, p.m_aabbMax)) {
        p.bucket = -1;
        p.widePos = static_cast<int>(_wide.size());
        _wide.push_back(p.index);
        return;
    }
    const btVector3 c = (p.m_aabbMin + p.m_aabbMax) * 0.5f;
    p.bucket = BucketOf(CellOf(c.x()), CellOf(c.z()));
    p.prev = -1;
    p.next = _heads[p.bucket];
    if (p.next >= 0) _proxies[p.next].prev = p.index;
    _heads[p.bucket] = p.index;
}

// Must run while bucket and links still describe the current place. A wide entry is filled by the
// last one; widePos is cleared afterwards because p may itself be that last one.
void GridBroadphase::Unplace(Proxy& p) {
    if (p.bucket < 0) {
        const int last = _wide.back();
        _wide[p.widePos] = last;
        _proxies[last].widePos = p.widePos;
        _wide.pop_back();
        p.widePos = -1;
        return;
    }
    if (p.prev >= 0)
        _proxies[p.prev].next = p.next;
    else
        _heads[p.bucket] = p.next;
    if (p.next >= 0) _proxies[p.next].prev = p.prev;
    p.bucket = p.prev = p.next = -1;
}

// Old links need no undoing, as Place overwrites them. Wide proxies keep their positions, which
// don't depend on the bucket count.
void GridBroadphase::Rehash(size_t buckets) {
    _heads.assign(buckets, -1);
    for (Proxy& p : _proxies)
        if (p.live && p.bucket >= 0) Place(p);
}

btBroadphaseProxy* GridBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int, void* userPtr,
                                               int collisionFilterGroup, int collisionFilterMask, btDispatcher*) {
    int index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<int>(_proxies.size());
        _proxies.emplace_back();
    }
    Proxy& p = _proxies[index];
    p.m_aabbMin = aabbMin;
    p.m_aabbMax = aabbMax;
    p.m_clientObject = userPtr;
    p.m_collisionFilterGroup = collisionFilterGroup;
    p.m_collisionFilterMask = collisionFilterMask;
    p.m_uniqueId = index + 1;
    p.index = index;
    p.stamp = 0;
    p.live = true;
    Place(p);
    // Keeps at least two buckets per live proxy: with 1024 buckets, the 513th proxy doubles them
    // to 2048.
    if (++_live * 2 > static_cast<int>(_heads.size())) Rehash(_heads.size() * 2);
    return &p;
}

void GridBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher*) {
    auto& p = static_cast<Proxy&>(*proxy);
    Unplace(p);
    p.live = false;
    p.m_clientObject = nullptr;
    _free.push_back(p.index);
    --_live;
}

void GridBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax, btDispatcher*) {
    auto& p = static_cast<Proxy&>(*proxy);
    p.m_aabbMin = aabbMin;
    p.m_aabbMax = aabbMax;
    // An unchanged bucket needs no relinking, even if the cell differs, because the links depend
    // on the bucket alone.
    if (Fits(aabbMin, aabbMax) && p.bucket >= 0) {
        const btVector3 c = (aabbMin + aabbMax) * 0.5f;
        if (BucketOf(CellOf(c.x()), CellOf(c.z())) == p.bucket) return;
    }
    Unplace(p);
    Place(p);
}

void GridBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
    aabbMin = proxy->m_aabbMin;
    aabbMax = proxy->m_aabbMax;
}

void GridBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
    aabbMin.setValue(-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT);
    aabbMax.setValue(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
}

template <class Fn>
void GridBroadphase::ForEachNear(const btVector3& lo, const btVector3& hi, Fn&& fn) {
    const uint32_t stamp = ++_stamp;
    auto visit = [&](Proxy& p) {
        if (p.stamp == stamp) return;  // two cells of the range share a bucket
        p.stamp = stamp;
        fn(p);
    };
    // A grid collider's centre lies in its cell and its bounds reach at most half a cell beyond it.
    const float half = _cell * 0.5f;
    // With a cell of 4, a query over x 3 to 5 widens to 1 to 7, cells 0 and 1. That catches a
    // collider centred at 1.5 reaching 3.5.
    const int x0 = CellOf(lo.x() - half), x1 = CellOf(hi.x() + half);
    const int z0 = CellOf(lo.z() - half), z1 = CellOf(hi.z() + half);
    // Counted in double because the product for a huge query would overflow int. Beyond one cell
    // per bucket, walking the proxies directly bounds the work.
    const double cells = (static_cast<double>(x1) - x0 + 1) * (static_cast<double>(z1) - z0 + 1);
    if (cells > static_cast<double>(_heads.size())) {
        for (Proxy& p : _proxies)
            if (p.live && p.bucket >= 0) visit(p);
    } else {
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                for (int i = _heads[BucketOf(x, z)]; i >= 0;) {
                    Proxy& p = _proxies[i];
                    i = p.next;
                    visit(p);
                }
    }
    for (int i : _wide) visit(_proxies[i]);
}

void GridBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                             const btVector3& aabbMin, const btVector3& aabbMax) {
    btVector3 lo = rayFrom, hi = rayFrom;
    lo.setMin(rayTo);
    hi.setMax(rayTo);
    _rayHits.clear();
    ForEachNear(lo + aabbMin, hi + aabbMax, [&](Proxy& p) {
        // Growing the bounds by the swept box lets a plain ray stand for it: a box of -0.5 to 0.5
        // meets bounds 2 to 3 once its origin reaches 1.5.
        const btVector3 bounds[2] = {p.m_aabbMin - aabbMax, p.m_aabbMax - aabbMin};
        btScalar t;
        // A ray starting inside the bounds gets a negative entry, raised to 0 so that all such
        // bounds tie.
        if (btRayAabb2(rayFrom, callback.m_rayDirectionInverse, callback.m_signs, bounds, t, 0.f, callback.m_lambda_max))
            _rayHits.push_back({std::max(t, btScalar(0)), p.index, static_cast<int>(_rayHits.size())});
    });
    // Nearest bounds first: a callback that lowers m_lambda_max to its closest hit so far ends the
    // walk at the first bounds beyond it. Equal entries keep the order they were found in.
    std::sort(_rayHits.begin(), _rayHits.end(), [](const RayHit& a, const RayHit& b) {
        return a.entry < b.entry || (a.entry == b.entry && a.order < b.order);
    });
    for (const RayHit& h : _rayHits) {
        // Strictly greater, so bounds entered exactly at the closest hit still reach the callback.
        if (h.entry > callback.m_lambda_max) break;
        if (!callback.process(&_proxies[h.proxy])) break;
    }
}

void GridBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
    ForEachNear(aabbMin, aabbMax, [&](Proxy& p) {
        if (TestAabbAgainstAabb2(aabbMin, aabbMax, p.m_aabbMin, p.m_aabbMax)) callback.process(&p);
    });
}

void GridBroadphase::calculateOverlappingPairs(btDispatcher*) {
    _pairs.clear();
    for (Proxy& t : _proxies) {
        if (!t.live || !t.trigger()) continue;
        ForEachNear(t.m_aabbMin, t.m_aabbMax, [&](Proxy& q) {
            // For triggers 3 and 7 the pair is added from 3 and skipped from 7. A non-trigger is
            // kept whatever its index, since it never takes the outer role.
            if (&q == &t || (q.trigger() && q.index < t.index)) return;  // each trigger pair once
            if (Overlap(t, q)) _pairs.emplace_back(&t, &q);
        });
    }
}
