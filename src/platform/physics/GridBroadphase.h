#pragma once
// Broadphase for crowds: a uniform hash grid over the ground plane (x, z). A collider no wider than
// a cell sits in the one bucket of the cell holding its bounds' centre, so moving it costs a bucket
// change at most and a query visits only the cells around it; wider colliders are kept in a list of
// their own. Trigger pairs are found afresh each step from the triggers' neighbourhoods, so the cost
// grows with the colliders, not with how crowded they are.
//
// Pairs: only those where one proxy was added with the SensorTrigger group are reported, through
// pairs() (the pair cache stays empty).
#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

class GridBroadphase : public btBroadphaseInterface {
public:
    explicit GridBroadphase(float cellSize);

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int collisionFilterGroup, int collisionFilterMask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                 const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    btOverlappingPairCache* getOverlappingPairCache() override { return &_nullCache; }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return &_nullCache; }
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    void printStats() override {}

    using ProxyPair = std::pair<btBroadphaseProxy*, btBroadphaseProxy*>;
    // Overlapping bounds found by the last calculateOverlappingPairs, at least one of each pair a trigger.
    const std::vector<ProxyPair>& pairs() const { return _pairs; }

private:
    struct Proxy : btBroadphaseProxy {
        int index = -1;
        int bucket = -1;  // -1: in the wide list (or free)
        int prev = -1, next = -1;
        int widePos = -1;
        uint32_t stamp = 0;
        bool live = false;
        bool trigger() const { return (m_collisionFilterGroup & btBroadphaseProxy::SensorTrigger) != 0; }
    };

    int CellOf(float v) const;
    int BucketOf(int cx, int cz) const;
    bool Fits(const btVector3& lo, const btVector3& hi) const;
    void Place(Proxy& p);
    void Unplace(Proxy& p);
    void Rehash(size_t buckets);
    // Calls fn(proxy) once for every live proxy whose bounds may overlap [lo, hi] (a superset).
    template <class Fn> void ForEachNear(const btVector3& lo, const btVector3& hi, Fn&& fn);

    float _cell, _inverseCell;
    std::deque<Proxy> _proxies;  // stable addresses: Bullet keeps the pointers
    std::vector<int> _free;
    std::vector<int> _heads;     // bucket -> first proxy
    std::vector<int> _wide;
    std::vector<ProxyPair> _pairs;
    struct RayHit {
        btScalar entry;  // along the ray, where it enters the bounds
        int proxy;
        int order;
    };
    std::vector<RayHit> _rayHits;  // scratch of rayTest
    int _live = 0;
    uint32_t _stamp = 0;
    btNullPairCache _nullCache;
};
