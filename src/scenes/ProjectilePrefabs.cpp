/*
 * Builds the turret projectiles in code: each accessor hands out a Prefab made of a name and a
 * function that creates one object in a given scene. The function sets up the looks first, then
 * adds the projectile component and tunes its fields, and hooks up sounds and shakes through
 * SceneParts. The accessors create nothing in a scene themselves, so they need none.
 */
#include "scenes/ProjectilePrefabs.h"

#include "combat/ElectricProjectile.h"
#include "combat/LinearProjectile.h"
#include "platform/render/LineRenderer.h"
#include "combat/ParabolaProjectile.h"
#include "core/Sounds.h"
#include "platform/particles/ParticleEffects.h"
#include "scenes/SceneParts.h"

using namespace SceneParts;

namespace {
// A glowing streak along the flight (the projectile faces its target, so +z is the flight).
GameObject* Streak(Scene& scene, const char* name, Vec4 color, Vec3 size) {
    GameObject* go = scene.CreateObject(name);
    // Unlit keeps the colour at full strength whatever the scene's light. The flight length goes
    // in size.z, as in the tracer's 0.07 by 0.07 by 0.9.
    Mesh(go, MeshKind::Box, color, size)->material = MeshMaterial::Unlit;
    return go;
}
}  // namespace

namespace ProjectilePrefabs {
const Prefab& Tracer() {
    // A function-local static is made on the first call and keeps one address from then on, so
    // repeated calls give the pool the same key. The lambda captures nothing and gets its scene as
    // an argument, so it is not tied to the scene of the first call.
    static const Prefab prefab{"Tracer", [](Scene& scene) {
                                   GameObject* go = Streak(scene, "Tracer", {1.f, 0.85f, 0.35f, 1.f}, {0.07f, 0.07f, 0.9f});
                                   auto* p = go->AddComponent<LinearProjectile>();
                                   p->_speed = 45.f;
                                   p->_stuckEffect = ParticleEffects::Template("muzzle_flash");
                                   return go;
                               }};
    return prefab;
}

const Prefab& Shell() {
    static const Prefab prefab{"Shell", [](Scene& scene) {
                                   GameObject* go = scene.CreateObject("Shell");
                                   Mesh(go, MeshKind::Capsule, {0.2f, 0.22f, 0.18f, 1.f}, {0.3f, 0.3f, 0.55f});
                                   auto* p = go->AddComponent<ParabolaProjectile>();
                                   // Fast enough that a shell lands while its target is still near.
                                   p->_speed = 12.f;
                                   p->_damageRange = 3.f;
                                   p->_stuckEffect = ParticleEffects::Template("explosion");
                                   // Both helpers add a component to this shell and a call to its
                                   // own _onStuck, so p must exist before them.
                                   SoundOn(go, p->_onStuck, Sounds::Explosion);
                                   ShakeOn(go, p->_onStuck, 0.25f, 0.3f, 45.f);
                                   return go;
                               }};
    return prefab;
}

const Prefab& Arc() {
    static const Prefab prefab{"Arc", [](Scene& scene) {
                                   GameObject* go = scene.CreateObject("Arc");
                                   auto* head = Mesh(go, MeshKind::Sphere, {0.7f, 1.f, 1.f, 1.f}, {0.35f, 0.35f, 0.35f});
                                   head->material = MeshMaterial::Unlit;
                                   // The lightning from the coil through every zombie struck.
                                   auto* line = scene.CreateObject("Lightning", &go->transform())->AddComponent<LineRenderer>();
                                   line->width = 0.07f;
                                   line->color = {0.55f, 0.95f, 1.f, 1.f};
                                   auto* p = go->AddComponent<ElectricProjectile>();
                                   // The line is on a child of go and the head on go itself, so an
                                   // arc holds pointers into its own object tree only.
                                   p->_arc = line;
                                   p->_head = head;
                                   // Fast, so the arc reads as one strike rather than a flying stub.
                                   p->_speed = 90.f;
                                   p->_hitRange = 4.5f;
                                   p->_stuckEffect = ParticleEffects::Template("tesla_spark");
                                   SoundOn(go, p->_onHit, Sounds::TeslaZap);
                                   return go;
                               }};
    return prefab;
}
}  // namespace ProjectilePrefabs
