// Bullet-backed collision world.
//   1. conversions and shapes        4. queries (rays, overlaps, sweeps)
//   2. proxies and transform sync    5. trigger pass and event delivery
//   3. broadphase pair filter
#include "platform/HookGuard.h"
#include "platform/physics/CollisionWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <unordered_map>

#include "platform/Log.h"
#include "platform/SlotMap.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/GridBroadphase.h"
#include "platform/physics/PairIndex.h"
#include "platform/physics/PhysicsSettings.h"

namespace {
// ---- 1. conversions and shapes ----
btVector3 ToBt(Vec3 v) { return btVector3(v.x, v.y, v.z); }
Vec3 FromBt(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
// Bullet takes the components as x, y, z, w, with w last.
btQuaternion ToBt(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w); }
// Position comes first here, while btTransform wants the rotation first.
btTransform Pose(Vec3 p, Quat q) { return btTransform(ToBt(q), ToBt(p)); }

// Floor for radii and half extents in world units, so a collider of zero size or zero scale still
// gets a tiny solid shape instead of a degenerate one.
constexpr float kMinExtent = 1e-4f;
constexpr float kBoxMargin = 0.04f;
// Gaps up to this size count as touching in overlap queries and in the trigger pass, which absorbs
// rounding where two surfaces just meet.
constexpr float kTouchTolerance = 1e-5f;
// Broadphase grid cell (world units): as wide as a character's bounds with the margin below.
constexpr float kCellSize = 2.f;
// The broadphase holds bounds grown by this much, so a collider that moves a little costs no
// broadphase update; exact shape tests follow every broadphase answer.
constexpr float kFatMargin = 0.3f;

// A Bullet box keeps its margin inside its half extents, so the margin must stay below the
// thinnest one or no core is left. Half extents of (1, 0.02, 1) get a margin of 0.01, while (1, 1,
// 1) gets the full 0.04.
void FitBoxMargin(btBoxShape& box, Vec3 half) {
    const float smallest = std::min({half.x, half.y, half.z});
    box.setMargin(std::min(kBoxMargin, smallest * 0.5f));
}

// Bakes the scale into a new shape, since the Bullet body carries only position and rotation. The
// results are all convex, which ShapesOverlap relies on when it casts them to btConvexShape.
std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& s, Vec3 scale) {
    switch (s.type) {
        case ColliderShape::Type::Box: {
            const Vec3 half = glm::max(s.size * 0.5f * scale, Vec3(kMinExtent));
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            FitBoxMargin(*box, half);
            return box;
        }
        case ColliderShape::Type::Sphere:
            // A sphere stays round under uneven scale, so the largest axis decides: radius 0.5
            // under scale (1, 2, 1) becomes 1.
            return std::make_unique<btSphereShape>(std::max(kMinExtent, s.radius * std::max({scale.x, scale.y, scale.z})));
        case ColliderShape::Type::Capsule: {
            const int axis = std::clamp(s.direction, 0, 2);
            // The larger of the two axes across the capsule scales its radius; the axis along it
            // scales its height.
            const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            const float r = std::max(kMinExtent, s.radius * across);
            // Bullet wants the length between the cap centres, not the full height. Height 2 and
            // radius 0.5 along y at scale 1 leave a cylinder of 1. At scale (2, 1, 1) the radius
            // grows to 1, the cylinder shrinks to 0 and the next line makes a sphere instead.
            const float cylinder = s.height * scale[axis] - 2.f * r;
            if (cylinder <= kMinExtent) return std::make_unique<btSphereShape>(r);
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
            return std::make_unique<btCapsuleShape>(r, cylinder);
        }
    }
    return nullptr;
}

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

// ---- 2. proxies and transform sync ----
struct CollisionWorld::Impl {
    // One collider's stay in the world. It borrows the collider and the object but owns the Bullet
    // body and shape. The body holds a raw pointer to the shape, so the two are handed on together
    // when the collider leaves.
    struct Proxy {
        Collider* collider = nullptr;
        GameObject* object = nullptr;
        std::unique_ptr<btCollisionObject> body;
        std::unique_ptr<btCollisionShape> shape;
        ColliderShape desc;
        Vec3 scale{1.f};
        // Creation order of the collider. It sorts query results and events and settles ray ties,
        // so the outcome does not depend on slot numbers or broadphase order.
        uint64_t serial = 0;
        // Value of syncCounter at the last update; equal to the counter means already handled in
        // this Sync pass.
        uint32_t syncStamp = 0;
        // Value of queryCounter when an overlap query last listed this proxy, which keeps it from
        // being listed twice.
        uint32_t queryStamp = 0;
        // Next proxy of the same object as a slot index, -1 at the end. The list starts in
        // `heads`.
        int nextOnObject = -1;
        // Copy of the trigger flag taken on entry. ShapeChanged compares it with the collider's
        // present flag to see whether a re-entry is needed.
        bool trigger = false;
        bool reportedBadPose = false;
        bool shapeMayDiffer = true;  // the collider's dimensions may have changed since last read
        Vec3 aabbMin{0.f}, aabbMax{0.f};  // tight world bounds
        Vec3 fatMin{0.f}, fatMax{0.f};    // bounds the broadphase holds
    };
    // What a collider keeps of its proxy while it is out of the world.
    struct Retained {
        // Both pointers are empty while the collider is in the world: Add moves them into the
        // proxy and Remove moves them back.
        std::unique_ptr<btCollisionObject> body;
        std::unique_ptr<btCollisionShape> shape;
        ColliderShape desc;
        Vec3 scale{1.f};
    };
    // Two overlapping colliders, with `a` the one of lower serial, so a pair has the same key
    // whichever way round the broadphase names it. The generations tell one stay in the world from
    // the next.
    struct Pair {
        uint64_t serialA, serialB;
        uint32_t genA, genB;
        int a, b;
        auto Key() const { return std::tie(serialA, genA, serialB, genB); }
        bool operator<(const Pair& o) const { return Key() < o.Key(); }
        bool operator==(const Pair& o) const { return Key() == o.Key(); }
        // Mixes the same four fields that Key() compares, so equal pairs hash alike. The slot
        // indices a and b take no part in either.
        size_t Hash() const {
            uint64_t h = serialA * 0x9E3779B97F4A7C15ull ^ (serialB + (static_cast<uint64_t>(genA) << 32 | genB));
            h ^= h >> 29;
            h *= 0xBF58476D1CE4E5B9ull;
            return static_cast<size_t>(h ^ (h >> 32));
        }
    };

    explicit Impl(Scene& s)
        : scene(s),
          dispatcher(&config),
          broadphase(kCellSize),
          world(&dispatcher, &broadphase, &config) {
        // UpdateProxy hands the broadphase new bounds when a collider needs them, so Bullet has no
        // reason to refresh those of objects that did not move.
        world.setForceUpdateAllAabbs(false);
    }

    // A proxy in the world (one Bullet knows of): its slot is live.
    Proxy& At(int index) { return *proxies.AtIndex(static_cast<uint32_t>(index)); }
    const Proxy& At(int index) const { return *proxies.AtIndex(static_cast<uint32_t>(index)); }
    Proxy& ProxyOf(const btBroadphaseProxy* p) {
        return At(static_cast<const btCollisionObject*>(p->m_clientObject)->getUserIndex());
    }
    Proxy& ProxyOf(const btCollisionObject* o) { return At(o->getUserIndex()); }
    uint32_t GenerationOf(int index) const { return proxies.IdAt(static_cast<uint32_t>(index)).generation; }

    // Copies the object's pose, scale and dimensions into the Bullet body and refreshes its
    // bounds. Add calls it before the body has a broadphase handle; later calls come from Sync.
    void UpdateProxy(int index) {
        Proxy& p = At(index);
        p.syncStamp = syncCounter;
        const Transform& t = p.object->transform();
        // Mirroring does not change these symmetric shapes, and Bullet needs positive sizes, so a
        // scale of -2 builds the same shape as 2.
        const Vec3 scale = glm::abs(t.lossyScale());
        // The collider tells of new dimensions (ShapeChanged), so only then is its shape asked for.
        if (p.shapeMayDiffer || scale != p.scale) {
            const ColliderShape desc = p.collider->Shape();
            p.shapeMayDiffer = false;
            // A collider coming back into the world starts with shapeMayDiffer set but with its
            // old shape and description in place. If description and scale are still equal, the
            // old shape is used again.
            if (!p.shape || !(desc == p.desc) || scale != p.scale) {
                p.desc = desc;
                p.scale = scale;
                p.shape = BuildShape(desc, scale);
                p.body->setCollisionShape(p.shape.get());
            }
        }
        const ColliderShape& desc = p.desc;
        const Quat rot = t.rotation();
        // The offset is scaled first and then rotated with the object. With center (0, 1, 0),
        // scale 2, no rotation and the object at (5, 0, 0), the shape sits at (5, 2, 0).
        const Vec3 origin = t.position() + rot * (desc.center * scale);
        if (!Finite(origin) || !Finite(Vec3(rot.x, rot.y, rot.z)) || !std::isfinite(rot.w) || !Finite(scale)) {
            if (!p.reportedBadPose)
                Log::Error("PHYSICS: " + p.object->Path() + " has a non-finite position, rotation or scale; its " +
                           p.collider->TypeName() + " keeps its last pose");
            p.reportedBadPose = true;
            // Leaves before the body is touched, so pose and bounds stay as last accepted. The
            // flag holds the log to one message until a finite pose clears it.
            return;
        }
        p.reportedBadPose = false;
        const btTransform pose = Pose(origin, rot);
        p.body->setWorldTransform(pose);
        btVector3 lo, hi;
        p.shape->getAabb(pose, lo, hi);
        p.aabbMin = FromBt(lo);
        p.aabbMax = FromBt(hi);
        if (btBroadphaseProxy* handle = p.body->getBroadphaseHandle()) {
            // While the tight bounds stay inside the fat ones, the broadphase still has a valid,
            // if loose, answer. With a tight edge at 1.0 the fat edge is 1.3: a move to 1.2 costs
            // nothing here, a move to 1.4 sets a new fat edge at 1.7.
            const bool inside = glm::all(glm::greaterThanEqual(p.aabbMin, p.fatMin)) &&
                                glm::all(glm::lessThanEqual(p.aabbMax, p.fatMax));
            if (!inside) {
                p.fatMin = p.aabbMin - Vec3(kFatMargin);
                p.fatMax = p.aabbMax + Vec3(kFatMargin);
                broadphase.setAabb(handle, ToBt(p.fatMin), ToBt(p.fatMax), &dispatcher);
            }
        }
    }

    // Notes the object for the next Sync. Repeats are harmless, as the sync stamp filters them out
    // there.
    void MarkDirty(GameObject* go) { dirty.emplace_back(go); }

    // First proxy of an object's colliders (-1: none), indexed by the object's registry slot.
    int& HeadOf(const GameObject* go) {
        const uint32_t slot = go->ObjectId().index;
        // Growing the vector can move its storage, so a reference returned earlier must not be
        // used after a call for another object.
        if (slot >= heads.size()) heads.resize(slot + 1, -1);
        return heads[slot];
    }
    // Lookup that leaves `heads` as it is, for the walk in Sync, which also passes objects without
    // colliders.
    int HeadOrNone(const GameObject* go) const {
        const uint32_t slot = go->ObjectId().index;
        return slot < heads.size() ? heads[slot] : -1;
    }

    // Brings Bullet up to date with the transforms changed since the last call. Queries and the
    // fixed step call it first, so they see moves made earlier in the same frame. With nothing
    // dirty it returns at once.
    void Sync() {
        if (dirty.empty()) return;
        ++syncCounter;
        // The walk reads `list`, so an object marked dirty meanwhile goes into the other vector
        // and waits for the next Sync. Swapping also keeps the capacity of both.
        std::swap(list, dirty);
        dirty.clear();
        std::vector<GameObject*>& stack = walkStack;
        for (auto& h : list) {
            GameObject* root = h.Get();
            // The object may have been destroyed after it was marked; its handle then gives null.
            if (!root) continue;
            root->transform().ClearChanged();
            stack.push_back(root);
            while (!stack.empty()) {
                GameObject* go = stack.back();
                stack.pop_back();
                // Dirty objects can share a branch, for example a parent and its child. The stamp
                // makes the second visit skip proxies that the first one updated.
                for (int i = HeadOrNone(go); i >= 0; i = At(i).nextOnObject)
                    if (At(i).syncStamp != syncCounter) UpdateProxy(i);
                // A moved parent moves its children, so the walk goes down, but just into branches
                // that hold mirrored colliders.
                if (!go->transform().mirroredInChildren()) continue;
                for (Transform* child : go->transform().children())
                    if (child->mirroredBelow() > 0) stack.push_back(child->gameObject());
            }
        }
        list.clear();
    }

    // Enters the collider into the world; its slot index is also the Bullet object's user index. A
    // slot's generation changes on every entry, so trigger pairs of an earlier stay never match.
    int Add(Collider& c) {
        const int index = static_cast<int>(proxies.Insert(Proxy{}).index);
        Proxy& p = At(index);
        p.collider = &c;
        p.object = c.gameObject();
        p.serial = c.CreationSerial();
        p.trigger = c.isTrigger();
        if (auto* kept = static_cast<Retained*>(c._retained.get()); kept && kept->body) {
            p.body = std::move(kept->body);
            p.shape = std::move(kept->shape);
            p.desc = kept->desc;
            p.scale = kept->scale;
            // A body used before starts again from identity, so its old place does not linger if
            // UpdateProxy turns down the new pose.
            p.body->setWorldTransform(btTransform::getIdentity());
        } else {
            p.body = std::make_unique<btCollisionObject>();
            if (!c._retained) c._retained = std::make_shared<Retained>();  // made with the body, used at its leaving
        }
        p.body->setUserIndex(index);
        p.body->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        p.syncStamp = 0;
        // Must come before addCollisionObject, which works out the first bounds from the body's
        // shape and pose.
        UpdateProxy(index);
        // The broadphase pairs only colliders where one is a trigger.
        const int group = btBroadphaseProxy::DefaultFilter | (p.trigger ? btBroadphaseProxy::SensorTrigger : 0);
        world.addCollisionObject(p.body.get(), group, btBroadphaseProxy::AllFilter);
        // UpdateProxy found no broadphase handle and so left the fat bounds unset. They are set
        // here, replacing the tight ones Bullet has just registered.
        p.fatMin = p.aabbMin - Vec3(kFatMargin);
        p.fatMax = p.aabbMax + Vec3(kFatMargin);
        broadphase.setAabb(p.body->getBroadphaseHandle(), ToBt(p.fatMin), ToBt(p.fatMax), &dispatcher);
        int& head = HeadOf(p.object);
        // The new proxy becomes the head of its object's list and points to the former head.
        p.nextOnObject = head;
        head = index;
        // Sync goes by these counts when it skips branches, so an entry has to be matched by the
        // -1 in Remove or in the destructor.
        p.object->transform().AddMirrored(1);
        return index;
    }

    // Undoes Add and parks body and shape in Retained. The order matters: Bullet lets go of the
    // body before ownership moves, and the slot is erased last because the unlinking still reads
    // it.
    void Remove(int index) {
        Proxy& p = At(index);
        world.removeCollisionObject(p.body.get());
        p.object->transform().AddMirrored(-1);
        auto& kept = *static_cast<Retained*>(p.collider->_retained.get());
        kept.body = std::move(p.body);
        kept.shape = std::move(p.shape);
        kept.desc = p.desc;
        kept.scale = p.scale;
        int& head = HeadOf(p.object);
        if (head == index) {
            head = p.nextOnObject;
        } else {
            // The list runs one way, so the proxy in front has to be found before it can be linked
            // past the one leaving.
            for (int i = head; i >= 0; i = At(i).nextOnObject)
                if (At(i).nextOnObject == index) {
                    At(i).nextOnObject = p.nextOnObject;
                    break;
                }
        }
        proxies.Erase(proxies.IdAt(static_cast<uint32_t>(index)));
    }

    // True while both colliders are still in the same stay in the world as when the pair was
    // recorded. A slot since freed or taken by another collider fails the generation or serial
    // test.
    bool PairValid(const Pair& pr) const {
        const Proxy* a = proxies.Get({static_cast<uint32_t>(pr.a), pr.genA});
        const Proxy* b = proxies.Get({static_cast<uint32_t>(pr.b), pr.genB});
        return a && b && a->serial == pr.serialA && b->serial == pr.serialB;
    }

    // Query filters.
    bool Accepts(const Proxy& p, LayerMask mask, QueryTriggerInteraction triggers) const {
        return mask.Contains(p.object->layer()) &&
               (!p.trigger || triggers == QueryTriggerInteraction::Collide);
    }
    // What stops a moving character: not a trigger, not its own collider, and nothing parented
    // below it, so a carried object cannot block its carrier. The layer settings decide the rest.
    bool Blocks(const Proxy& p, const Collider& mover) const {
        if (p.trigger || p.collider == &mover) return false;
        if (p.object->transform().IsChildOf(&mover.gameObject()->transform())) return false;
        return settings().LayersCollide(mover.gameObject()->layer(), p.object->layer());
    }
    static const PhysicsSettings& settings() { return PhysicsSettings::Current(); }

    Scene& scene;
    // Declaration order matters here: the dispatcher is built from config, and the world from
    // config, dispatcher and broadphase, so they must come first and be destroyed after it.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    GridBroadphase broadphase;
    btCollisionWorld world;
    SlotMap<Proxy> proxies;
    // Indexed by registry slot of the object, not by proxy slot; -1 means the object has no
    // collider in the world.
    std::vector<int> heads;
    std::vector<Handle<GameObject>> dirty, list;
    std::vector<GameObject*> walkStack;
    std::vector<Pair> current, next;  // current: the last step's pairs, in no particular order
    PairIndex<Pair> currentIndex;
    std::vector<uint8_t> stillPaired;  // scratch of OnFixedStep, parallel to current
    std::vector<Handle<Component>> controllers;
    std::vector<std::pair<int, Vec3>> pushes;  // scratch of Depenetration
    std::vector<Pair> exits, enters;             // scratch of OnFixedStep
    std::vector<Handle<Component>> deliveryScratch;
    uint32_t syncCounter = 0;
    uint32_t queryCounter = 0;
};

namespace {
// The transform hook is a plain function with no world of its own, so it finds the right one
// through this list. The constructor and destructor keep it current.
std::vector<CollisionWorld::Impl*>& LiveWorlds() {
    static std::vector<CollisionWorld::Impl*> worlds;
    return worlds;
}

// Called when a transform changes. Marks the object dirty in its scene's world; false tells the
// caller that no world here mirrors that scene.
bool OnTransformChanged(Transform& t) {
    Scene* scene = t.gameObject()->scene();
    for (CollisionWorld::Impl* w : LiveWorlds())
        if (&w->scene == scene) {
            w->MarkDirty(t.gameObject());
            return true;
        }
    return false;
}
}  // namespace

CollisionWorld::CollisionWorld(Scene& scene) : _impl(std::make_unique<Impl>(scene)) {
    LiveWorlds().push_back(_impl.get());
    // One hook serves the worlds of all scenes, so setting it again for a second world changes
    // nothing.
    Transform::SetChangeHook(&OnTransformChanged);
}

CollisionWorld::~CollisionWorld() {
    std::erase(LiveWorlds(), _impl.get());
    // Bodies must leave Bullet here. The proxies that own them are declared after `world` and so
    // are destroyed before it, and Bullet's own destructor would otherwise visit freed bodies.
    // Colliders that outlive the world get -1, so their later Remove does nothing.
    for (uint32_t i = 1; i < _impl->proxies.endIndex(); ++i)
        if (Impl::Proxy* p = _impl->proxies.AtIndex(i)) {
            _impl->world.removeCollisionObject(p->body.get());
            p->object->transform().AddMirrored(-1);
            if (p->collider) p->collider->_proxy = -1;
        }
}

void CollisionWorld::Add(Collider& collider) {
    // Entering twice would leave two proxies for one collider, so a second call is ignored.
    if (collider._proxy >= 0) return;
    collider._proxy = _impl->Add(collider);
}

void CollisionWorld::Remove(Collider& collider) {
    if (collider._proxy < 0) return;
    _impl->Remove(collider._proxy);
    collider._proxy = -1;
}

void CollisionWorld::ShapeChanged(Collider& collider) {
    if (collider._proxy < 0) return;
    if (_impl->At(collider._proxy).trigger != collider.isTrigger()) {
        // The broadphase takes the trigger flag when the collider enters: re-enter.
        Remove(collider);
        // The new generation makes the old pairs stale: at the next step they end without an exit
        // event, and overlaps that still hold give a fresh enter event.
        Add(collider);
        return;
    }
    // The shape is rebuilt at the next Sync, so several changes in a row, such as radius and then
    // height, cost one rebuild.
    _impl->At(collider._proxy).shapeMayDiffer = true;
    _impl->MarkDirty(collider.gameObject());
}

void CollisionWorld::AddController(CharacterController& controller) { _impl->controllers.emplace_back(&controller); }

void CollisionWorld::RemoveController(CharacterController& controller) {
    // Also sweeps out handles whose controller no longer exists.
    std::erase_if(_impl->controllers, [&](const Handle<Component>& h) { return !h || h.Get() == &controller; });
}

void CollisionWorld::Sync() { _impl->Sync(); }

int CollisionWorld::colliderCount() const { return static_cast<int>(_impl->proxies.size()); }
int CollisionWorld::triggerPairCount() const { return static_cast<int>(_impl->current.size()); }

// ---- 4. queries ----
namespace {
// Keeps the nearest hit of one ray. Hits at practically the same distance go to the collider
// created first, so the answer does not hang on the order in which shapes are tested.
struct RayCallback : btCollisionWorld::RayResultCallback {
    CollisionWorld::Impl* impl;
    LayerMask mask;
    QueryTriggerInteraction triggers;
    const btCollisionObject* only = nullptr;
    int best = -1;
    // Starts beyond the end of the ray, whose fractions run from 0 to 1, so the first hit is taken
    // as closer.
    float bestFraction = 2.f;
    Vec3 bestNormal{0.f};

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (only) return obj == only;
        return impl->Accepts(impl->ProxyOf(obj), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int index = r.m_collisionObject->getUserIndex();
        const float f = r.m_hitFraction;
        if (f <= 0.f) return m_closestHitFraction;  // started inside this collider
        const bool closer = f < bestFraction - 1e-6f;
        // Within 1e-6 of the best fraction counts as equal, and then the lower serial wins. If 0.5
        // is held by serial 9, a hit at 0.5 from serial 4 replaces it.
        const bool tie = !closer && f <= bestFraction + 1e-6f && best >= 0 &&
                         impl->At(index).serial < impl->At(best).serial;
        if (closer || tie) {
            best = index;
            bestFraction = f;
            const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                                   : r.m_collisionObject->getWorldTransform().getBasis() *
                                                         r.m_hitNormalLocal;
            bestNormal = FromBt(n);
            m_collisionObject = r.m_collisionObject;
        }
        // Keep equal-distance hits coming so that ties resolve by age.
        m_closestHitFraction = std::min(1.f, bestFraction + 1e-6f);
        return m_closestHitFraction;
    }
};

// The broadphase's candidates nearest first (GridBroadphase walks them so); each hit shortens the
// walk to its distance, so a ray through a crowd tests the few shapes in front, not all it crosses.
struct RayWalk : btBroadphaseRayCallback {
    RayCallback* result;
    btTransform from, to;
    float length;

    RayWalk(RayCallback& cb, const btVector3& origin, const btVector3& end, float rayLength)
        : result(&cb), length(rayLength) {
        from.setIdentity();
        to.setIdentity();
        from.setOrigin(origin);
        to.setOrigin(end);
        const btVector3 dir = (end - origin).normalized();
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to an axis has a zero component there; the large number stands in for
            // the infinite inverse.
            m_rayDirectionInverse[i] = dir[i] == 0.f ? btScalar(BT_LARGE_FLOAT) : 1.f / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.f;
        }
        // The direction has unit length, so this limit is a distance in world units and not a
        // fraction.
        m_lambda_max = dir.dot(end - origin);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result->needsCollision(obj->getBroadphaseHandle())) return true;
        btCollisionWorld::rayTestSingle(from, to, obj, obj->getCollisionShape(), obj->getWorldTransform(), *result);
        // Turns the best fraction back into a distance to end the walk there. On a ray of length
        // 50, a hit at fraction 0.2 stops the search for candidates at about 10.
        if (result->best >= 0) m_lambda_max = std::min(m_lambda_max, result->m_closestHitFraction * length);
        return true;
    }
};

// Turns the callback's best hit into a RaycastHit, leaving `hit` untouched on a miss. The distance
// is fraction times length: 0.25 of a ray of 10 gives 2.5.
bool FinishRay(const RayCallback& cb, const Ray& ray, float length, RaycastHit& hit,
               const CollisionWorld::Impl& impl) {
    if (cb.best < 0) return false;
    hit.collider = impl.At(cb.best).collider;
    hit.distance = cb.bestFraction * length;
    hit.point = ray.GetPoint(hit.distance);
    const float n = glm::length(cb.bestNormal);
    // Without a usable normal, report the one facing back along the ray.
    hit.normal = n > 0.f ? cb.bestNormal / n : -ray.direction;
    return true;
}

// Gathers the proxies that touch a query shape. Bullet can report several contact points for one
// collider, so the query stamp lets just the first of them add it to `found`.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    CollisionWorld::Impl* impl;
    LayerMask mask;
    QueryTriggerInteraction triggers;
    const btCollisionObject* query;
    std::vector<int> found;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return obj != query && impl->Accepts(impl->ProxyOf(obj), mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet also reports points where the shapes are near but still apart.
        if (cp.getDistance() > kTouchTolerance) return 0;
        const btCollisionObject* other = a->getCollisionObject() == query ? b->getCollisionObject() : a->getCollisionObject();
        auto& p = impl->At(other->getUserIndex());
        if (p.queryStamp != impl->queryCounter) {
            p.queryStamp = impl->queryCounter;
            found.push_back(other->getUserIndex());
        }
        return 0;
    }
};

// Shared body of the overlap queries. Appends to `out` without clearing it and returns how many
// this call added, oldest collider first.
int CollectOverlaps(CollisionWorld::Impl& impl, btCollisionShape& shape, const btTransform& pose,
                    std::vector<Collider*>& out, LayerMask mask, QueryTriggerInteraction triggers) {
    impl.Sync();
    // A new number makes the stamps of earlier queries stale, so no proxy has to be reset.
    ++impl.queryCounter;
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(pose);
    OverlapCallback cb;
    cb.impl = &impl;
    cb.mask = mask;
    cb.triggers = triggers;
    cb.query = &query;
    impl.world.contactTest(&query, cb);
    std::sort(cb.found.begin(), cb.found.end(),
              [&](int a, int b) { return impl.At(a).serial < impl.At(b).serial; });
    for (int i : cb.found) out.push_back(impl.At(i).collider);
    return static_cast<int>(cb.found.size());
}
}  // namespace

bool CollisionWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                             QueryTriggerInteraction triggers) {
    // Written as a negated comparison so that a NaN distance is refused too.
    if (!(maxDistance > 0.f) || !Finite(ray.origin) || !Finite(ray.direction)) return false;
    _impl->Sync();
    // An infinite distance is allowed by the caller but would give an end point that is not
    // finite, so it is capped.
    const float length = std::min(maxDistance, 1e6f);
    RayCallback cb;
    cb.impl = _impl.get();
    cb.mask = mask;
    cb.triggers = triggers;
    RayWalk walk(cb, ToBt(ray.origin), ToBt(ray.GetPoint(length)), length);
    _impl->broadphase.rayTest(walk.from.getOrigin(), walk.to.getOrigin(), walk);
    return FinishRay(cb, ray, length, hit, *_impl);
}

// Tests one body directly, with no broadphase walk, layer mask or trigger filter.
bool CollisionWorld::RaycastCollider(const Collider& collider, const Ray& ray, RaycastHit& hit, float maxDistance) {
    if (collider._proxy < 0 || !(maxDistance > 0.f)) return false;
    _impl->Sync();
    const float length = std::min(maxDistance, 1e6f);
    const auto& p = _impl->At(collider._proxy);
    RayCallback cb;
    cb.impl = _impl.get();
    cb.only = p.body.get();
    btTransform from, to;
    from.setIdentity();
    to.setIdentity();
    from.setOrigin(ToBt(ray.origin));
    to.setOrigin(ToBt(ray.GetPoint(length)));
    btCollisionWorld::rayTestSingle(from, to, p.body.get(), p.shape.get(), p.body->getWorldTransform(), cb);
    return FinishRay(cb, ray, length, hit, *_impl);
}

int CollisionWorld::OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& out, LayerMask mask,
                                  QueryTriggerInteraction triggers) {
    // A radius of zero is accepted and becomes the smallest sphere, in effect a point test;
    // negative and NaN radii find nothing.
    if (!(radius >= 0.f) || !std::isfinite(radius) || !Finite(center)) return 0;
    btSphereShape sphere(std::max(kMinExtent, radius));
    return CollectOverlaps(*_impl, sphere, Pose(center, Math::Identity()), out, mask, triggers);
}

int CollisionWorld::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, std::vector<Collider*>& out,
                               LayerMask mask, QueryTriggerInteraction triggers) {
    if (!Finite(center) || !Finite(halfExtents) || !Finite(Vec3(rotation.x, rotation.y, rotation.z))) return 0;
    // Negative half extents are read as their size, and flat ones are raised to the minimum.
    const Vec3 half = glm::max(glm::abs(halfExtents), Vec3(kMinExtent));
    btBoxShape box(ToBt(half));
    FitBoxMargin(box, half);
    return CollectOverlaps(*_impl, box, Pose(center, glm::normalize(rotation)), out, mask, triggers);
}

bool CollisionWorld::CheckSphere(Vec3 center, float radius, LayerMask mask, QueryTriggerInteraction triggers) {
    std::vector<Collider*> found;
    return OverlapSphere(center, radius, found, mask, triggers) > 0;
}

namespace {
// A standing capsule, a sphere when too short for a cylinder between its caps. Built on the stack:
// a character controller asks for several every frame.
class UprightCapsule {
public:
    // Builds both shapes and lets get() choose. Radius 0.5 with height 2 leaves a cylinder of 1
    // and gives the capsule; height 0.9 leaves -0.1 and gives the sphere.
    UprightCapsule(float radius, float height)
        : _radius(std::max(kMinExtent, radius)),
          _cylinder(height - 2.f * _radius),
          _sphere(_radius),
          _capsule(_radius, std::max(_cylinder, kMinExtent)) {}
    btConvexShape* get() { return _cylinder <= kMinExtent ? static_cast<btConvexShape*>(&_sphere) : &_capsule; }

private:
    // Keep this order: members are initialised as declared, and the later ones are computed from
    // the radius and the cylinder.
    float _radius, _cylinder;
    btSphereShape _sphere;
    btCapsuleShape _capsule;
};

// Keeps the first surface met by a moving capsule, with candidates filtered by Blocks.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    CollisionWorld::Impl* impl;
    const Collider* mover;
    btVector3 motion;
    int best = -1;
    Vec3 normal{0.f};
    Vec3 point{0.f};

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return impl->Blocks(impl->ProxyOf(proxy), *mover);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // The normal points out of the surface, so a dot product of zero or more means the motion
        // does not press into it. Without this test a capsule resting against a wall could not
        // slide along it or step away.
        if (n.dot(motion) >= 0.f) return m_closestHitFraction;  // moving away from or along it
        if (r.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            best = r.m_hitCollisionObject->getUserIndex();
            normal = FromBt(n.safeNormalize());
            point = FromBt(r.m_hitPointLocal);
        }
        return m_closestHitFraction;
    }
};

// Collects how far a standing capsule has sunk into its surroundings, as one push per touched
// collider.
struct PushCallback : btCollisionWorld::ContactResultCallback {
    CollisionWorld::Impl* impl;
    const Collider* mover;
    const btCollisionObject* query;
    std::vector<std::pair<int, Vec3>>* deepest;  // per touched proxy, in the order first touched

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return impl->Blocks(impl->ProxyOf(proxy), *mover);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        const float d = cp.getDistance();
        if (d >= 0.f) return 0;
        const bool queryIsA = a->getCollisionObject() == query;
        const btCollisionObject* other = queryIsA ? b->getCollisionObject() : a->getCollisionObject();
        // Bullet's normal points from B towards A. Flipping it when the query is B makes the push
        // lead out of the other collider in both cases.
        const Vec3 n = FromBt(cp.m_normalWorldOnB) * (queryIsA ? 1.f : -1.f);
        const int index = other->getUserIndex();
        auto it = std::find_if(deepest->begin(), deepest->end(), [&](const auto& e) { return e.first == index; });
        if (it == deepest->end()) it = deepest->insert(deepest->end(), {index, Vec3(0.f)});
        // Of several contact points on one collider the deepest counts. Four points 0.03 deep on a
        // wall give a push of 0.03, not 0.12.
        if (-d > glm::length(it->second)) it->second = n * -d;
        return 0;
    }
};
}  // namespace

// Finds the first thing in the way of an upright capsule moved by `displacement`. The hit distance
// is how far it can travel: fraction 0.25 of a 2 unit move is 0.5.
bool CollisionWorld::SweepCapsule(const Collider& mover, Vec3 center, float radius, float height, Vec3 displacement,
                                  RaycastHit& hit) {
    const float length = glm::length(displacement);
    // Too short a move has no usable direction. The negated form also refuses a NaN length.
    if (!(length >= 1e-7f) || !std::isfinite(length) || !Finite(center)) return false;
    _impl->Sync();
    UprightCapsule shape(radius, height);
    SweepCallback cb;
    cb.impl = _impl.get();
    cb.mover = &mover;
    cb.motion = ToBt(displacement);
    // Both poses have the same identity rotation, so the sweep is a pure translation.
    _impl->world.convexSweepTest(shape.get(), Pose(center, Math::Identity()), Pose(center + displacement, Math::Identity()),
                                 cb, 0.f);
    if (cb.best < 0) return false;
    hit.collider = _impl->At(cb.best).collider;
    hit.distance = cb.m_closestHitFraction * length;
    hit.normal = cb.normal;
    hit.point = cb.point;
    return true;
}

// Returns the displacement that would push the capsule out of what it overlaps, zero when it is
// free. Pushes of different colliders are added, so a floor and a wall give a diagonal, while two
// opposite walls cancel out. It moves nothing itself.
Vec3 CollisionWorld::Depenetration(const Collider& mover, Vec3 center, float radius, float height) {
    _impl->Sync();
    UprightCapsule shape(radius, height);
    btCollisionObject query;
    query.setCollisionShape(shape.get());
    query.setWorldTransform(Pose(center, Math::Identity()));
    PushCallback cb;
    cb.impl = _impl.get();
    cb.mover = &mover;
    cb.query = &query;
    _impl->pushes.clear();
    cb.deepest = &_impl->pushes;
    _impl->world.contactTest(&query, cb);
    Vec3 total(0.f);
    for (auto& [index, push] : _impl->pushes) total += push;
    return total;
}

// ---- 5. trigger pass and event delivery ----
namespace {
bool AabbOverlap(const CollisionWorld::Impl::Proxy& a, const CollisionWorld::Impl::Proxy& b) {
    return a.aabbMin.x <= b.aabbMax.x && b.aabbMin.x <= a.aabbMax.x && a.aabbMin.y <= b.aabbMax.y &&
           b.aabbMin.y <= a.aabbMax.y && a.aabbMin.z <= b.aabbMax.z && b.aabbMin.z <= a.aabbMax.z;
}

// A box collider's axes and half size, taken once for all the pairs of a step it is in.
struct BoxFrame {
    // -1 matches no proxy, so the first box asked about fills the frame.
    int index = -1;  // the box's proxy
    btVector3 origin;
    btMatrix3x3 basis;
    btVector3 absAxis[3];  // the box's axes in world space, each component made positive
    Vec3 half{0.f};

    void Take(int boxIndex, const CollisionWorld::Impl::Proxy& box) {
        index = boxIndex;
        const btTransform& pose = box.body->getWorldTransform();
        origin = pose.getOrigin();
        basis = pose.getBasis();
        // Absolute axes let BoxContains measure an upright box against this one with three dot
        // products instead of testing eight corners.
        for (int i = 0; i < 3; ++i) absAxis[i] = basis.getColumn(i).absolute();
        half = box.desc.size * 0.5f * box.scale;
    }
};

// True when `inner`'s bounds lie wholly inside the box collider at `boxIndex` (the common case of
// a large trigger volume, answered without the narrow phase). `frame` keeps the last box's axes.
bool BoxContains(int boxIndex, const CollisionWorld::Impl::Proxy& box, const CollisionWorld::Impl::Proxy& inner,
                 BoxFrame& frame) {
    // False means just that containment was not shown; the caller then runs the exact test.
    if (box.desc.type != ColliderShape::Type::Box) return false;
    if (frame.index != boxIndex) frame.Take(boxIndex, box);
    const btVector3 c = ToBt((inner.aabbMin + inner.aabbMax) * 0.5f);
    const btVector3 e = ToBt((inner.aabbMax - inner.aabbMin) * 0.5f);
    const btVector3 local = (c - frame.origin) * frame.basis;  // into the box's axes
    for (int i = 0; i < 3; ++i) {
        const btVector3& axis = frame.absAxis[i];
        // Half the length that the inner bounds cover along this box axis. In an unrotated box of
        // size 10, bounds of half size 0.5 centred at x = 4 reach 4.5, within 5; centred at 4.8
        // they reach 5.3 and the shortcut fails.
        const float reach = axis.x() * e.x() + axis.y() * e.y() + axis.z() * e.z();
        if (std::abs(local[i]) + reach > frame.half[i]) return false;
    }
    return true;
}

// Notes whether the full narrow phase finds a contact within the touch tolerance.
struct PairTouch : btCollisionWorld::ContactResultCallback {
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() <= kTouchTolerance) touching = true;
        return 0;
    }
};

// Boolean overlap of two convex shapes: GJK on the shapes' cores, then their margins (a sphere's
// or capsule's margin is its radius). No penetration depth is computed.
bool ShapesOverlap(CollisionWorld::Impl& w, const CollisionWorld::Impl::Proxy& a, const CollisionWorld::Impl::Proxy& b) {
    const auto* sa = static_cast<const btConvexShape*>(a.shape.get());
    const auto* sb = static_cast<const btConvexShape*>(b.shape.get());
    const btTransform& ta = a.body->getWorldTransform();
    const btTransform& tb = b.body->getWorldTransform();
    btGjkEpaSolver2::sResults r;
    // The distance is measured between the cores, so the margins are added back. Two spheres of
    // radius 0.5 and 0.3 have points as cores: with centres 0.7 apart they overlap, as 0.7 is
    // below 0.8.
    if (btGjkEpaSolver2::Distance(sa, ta, sb, tb, tb.getOrigin() - ta.getOrigin(), r))
        return r.distance <= sa->getMargin() + sb->getMargin() + kTouchTolerance;
    if (r.status == btGjkEpaSolver2::sResults::Penetrating) return true;
    PairTouch touch;  // GJK gave up (shapes just touching): ask the full narrow phase
    w.world.contactPairTest(a.body.get(), b.body.get(), touch);
    return touch.touching;
}

// Calls the trigger hook on the target's components. Handlers may add or destroy components, so
// the loop runs over a copy of handles and not over the live list.
void Deliver(GameObject* target, Collider& other, bool enter, std::vector<Handle<Component>>& scratch) {
    if (!target) return;
    scratch.clear();
    for (auto& c : target->components()) scratch.emplace_back(c.get());
    for (auto& h : scratch) {
        Component* c = h.Get();
        // Checked just before the call, because an earlier handler may have destroyed or disabled
        // this component.
        if (!c || !c->isActiveAndEnabled()) continue;
        if (enter)
            GuardedHook(c, "OnTriggerEnter", [&] { c->OnTriggerEnter(other); });
        else
            GuardedHook(c, "OnTriggerExit", [&] { c->OnTriggerExit(other); });
    }
}
}  // namespace

// One trigger step: carry controllers with their ground, sync poses, find the touching pairs,
// compare them with those of the last step, and then send the events. Handlers run last, when the
// stored pairs are already up to date, so they are free to move, add or remove colliders.
void CollisionWorld::OnFixedStep(float /*fixedDt*/) {
    Impl& w = *_impl;
    // Comes before Sync so that the motion taken over from the ground is part of this step's
    // poses. The loop uses an index, which stays valid if the vector grows.
    for (size_t i = 0; i < w.controllers.size(); ++i)
        if (auto* cc = static_cast<CharacterController*>(w.controllers[i].Get())) cc->FollowGround();
    w.Sync();
    w.world.computeOverlappingPairs();
    const PhysicsSettings& settings = PhysicsSettings::Current();
    w.next.clear();
    // Lives for this step alone, since the axes it keeps go stale once a box moves.
    BoxFrame boxFrame;
    for (const auto& [p0, p1] : w.broadphase.pairs()) {
        const int ia = static_cast<const btCollisionObject*>(p0->m_clientObject)->getUserIndex();
        const int ib = static_cast<const btCollisionObject*>(p1->m_clientObject)->getUserIndex();
        const Impl::Proxy& a = w.At(ia);
        const Impl::Proxy& b = w.At(ib);
        if (!(a.trigger || b.trigger) || a.object == b.object) continue;
        // Layers are read from the objects at each step, so a changed layer takes effect without
        // re-entering the world.
        if (!settings.LayersCollide(a.object->layer(), b.object->layer())) continue;
        if (!AabbOverlap(a, b)) continue;
        // Either collider may be the large box, so containment is tried both ways before the
        // costlier shape test.
        bool touching = BoxContains(ia, a, b, boxFrame) || BoxContains(ib, b, a, boxFrame);
        if (!touching) touching = ShapesOverlap(w, a, b);
        if (!touching) continue;
        // Puts the older collider first, which gives the pair the same key as in the last step.
        const bool aFirst = a.serial < b.serial;
        const Impl::Proxy& first = aFirst ? a : b;
        const Impl::Proxy& second = aFirst ? b : a;
        const int firstIndex = aFirst ? ia : ib, secondIndex = aFirst ? ib : ia;
        w.next.push_back({first.serial, second.serial, w.GenerationOf(firstIndex), w.GenerationOf(secondIndex), firstIndex,
                          secondIndex});
    }

    // Scratch lists are taken from the world and given back, so a steady step allocates nothing; a
    // step run from inside an event handler gets fresh ones.
    std::vector<Impl::Pair> exits = std::move(w.exits), enters = std::move(w.enters);
    exits.clear();
    enters.clear();
    // One mark per pair of the last step; those left at 0 after the loop have ended.
    w.stillPaired.assign(w.current.size(), 0);
    for (const Impl::Pair& pr : w.next) {
        // A negative result means the pair was not touching last step. A collider that left and
        // came back in between has a new generation, so its pair counts as new too.
        const int i = w.currentIndex.Find(w.current, pr);
        if (i < 0)
            enters.push_back(pr);
        else
            w.stillPaired[static_cast<size_t>(i)] = 1;
    }
    for (size_t i = 0; i < w.current.size(); ++i)
        if (!w.stillPaired[i]) exits.push_back(w.current[i]);
    // The broadphase's order is arbitrary; sorting by serial makes events arrive in creation
    // order.
    std::sort(exits.begin(), exits.end());
    std::sort(enters.begin(), enters.end());
    // Done before delivery, so a step run from inside a handler compares with this step's pairs
    // and does not repeat their events. The index is built after the swap because it must match
    // `current`.
    std::swap(w.current, w.next);
    w.currentIndex.Build(w.current);

    std::vector<Handle<Component>> scratch = std::move(w.deliveryScratch);
    auto deliver = [&](const Impl::Pair& pr, bool enter) {
        // Covers handlers earlier in this step as well: a collider they took out of the world gets
        // no further pairs delivered.
        if (!w.PairValid(pr)) return;  // a collider left the world: no event
        Collider* a = w.At(pr.a).collider;
        Collider* b = w.At(pr.b).collider;
        // Handles, because a handler in the calls below may destroy either collider; they are
        // tested again before the raw pointers are used.
        Handle<Component> ha(a), hb(b);
        Deliver(a->gameObject(), *b, enter, scratch);
        if (ha && hb && a->eventTarget()) Deliver(a->eventTarget(), *b, enter, scratch);
        if (!ha || !hb) return;
        // Now the other side hears it. The order within a pair is older collider, its event
        // target, newer collider, its event target.
        Deliver(b->gameObject(), *a, enter, scratch);
        if (ha && hb && b->eventTarget()) Deliver(b->eventTarget(), *a, enter, scratch);
    };
    // Exits go first, so a collider passing from one zone straight into another leaves the old one
    // before it enters the new.
    for (const auto& pr : exits) deliver(pr, false);
    for (const auto& pr : enters) deliver(pr, true);
    // Hands the buffers back with their capacity for the next step.
    w.exits = std::move(exits);
    w.enters = std::move(enters);
    w.deliveryScratch = std::move(scratch);
}
