/*
 * Defines the turret projectiles as prefabs, each a name and a function that builds the object in
 * a given scene. Asking for one returns the same static object every time; the building function
 * runs only when the prefab is instantiated. It adds a mesh, a projectile component with its
 * flight values, and the effects for a hit.
 */
#include "scenes/ProjectilePrefabs.h"

#include "combat/ElectricProjectile.h"
#include "combat/LinearProjectile.h"
#include "combat/ParabolaProjectile.h"
#include "core/Sounds.h"
#include "platform/particles/ParticleEffects.h"
#include "scenes/SceneParts.h"

using namespace SceneParts;

namespace {
// A glowing streak along the flight (the projectile faces its target, so +z is the flight).
GameObject* Streak(Scene& scene, const char* name, Vec4 color, Vec3 size) {
    // The object is made at the scene's root, with no parent.
    GameObject* go = scene.CreateObject(name);
    // Unlit keeps the streak at its full colour whatever the scene's light.
    Mesh(go, MeshKind::Box, color, size)->material = MeshMaterial::Unlit;
    return go;
}
}  // namespace

namespace ProjectilePrefabs {
const Prefab& Tracer() {
    // Must stay static: a prefab created per call would have a new address, and the pool would
    // treat it as another kind. The lambda captures nothing, so it works for whichever scene is
    // passed in.
    static const Prefab prefab{"Tracer", [](Scene& scene) {
                                   // Length is on z, the flight direction: 0.9 long and 0.07
                                   // thick.
                                   GameObject* go = Streak(scene, "Tracer", {1.f, 0.85f, 0.35f, 1.f}, {0.07f, 0.07f, 0.9f});
                                   auto* p = go->AddComponent<LinearProjectile>();
                                   p->_speed = 45.f;
                                   p->_stuckEffect = ParticleEffects::Template("muzzle_flash");
                                   return go;
                               }};
    return prefab;
}

const Prefab& Shell() {
    // Unlike the two streaks, the shell keeps the mesh's default material.
    static const Prefab prefab{"Shell", [](Scene& scene) {
                                   GameObject* go = scene.CreateObject("Shell");
                                   Mesh(go, MeshKind::Capsule, {0.2f, 0.22f, 0.18f, 1.f}, {0.3f, 0.3f, 0.55f});
                                   auto* p = go->AddComponent<ParabolaProjectile>();
                                   // Fast enough that a shell lands while its target is still near.
                                   p->_speed = 12.f;
                                   // The blast radius around the landing point, separate from the
                                   // shake's range below, which reaches much farther.
                                   p->_damageRange = 3.f;
                                   p->_stuckEffect = ParticleEffects::Template("explosion");
                                   SoundOn(go, p->_onStuck, Sounds::Explosion);
                                   // Strength 0.25 for 0.3 seconds, fading out at 45 units from
                                   // the shell. Sound and shake hang on the same action, so they
                                   // start together.
                                   ShakeOn(go, p->_onStuck, 0.25f, 0.3f, 45.f);
                                   return go;
                               }};
    return prefab;
}

const Prefab& Arc() {
    // Same static rule as the other kinds.
    static const Prefab prefab{"Arc", [](Scene& scene) {
                                   GameObject* go = Streak(scene, "Arc", {0.55f, 0.95f, 1.f, 1.f}, {0.14f, 0.14f, 1.4f});
                                   auto* p = go->AddComponent<ElectricProjectile>();
                                   p->_speed = 40.f;
                                   // Set on top of the speed, as this projectile works with a
                                   // range around its hit.
                                   p->_hitRange = 4.5f;
                                   p->_stuckEffect = ParticleEffects::Template("tesla_spark");
                                   // The sound hangs on the hit action, where the shell uses its
                                   // stuck action.
                                   SoundOn(go, p->_onHit, Sounds::TeslaZap);
                                   return go;
                               }};
    return prefab;
}
}  // namespace ProjectilePrefabs
