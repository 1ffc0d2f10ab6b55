/*
 * Makes prefabs whose functions assemble a soldier or a mechanic in a given scene. Both start from
 * Character, which gives the animated body. The soldier then gets health and a hand with one
 * inactive object per distinct weapon name in the upgrade table, while the mechanic gets an
 * animator and its controller. Nothing is built until a prefab's function is called with a scene,
 * so whatever that function needs is captured when the prefab is made.
 */
#include "scenes/CrewTemplates.h"

#include <set>

#include "characters/mechanics/MechanicController.h"
#include "characters/player/CharacterAnimatorController.h"
#include "characters/soldiers/SoldierStateMachine.h"
#include "combat/HealthBar.h"
#include "combat/HealthManager.h"
#include "combat/LinearShootingModule.h"
#include "combat/MeleeWeapon.h"
#include "combat/RangedWeapon.h"
#include "core/Sounds.h"
#include "platform/Scene.h"
#include "platform/animation/Animator.h"
#include "platform/animation/MeshAnimationPlayer.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/HealthBarRenderer.h"
#include "scenes/ConfigData.h"
#include "scenes/SceneParts.h"
#include "util/View.h"

using namespace SceneParts;

namespace {
constexpr float Height = 1.8f;
const Vec4 Gunmetal{0.22f, 0.22f, 0.24f, 1.f};
const Vec4 Blade{0.75f, 0.76f, 0.78f, 1.f};

GameObject* Character(Scene& scene, const char* name, const char* body) {
    GameObject* go = scene.CreateObject(name);
    go->AddComponent<MeshAnimationPlayer>()->body = body;
    go->AddComponent<MeshRenderer>()->mesh = MeshKind::Body;
    return go;
}

HealthManager* SoldierHealth(Scene& scene, GameObject* go, int priority) {
    // A trigger capsule: the damageable finder hears it, the player walks through it.
    auto* capsule = go->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.35f);
    capsule->SetHeight(Height);
    // Half the height, 0.9, so the capsule rises from the origin at the feet instead of straddling
    // it.
    capsule->SetCenter({0.f, Height / 2, 0.f});
    capsule->SetTrigger(true);
    SetLayer(go, "Player");
    auto* health = go->AddComponent<HealthManager>();
    health->_damageableType = DamageableType::Player;
    health->_priority = priority;
    // A child point 1.2 up, because the object's own origin is at the feet.
    health->_damagePoint = &Object(scene, "AimPoint", go, {0.f, 1.2f, 0.f})->transform();
    AutoHideHealthBar(scene, go, {0.f, Height + 0.35f, 0.f}, 2.f);
    return health;
}

// The table's id serves twice: as the object's name and, parsed, as the weapon's enum value.
void Gun(Scene& scene, GameObject* hand, const std::string& id, const Prefab* bullet) {
    GameObject* gun = Object(scene, id, hand);
    Mesh(gun, MeshKind::Box, Gunmetal, {0.08f, 0.12f, 0.45f}, {0.f, 0.f, 0.15f});
    auto* weapon = gun->AddComponent<RangedWeapon>();
    TryParseEnum(id, weapon->_weaponID);
    auto* module = gun->AddComponent<LinearShootingModule>();
    // Just past the barrel: a box 0.45 long centred at 0.15 ends at 0.375, and the muzzle sits at
    // 0.4.
    module->_muzzle = &Object(scene, "Muzzle", gun, {0.f, 0.f, 0.4f})->transform();
    module->_projectile = bullet;
    module->_damageKind = "soldier";  // its kills are the soldiers', not the Gatling's
    // Only enemies stop the muzzle ray: the deck and the carriages must not.
    module->LayerMask = LayerMask::GetMask({"Enemy"});
    weapon->_shootingModule = module;
    SoundOn(gun, weapon->_onFire, Sounds::RifleShot);
    // Guns and blades share one hand, so they start inactive; otherwise all of them would show at
    // once.
    gun->SetActive(false);
}

// The struck volume reaches well past the drawn blade: the mesh runs from 0 to 0.6 ahead of the
// hand, the trigger, 2.4 deep and centred at 1, from -0.2 to 2.2.
void Knife(Scene& scene, GameObject* hand, const std::string& id) {
    GameObject* blade = Object(scene, id, hand);
    Mesh(blade, MeshKind::Box, Blade, {0.05f, 0.05f, 0.6f}, {0.f, 0.f, 0.3f});
    // The blade's reach, swept by the swing: anything of the enemy's within it is struck.
    Trigger(blade, {1.2f, 1.6f, 2.4f}, {0.f, 0.f, 1.f});
    auto* weapon = blade->AddComponent<MeleeWeapon>();
    TryParseEnum(id, weapon->_weaponID);
    SoundOn(blade, weapon->_onSwing, Sounds::MeleeSwing);
    blade->SetActive(false);
}

GameObject* BuildSoldier(Scene& scene, const SoldierUpgradesData& table, const Prefab* bullet, int priority) {
    GameObject* go = Character(scene, "Soldier", "soldier");
    go->AddComponent<CharacterAnimatorController>();
    SoldierHealth(scene, go, priority);
    GameObject* hand = Object(scene, "Hand", go, {0.25f, 1.15f, 0.3f});
    // Names already given an object. insert().second is true just for a new name, so a weapon kept
    // over several levels is built once: rows naming A, A, B make two guns.
    std::set<std::string> guns, blades;
    for (const SoldierUpgradeRow& row : table.levels) {
        if (guns.insert(row.rangedWeapon).second) Gun(scene, hand, row.rangedWeapon, bullet);
        if (blades.insert(row.meleeWeapon).second) Knife(scene, hand, row.meleeWeapon);
    }
    go->AddComponent<SoldierStateMachine>();
    return go;
}

GameObject* BuildMechanic(Scene& scene) {
    GameObject* go = Character(scene, "Mechanic", "mechanic");
    go->AddComponent<Animator>()->controller = "mechanic";
    go->AddComponent<MechanicController>();
    return go;
}
}  // namespace

namespace CrewTemplates {
std::shared_ptr<const Prefab> Soldier(const SoldierUpgradesData& table, const Prefab* bullet, int priority) {
    // The lambda copies the table, so the caller's may go away afterwards. The bullet is kept as a
    // bare pointer that the guns' modules also hold, so it must outlive both the prefab and the
    // soldiers made from it.
    return std::make_shared<Prefab>(Prefab{
        "Soldier", [table, bullet, priority](Scene& scene) { return BuildSoldier(scene, table, bullet, priority); }});
}

std::shared_ptr<const Prefab> Mechanic() { return std::make_shared<Prefab>(Prefab{"Mechanic", BuildMechanic}); }
}  // namespace CrewTemplates
