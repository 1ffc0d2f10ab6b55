#pragma once
// Physics as game code sees it: gravity and the queries of the active scene's collision world
// (see CollisionWorld for the rules: creation order, triggers ignored unless asked for).
#include <vector>

#include "platform/Math.h"
#include "platform/Ray.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

class Collider;
class CollisionWorld;

class Physics {
public:
    // World units per second squared; from content/physics.json ("gravity"), default (0, -9.81, 0).
    static Vec3 gravity();
    static void SetGravity(Vec3 gravity);

    static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = 1e6f,
                        LayerMask mask = LayerMask::DefaultRaycastLayers(),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e6f,
                        LayerMask mask = LayerMask::DefaultRaycastLayers(),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::Everything(),
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    static std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = Math::Identity(),
                                             LayerMask mask = LayerMask::Everything(),
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    static bool CheckSphere(Vec3 center, float radius, LayerMask mask = LayerMask::Everything(),
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

    // The active scene's collision world, created on first use; null without an active scene.
    static CollisionWorld* World();
};
