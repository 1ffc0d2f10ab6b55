#include "scenes/TurretBuilder.h"

#include "characters/player/PlayerController.h"
#include "combat/ElectricShootingModule.h"
#include "combat/HealthManager.h"
#include "combat/LinearShootingModule.h"
#include "combat/ParabolaShootingModule.h"
#include "combat/TrainWeapon.h"
#include "core/Sounds.h"
#include "enemies/PoolParticleEmit.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/particles/ParticleEffects.h"
#include "platform/physics/LayerMask.h"
#include "props/GCPlayerTriggerEvent.h"
#include "util/EnumNames.h"
#include "scenes/ProjectilePrefabs.h"
#include "scenes/SceneParts.h"
#include "scenes/TurretModels.h"
#include "util/View.h"

using namespace SceneParts;

namespace {
void AddModule(GameObject* muzzle, TrainWeaponID kind, TrainWeapon& turret) {
    WeaponShooting* module = nullptr;
    switch (kind) {
        case TrainWeaponID::Mortar: {
            auto* m = muzzle->AddComponent<ParabolaShootingModule>();
            m->_projectile = &ProjectilePrefabs::Shell();
            module = m;
            SoundOn(muzzle, turret._onFire, Sounds::MortarShot);
            break;
        }
        case TrainWeaponID::Tesla: {
            auto* m = muzzle->AddComponent<ElectricShootingModule>();
            m->_projectile = &ProjectilePrefabs::Arc();
            module = m;
            SoundOn(muzzle, turret._onFire, Sounds::TeslaShot);
            break;
        }
        default: {
            auto* m = muzzle->AddComponent<LinearShootingModule>();
            m->_projectile = &ProjectilePrefabs::Tracer();
            module = m;
            SoundOn(muzzle, turret._onFire, Sounds::GatlingShot);
            break;
        }
    }
    module->_muzzle = &muzzle->transform();
    module->_muzzleFlash = ParticleEffects::Template(kind == TrainWeaponID::Tesla ? "tesla_spark" : "muzzle_flash");
    module->MaxDistance = 70.f;
    // Only enemies stop the muzzle ray: the deck and the carriages behind must not.
    module->LayerMask = LayerMask::GetMask({"Enemy"});
    turret._shootingModule = module;
}
}  // namespace

namespace TurretBuilder {
TrainWeapon* Build(Scene& scene, GameObject* container, TrainWeaponID kind, std::shared_ptr<const TrainWeaponConfig> config) {
    GameObject* go = Object(scene, EnumName(kind), container, {0.f, 0.25f, 0.f});
    Mesh(go, MeshKind::Cylinder, Steel, {0.9f, 0.3f, 0.9f}, {0.f, 0.15f, 0.f});
    Solid(go, {1.1f, 1.4f, 1.1f}, "Train", {0.f, 0.7f, 0.f});
    auto* health = go->AddComponent<HealthManager>();
    health->_damageableType = DamageableType::Player;
    // Boarders go for the train's guns before the player (10) and the crew (5).
    health->_priority = 12;
    GameObject* aim = Object(scene, "AimPoint", go, {0.f, 0.9f, 0.f});
    health->_damagePoint = &aim->transform();
    AutoHideHealthBar(scene, go, {0.f, 2.6f, 0.f}, 2.f);
    // Wrecked, it goes up in a blast that is heard and felt.
    auto* wreck = Object(scene, "Wreck", go, {0.f, 0.8f, 0.f})->AddComponent<PoolParticleEmit>();
    wreck->_particleSystem = ParticleEffects::Template("explosion");
    health->_onDeath.AddCall(wreck, "Play");
    SoundOn(go, health->_onDeath, Sounds::Explosion);
    ShakeOn(go, health->_onDeath, 0.35f, 0.45f, 50.f);

    // The head turns to aim; it starts looking back down the train, where the zombies come from.
    GameObject* head = Object(scene, "Head", go);
    head->transform().SetLocalEulerAngles({0.f, 180.f, 0.f});
    const TurretModel model = TurretModels::Build(scene, head, kind);
    auto* turret = go->AddComponent<TrainWeapon>();
    turret->_weaponID = kind;
    turret->_config = std::move(config);
    turret->_horizontalHandler = &head->transform();
    turret->_barrel = model.barrel ? &model.barrel->transform() : nullptr;
    AddModule(model.muzzle, kind, *turret);
    turret->_damageLevelData = KindRecord<IntSaveData>(SavableName::TrainWeapon_Damage, kind);
    turret->_fireRateLevelData = KindRecord<IntSaveData>(SavableName::TrainWeapon_FireRate, kind);
    turret->MechanicPlace = &Object(scene, "Seat", head, {0.f, 0.f, -0.95f})->transform();

    // The zone where the player may take the seat.
    GameObject* zone = Object(scene, "SeatZone", go);
    Trigger(zone, {2.6f, 2.f, 2.6f}, {0.f, 1.f, 0.f});
    turret->_playerTrigger = zone->AddComponent<GCPlayerTriggerEvent>();
    // The turret camera sits behind and above the gunner, looking back down the train at the chase:
    // far enough back that the deck on both sides of the gun is in view (boarders chew the gun from
    // there), narrow enough that zombies 30 m back still read, pitched so the chase runs below the
    // HUD's top row.
    GameObject* camera = Object(scene, "TurretCamera", go, {0.f, 4.25f, 5.f});
    camera->transform().SetLocalEulerAngles({24.f, 180.f, 0.f});
    auto* view = camera->AddComponent<VirtualCamera>();
    view->priority = 50;
    view->fieldOfView = 56.f;
    camera->SetActive(false);
    turret->_camera = camera;
    // A wrench-yellow marker while a mechanic could take the turret.
    GameObject* icon = Object(scene, "BotIcon", go, {0.f, 2.2f, 0.f});
    Mesh(icon, MeshKind::Sphere, Yellow, {0.3f, 0.3f, 0.3f})->material = MeshMaterial::Unlit;
    turret->_botIcon = icon->AddComponent<View>();
    icon->SetActive(false);
    go->SetActive(false);
    return turret;
}
}  // namespace TurretBuilder
