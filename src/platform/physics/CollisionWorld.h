#pragma once
// The scene's collision world (a scene module: scene.Module<CollisionWorld>(); game code usually goes
// through Physics). Bullet's collision world sits behind it on a hash-grid broadphase (GridBroadphase)
// that culls every query and the trigger pass, so nothing here scans all colliders.
//
// Colliders join when they are enabled and leave when disabled; moved transforms are synced lazily
// (before each query, sweep and physics step), so queries always see the poses of this moment.
// Each physics step (after FixedUpdate) the trigger pairs are compared with the previous step's and
// the enter/exit events are delivered: exits first, then enters, each in the order of the colliders'
// creation (so runs repeat exactly). Query results come in the same creation order; the first hit of
// a ray is the nearest one (ties: the older collider).
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/Ray.h"
#include "platform/Scene.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

class Collider;
class CharacterController;

class CollisionWorld : public SceneModule {
public:
    explicit CollisionWorld(Scene& scene);
    ~CollisionWorld() override;
    CollisionWorld(const CollisionWorld&) = delete;
    CollisionWorld& operator=(const CollisionWorld&) = delete;

    // Nearest collider along the ray within maxDistance (world units) on the mask's layers (by default
    // all but "Ignore Raycast"). A ray that starts inside a collider does not hit that collider.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e6f, LayerMask mask = LayerMask::DefaultRaycastLayers(),
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    // Colliders overlapping the sphere / oriented box (halfExtents in the box's axes), appended to `out`
    // in creation order; returns how many were added.
    int OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& out, LayerMask mask = LayerMask::Everything(),
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    int OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, std::vector<Collider*>& out,
                   LayerMask mask = LayerMask::Everything(),
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    bool CheckSphere(Vec3 center, float radius, LayerMask mask = LayerMask::Everything(),
                     QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    // The ray against one collider only, triggers included.
    bool RaycastCollider(const Collider& collider, const Ray& ray, RaycastHit& hit, float maxDistance);

    // For CharacterController: an upright capsule (full height, centre in world space) treated as the
    // mover would be: it ignores triggers, the mover's own object and its children, and colliders on
    // layers that do not interact with the mover's layer. The sweep reports the first surface that
    // the motion runs into (distance along the displacement); hits it moves away from are skipped.
    bool SweepCapsule(const Collider& mover, Vec3 center, float radius, float height, Vec3 displacement,
                      RaycastHit& hit);
    // The push (world units) that takes the capsule out of the solid colliders it overlaps; zero when free.
    Vec3 Depenetration(const Collider& mover, Vec3 center, float radius, float height);

    // Number of colliders in the world.
    int colliderCount() const;
    // Number of overlapping trigger pairs after the last physics step.
    int triggerPairCount() const;

    // Membership, called by the colliders themselves.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void ShapeChanged(Collider& collider);
    void AddController(CharacterController& controller);
    void RemoveController(CharacterController& controller);

    // Brings every moved collider up to date (queries and the step call this themselves).
    void Sync();
    void OnFixedStep(float fixedDt) override;

    struct Impl;

private:
    std::unique_ptr<Impl> _impl;
};
