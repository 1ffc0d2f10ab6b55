/*
 * Forwards static queries to the collision world of the engine's current scene, which World()
 * looks up anew on every call, so no pointer is held across a scene change. Without an engine or a
 * scene, queries return false or an empty list. Gravity lives in the shared settings instead and
 * needs no scene.
 */
#include "platform/physics/Physics.h"

#include "platform/Engine.h"
#include "platform/physics/CollisionWorld.h"
#include "platform/physics/PhysicsSettings.h"

Vec3 Physics::gravity() { return PhysicsSettings::Current().gravity; }
void Physics::SetGravity(Vec3 gravity) { PhysicsSettings::Current().gravity = gravity; }

CollisionWorld* Physics::World() {
    Engine* engine = Engine::Current();
    Scene* scene = engine ? engine->scene() : nullptr;
    return scene ? &scene->Module<CollisionWorld>() : nullptr;
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
    return Raycast(Ray(origin, direction), hit, maxDistance, mask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
    CollisionWorld* w = World();
    // Without a world the call stops here and hit is left untouched, so read it only after a true
    // result.
    return w && w->Raycast(ray, hit, maxDistance, mask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    // The world appends to out, so starting from a fresh vector keeps earlier results from mixing
    // in.
    if (CollisionWorld* w = World()) w->OverlapSphere(center, radius, out, mask, triggers);
    return out;
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask,
                                           QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    if (CollisionWorld* w = World()) w->OverlapBox(center, halfExtents, rotation, out, mask, triggers);
    return out;
}

bool Physics::CheckSphere(Vec3 center, float radius, LayerMask mask, QueryTriggerInteraction triggers) {
    CollisionWorld* w = World();
    return w && w->CheckSphere(center, radius, mask, triggers);
}
