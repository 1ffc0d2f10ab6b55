#include "scenes/CombatBuilder.h"

#include "characters/player/PlayerController.h"
#include "combat/ElectricShootingModule.h"
#include "combat/GlobalDamageableTrigger.h"
#include "combat/HealthManager.h"
#include "combat/LinearShootingModule.h"
#include "combat/ParabolaShootingModule.h"
#include "combat/TrainWeapon.h"
#include "combat/TrainWeaponConfig.h"
#include "combat/TrainWeaponContainer.h"
#include "combat/TrainWeaponsManager.h"
#include "core/Sounds.h"
#include "enemies/PoolParticleEmit.h"
#include "platform/particles/ParticleEffects.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/particles/ParticleEffects.h"
#include "platform/physics/LayerMask.h"
#include "props/GCPlayerTriggerEvent.h"
#include "props/TriggerZone.h"
#include "save/EnumNames.h"
#include "scenes/ProjectilePrefabs.h"
#include "scenes/SceneParts.h"
#include "scenes/TurretModels.h"
#include "scenes/WeaponConfigFiles.h"
#include "ui/View.h"

using namespace SceneParts;

namespace {
// Wide and long enough for every zombie that chases the train (the spawner's area rides about
// 45 units behind the rear carriage) and everything aboard.
const Vec3 FinderVolume{160.f, 40.f, 320.f};
const TrainWeaponID Kinds[] = {TrainWeaponID::Gatling, TrainWeaponID::Mortar, TrainWeaponID::Tesla};

template <class Record>
Record KindRecord(SavableName name, TrainWeaponID kind) {
    Record r;
    r.SavableName = name;
    r.TrainWeaponID = kind;
    r.SaveMode = SaveMode::Temporary;
    return r;
}

// The holder the train builder left on a carriage's or platform's body for its weapon places.
GameObject* ContainersBelow(Transform* owner) {
    Transform* view = owner ? owner->Find("View") : nullptr;
    Transform* holder = view ? view->Find("Containers") : nullptr;
    return holder ? holder->gameObject() : nullptr;
}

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

void CombatBuilder::Build() {
    Finder();
    LoadConfigs();
    if (!train) return;
    for (const WagonData& w : level.train.wagons) {
        Transform* wagon = train->transform().Find(w.id);
        if (!wagon) continue;
        Containers(ContainersBelow(wagon), w.containers);
        Transform* platforms = wagon->Find("Platforms");
        for (const PlatformData& p : w.platforms)
            Containers(ContainersBelow(platforms ? platforms->Find(p.id) : nullptr), p.containers);
    }
    Manager();
}

void CombatBuilder::Finder() {
    GameObject* finder = Object(scene, "DamageableFinder", train);
    // The Default layer hears enemies, the player and the train's turrets alike.
    Trigger(finder, FinderVolume, Vec3(0.f), "Default");
    finder->AddComponent<GlobalDamageableTrigger>();
}

void CombatBuilder::LoadConfigs() {
    for (TrainWeaponID kind : Kinds)
        _configs[static_cast<size_t>(kind)] = WeaponConfigFiles::Load(WeaponConfigFiles::PathOf(kind), issues);
}

void CombatBuilder::Manager() {
    if (!train) return;
    auto* manager = train->AddComponent<TrainWeaponsManager>();
    manager->_gatlingConfig = _configs[1];
    manager->_mortarConfig = _configs[2];
    manager->_teslaConfig = _configs[3];
    manager->_gatlingDamageLevelData = KindRecord<IntSaveData>(SavableName::TrainWeapon_Damage, TrainWeaponID::Gatling);
    manager->_gatlingRateOfFireLevelData = KindRecord<IntSaveData>(SavableName::TrainWeapon_FireRate, TrainWeaponID::Gatling);
    manager->_mortarDamageLevelData = KindRecord<IntSaveData>(SavableName::TrainWeapon_Damage, TrainWeaponID::Mortar);
    manager->_mortarRateOfFireLevelData = KindRecord<IntSaveData>(SavableName::TrainWeapon_FireRate, TrainWeaponID::Mortar);
    manager->_teslaDamageLevelData = KindRecord<IntSaveData>(SavableName::TrainWeapon_Damage, TrainWeaponID::Tesla);
    manager->_teslaRateOfFireLevelData = KindRecord<IntSaveData>(SavableName::TrainWeapon_FireRate, TrainWeaponID::Tesla);
}

void CombatBuilder::Containers(GameObject* holder, const std::vector<WeaponContainerData>& containers) {
    if (!holder) return;
    for (const WeaponContainerData& c : containers) {
        Transform* existing = holder->transform().Find(c.name);
        Container(existing ? existing->gameObject() : Object(scene, c.name, holder, c.position), c);
    }
}

void CombatBuilder::Container(GameObject* go, const WeaponContainerData& c) {
    Mesh(go, MeshKind::Cylinder, Steel, {1.3f, 0.25f, 1.3f}, {0.f, 0.12f, 0.f});
    auto* container = go->AddComponent<TrainWeaponContainer>();
    container->_price = c.price;
    container->_icon = c.icon;
    container->_installedWeaponSaveData = RecordOf<IntSaveData>("TrainWrapon_Installed_" + c.placeId, c.mode);
    container->_dependencies = Dependencies(c.dependencies);
    auto zone = purchaseZones.find(c.zone);
    GameObject* zoneObject = zone == purchaseZones.end() ? nullptr : zone->second;
    if (zoneObject) {
        container->_triggerZone = zoneObject->GetComponent<TriggerZone>();
        // One buy button per candidate, side by side along the station, named after the kind.
        if (Transform* single = zoneObject->transform().Find("Button")) single->gameObject()->SetActive(false);
    }
    for (size_t i = 0; i < c.weapons.size(); ++i) {
        TrainWeaponID kind = TrainWeaponID::Gatling;
        TryParseEnum(c.weapons[i], kind);
        WeaponButtonData data;
        data.Weapon = Turret(go, kind);
        if (zoneObject) {
            const float offset = (static_cast<float>(i) - 0.5f * static_cast<float>(c.weapons.size() - 1)) * 1.5f;
            std::string label = c.weapons[i];
            for (char& ch : label) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            data.Button = BuyButton(scene, zoneObject, "Buy" + c.weapons[i], {0.f, 3.f, offset}, label);
        }
        container->_weapons.push_back(data);
    }
}

TrainWeapon* CombatBuilder::Turret(GameObject* container, TrainWeaponID kind) {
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
    turret->_config = _configs[static_cast<size_t>(kind)];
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
    // The turret camera sits low over the gunner's shoulders, looking back down the train at the chase.
    GameObject* camera = Object(scene, "TurretCamera", go, {0.f, 4.6f, 5.2f});
    camera->transform().SetLocalEulerAngles({27.f, 180.f, 0.f});
    camera->AddComponent<VirtualCamera>()->priority = 50;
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
