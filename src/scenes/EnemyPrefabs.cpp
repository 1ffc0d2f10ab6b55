/*
 * Turns an enemy prefab file's data into a live enemy. Of keeps one Prefab per PrefabData address,
 * and that Prefab's function runs Build, which assembles the body, then the health with its
 * effects and reward, then the behaviour for the kind. Sounds, bursts, the flash and the tank's
 * smash are hung on damage and death events, so they play when those fire. Health and jump height,
 * common to both kinds, are set at the end through the base EnemyBehaviour, so a behaviour must
 * have been added by then.
 */
#include "scenes/EnemyPrefabs.h"

#include <map>
#include <memory>

#include "combat/HealthBar.h"
#include "combat/HealthManager.h"
#include "core/Sounds.h"
#include "enemies/MeshEnemyAnimator.h"
#include "enemies/PoolParticleEmit.h"
#include "enemies/PoolParticlePlay.h"
#include "enemies/TankStateMachine.h"
#include "enemies/ZombieStateMachine.h"
#include "level/AddMoneyOnDeath.h"
#include "platform/animation/Animator.h"
#include "platform/animation/MeshAnimationPlayer.h"
#include "platform/particles/ParticleEffects.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/HealthBarRenderer.h"
#include "props/HitFlash.h"
#include "scenes/SceneParts.h"
#include "util/View.h"

using namespace SceneParts;

namespace {
// The names cross over: PresetValue takes the flag and Preset the number. A file value of 8 gives
// true and 8 with the range left at 0, 0; [7, 9] gives false and the range 7 to 9.
RandomRangeValue ToRange(const RangeData& r) {
    RandomRangeValue v(r.range.x, r.range.y);
    v.PresetValue = r.preset;
    v.Preset = r.value;
    return v;
}

// A burst of `effect` at the child's place, run by `action` (a hit, a death, a strike).
void Burst(Scene& scene, GameObject* parent, const char* name, const char* effect, Vec3 at, SceneAction& action) {
    auto* emit = Object(scene, name, parent, at)->AddComponent<PoolParticleEmit>();
    emit->_particleSystem = ParticleEffects::Template(effect);
    action.AddCall(emit, "Play");
}

HealthManager* Health(Scene& scene, GameObject* go, const EnemyTemplateData& e) {
    auto* capsule = go->AddComponent<CapsuleCollider>();
    // Capsule and aim point scale with the file's height, while the bar floats a fixed 0.35 above
    // it. At height 1.8 the radius is 0.36, the aim point is 1.08 up and the bar is at 2.15.
    capsule->SetRadius(e.height * 0.2f);
    capsule->SetHeight(e.height);
    capsule->SetCenter({0.f, e.height / 2, 0.f});
    auto* health = go->AddComponent<HealthManager>();
    health->_damageableType = DamageableType::Enemy;
    health->_damagePoint = &Object(scene, "AimPoint", go, {0.f, e.height * 0.6f, 0.f})->transform();
    // The bar shows while health moves and hides after a quiet spell.
    AutoHideHealthBar(scene, go, {0.f, e.height + 0.35f, 0.f}, e.healthBarHideAfter);
    Burst(scene, go, "Blood", "hit_blood", {0.f, e.height * 0.6f, 0.f}, health->_onDamage);
    Burst(scene, go, "DeathBurst", "zombie_death", {0.f, e.height * 0.4f, 0.f}, health->_onDeath);
    SoundOn(go, health->_onDamage, Sounds::ImpactHit);
    SoundOn(go, health->_onDeath, Sounds::ZombieDeath);
    auto* reward = go->AddComponent<AddMoneyOnDeath>();
    reward->_healthManager = health;
    reward->_moneyAmount = e.reward;
    // Fixed to the temporary balance, which is why EnemyTemplates::Read reports a different
    // rewardMode as a failure.
    reward->_playerMoney = PlayerMoney(SaveMode::Temporary);
    return health;
}

void Zombie(GameObject* go, const EnemyTemplateData& e) {
    auto* zombie = go->AddComponent<ZombieStateMachine>();
    SoundOn(go, zombie->_onJump, Sounds::ZombieGroan);
    zombie->_jumpTime = e.jumpTime;
    zombie->_attackDelay = e.attackDelay;
    zombie->_damage = e.damage;
    zombie->_attackDistance = e.attackDistance;
    zombie->_groundRunSpeed = ToRange(e.groundSpeed);
    zombie->_trainRunSpeed = ToRange(e.trainSpeed);
    zombie->_groundRunBackSpeed = ToRange(e.runBackSpeed);
    zombie->JumpScale = e.jumpScale;
    go->AddComponent<MeshEnemyAnimator>()->_runAnimations = e.runAnimations;
}

void Tank(Scene& scene, GameObject* go, const EnemyTemplateData& e) {
    go->AddComponent<Animator>()->controller = e.controller;
    auto* tank = go->AddComponent<TankStateMachine>();
    tank->_attackJumpTime = e.attackJumpTime;
    tank->_backJumpTime = e.backJumpTime;
    tank->_groundRunSpeed = ToRange(e.groundSpeed);
    tank->_groundRunBackSpeed = ToRange(e.runBackSpeed);
    // A range for the tank, where the zombie's attack delay is a single number.
    tank->_attackDelay = ToRange(e.tankAttackDelay);
    tank->_damage = e.damage;
    tank->_radius = e.radius;
    // The strike plays the whole authored explosion (its own burst), not a fixed-count splash.
    auto* smash = Object(scene, "Smash", go, Vec3(0.f))->AddComponent<PoolParticlePlay>();
    smash->_particleSystem = ParticleEffects::Template("explosion");
    tank->_onDamage.AddCall(smash, "Play");
    SoundOn(go, tank->_onDamage, Sounds::TankLand);
    ShakeOn(go, tank->_onDamage, 0.55f, 0.6f, 70.f);
}

GameObject* Build(Scene& scene, const PrefabData& data) {
    const EnemyTemplateData& e = *data.enemy;
    GameObject* go = scene.CreateObject(data.name);
    auto* body = go->AddComponent<MeshAnimationPlayer>();
    body->body = e.body;
    body->defaultAnimation = "Idle";
    auto* look = go->AddComponent<MeshRenderer>();
    look->mesh = MeshKind::Body;
    look->color = e.tint;
    AddPrefabParts(scene, data, go);
    HealthManager* health = Health(scene, go, e);
    auto* flash = go->AddComponent<HitFlash>();
    flash->_renderer = look;
    // Health has to run first, since it creates the manager whose damage event the flash joins.
    health->_onDamage.AddCall(flash, "Play");
    if (e.kind == "Tank")
        Tank(scene, go, e);
    else
        Zombie(go, e);
    // Looked up by base type, so one call serves both kinds. It has to follow the branch above,
    // which adds the behaviour; before that there would be none to find.
    go->GetComponent<EnemyBehaviour>()->_totalHealth = e.health;
    go->GetComponent<EnemyBehaviour>()->JumpH = e.jumpHeight;
    // The soldiers' guns mask their muzzle ray to this layer, so an enemy outside it would not be
    // hit by that ray.
    SetLayer(go, "Enemy");
    // The turrets' muzzle rays home only on colliders tagged as enemies.
    go->SetTag("Enemy");
    return go;
}
}  // namespace

namespace EnemyPrefabs {
const Prefab& Of(const PrefabData& data) {
    // Keyed by address and not by name: two PrefabData objects with equal names get separate
    // prefabs. Entries are not removed, so a returned reference stays good until the program
    // exits.
    static std::map<const PrefabData*, std::unique_ptr<Prefab>> prefabs;
    // An address not seen before gets an empty pointer here, which the test below then fills;
    // later calls return the same Prefab.
    std::unique_ptr<Prefab>& slot = prefabs[&data];
    if (!slot) {
        // The lambda holds just this pointer and reads the data again at each build, so the data
        // must neither move nor die while the prefab is in use.
        const PrefabData* source = &data;
        slot = std::make_unique<Prefab>(Prefab{data.name, [source](Scene& scene) { return Build(scene, *source); }});
    }
    return *slot;
}
}  // namespace EnemyPrefabs
