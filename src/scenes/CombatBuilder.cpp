/*
 * Adds the combat parts to a built scene: the damageable finder, the weapon places on wagons and
 * platforms with their turrets and buy buttons, and the manager on the train. Build runs the steps
 * in order and walks the level's train data, matching each entry to a scene object by its id. The
 * weapon configs are loaded once into an array indexed by weapon kind, which both the turrets and
 * the manager then read.
 */
#include "scenes/CombatBuilder.h"

#include "props/Button3D.h"

#include "characters/player/PlayerController.h"
#include "combat/GlobalDamageableTrigger.h"
#include "combat/HealthManager.h"
#include "combat/TrainWeapon.h"
#include "combat/TrainWeaponConfig.h"
#include "combat/TrainWeaponContainer.h"
#include "combat/TrainWeaponsManager.h"
#include "props/TriggerZone.h"
#include "util/EnumNames.h"
#include "scenes/SceneParts.h"
#include "scenes/TurretBuilder.h"
#include "scenes/WeaponConfigFiles.h"

using namespace SceneParts;

namespace {
// Wide and long enough for every zombie that chases the train (the spawner's area rides about
// 45 units behind the rear carriage) and everything aboard.
const Vec3 FinderVolume{160.f, 40.f, 320.f};
// None is left out, so LoadConfigs does not touch slot 0 of the config array.
const TrainWeaponID Kinds[] = {TrainWeaponID::Gatling, TrainWeaponID::Mortar, TrainWeaponID::Tesla};


// The holder the train builder left on a carriage's or platform's body for its weapon places.
GameObject* ContainersBelow(Transform* owner) {
    // Each lookup passes null along, so a missing owner, view or holder gives null, and Containers
    // skips it.
    Transform* view = owner ? owner->Find("View") : nullptr;
    Transform* holder = view ? view->Find("Containers") : nullptr;
    return holder ? holder->gameObject() : nullptr;
}

}  // namespace

void CombatBuilder::Build() {
    Finder();
    // Must come before the containers, because each turret is built with the config of its kind.
    LoadConfigs();
    // The finder and the configs do not wait for a train, so config problems are recorded even
    // without one; all that follows hangs on the train.
    if (!train) return;
    for (const WagonData& w : level.train.wagons) {
        Transform* wagon = train->transform().Find(w.id);
        // A wagon with no object under the train is skipped along with its platforms.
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
    // The slots are the enum values LoadConfigs stored under: Gatling 1, Mortar 2, Tesla 3.
    // Reordering TrainWeaponID would hand the manager the wrong configs.
    manager->_gatlingConfig = _configs[1];
    manager->_mortarConfig = _configs[2];
    manager->_teslaConfig = _configs[3];
    manager->_gatlingDamageLevelData = TurretBuilder::KindRecord<IntSaveData>(SavableName::TrainWeapon_Damage, TrainWeaponID::Gatling);
    manager->_gatlingRateOfFireLevelData = TurretBuilder::KindRecord<IntSaveData>(SavableName::TrainWeapon_FireRate, TrainWeaponID::Gatling);
    manager->_mortarDamageLevelData = TurretBuilder::KindRecord<IntSaveData>(SavableName::TrainWeapon_Damage, TrainWeaponID::Mortar);
    manager->_mortarRateOfFireLevelData = TurretBuilder::KindRecord<IntSaveData>(SavableName::TrainWeapon_FireRate, TrainWeaponID::Mortar);
    manager->_teslaDamageLevelData = TurretBuilder::KindRecord<IntSaveData>(SavableName::TrainWeapon_Damage, TrainWeaponID::Tesla);
    manager->_teslaRateOfFireLevelData = TurretBuilder::KindRecord<IntSaveData>(SavableName::TrainWeapon_FireRate, TrainWeaponID::Tesla);
}

void CombatBuilder::Containers(GameObject* holder, const std::vector<WeaponContainerData>& containers) {
    if (!holder) return;
    for (const WeaponContainerData& c : containers) {
        // An object that already carries the container's name is reused where it stands; the
        // position from the data applies only to a newly created one.
        Transform* existing = holder->transform().Find(c.name);
        Container(existing ? existing->gameObject() : Object(scene, c.name, holder, c.position), c);
    }
}

void CombatBuilder::Container(GameObject* go, const WeaponContainerData& c) {
    Mesh(go, MeshKind::Cylinder, Steel, {1.3f, 0.25f, 1.3f}, {0.f, 0.12f, 0.f});
    auto* container = go->AddComponent<TrainWeaponContainer>();
    container->_price = c.price;
    container->_icon = c.icon;
    // The place id completes the key: Wagon_3_BL gives TrainWrapon_Installed_Wagon_3_BL, so each
    // place remembers its own weapon.
    container->_installedWeaponSaveData = RecordOf<IntSaveData>(SaveKeys::Key(SavableName::TrainWrapon_Installed, c.placeId), c.mode);
    container->_dependencies = Dependencies(c.dependencies);
    auto zone = purchaseZones.find(c.zone);
    // A place whose zone is not in the map still gets its turrets, only without a trigger zone or
    // buttons.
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
        // Every candidate's turret is built up front on the same container object, whether or not
        // it can be bought here.
        data.Weapon = TurretBuilder::Build(scene, go, kind, _configs[static_cast<size_t>(kind)]);
        if (zoneObject) {
            // Side by side across the view, each with the place's price under its name.
            const Vec3 centre(0.f, 3.f, 0.f);
            // Centres the row on the middle button: three weapons give factors -1, 0 and 1, two
            // give -0.5 and 0.5, each times the button width plus a 0.15 gap. The size is at least
            // 1 inside this loop, so subtracting 1 cannot wrap.
            const float offset = (static_cast<float>(i) - 0.5f * static_cast<float>(c.weapons.size() - 1)) *
                                 (WeaponButtonFace.x + 0.15f);
            std::string label = c.weapons[i];
            // The cast to unsigned char matters because toupper is undefined for negative values
            // other than EOF, which a plain char can hold.
            for (char& ch : label) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            // Only the label is upper-cased; the object name keeps the spelling from the data, so
            // Gatling gives BuyGatling with the label GATLING.
            data.Button = BuyButton(scene, zoneObject, "Buy" + c.weapons[i], centre + Vec3(offset, 0.f, 0.f), label,
                                    "$" + std::to_string(c.price));
            data.Button->_keepsSpacing = true;
            data.Button->_layoutCentre = centre;
        }
        // Added with or without a button, so the container's list keeps the order of the level
        // data.
        container->_weapons.push_back(data);
    }
}
