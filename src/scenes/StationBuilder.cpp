#include "scenes/StationBuilder.h"

#include "combat/ExplosiveBarrel.h"
#include "combat/HealthManager.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "props/Button3D.h"
#include "props/PlayerUpgradeZone.h"
#include "props/SoldierUpgradeZone.h"
#include "props/TrainWeaponUpgradeZone.h"
#include "props/TriggerZone.h"
#include "props/UnitsShopUpgradeZone.h"
#include "scenes/SceneParts.h"
#include "train/BaseBridge.h"
#include "train/BaseGates.h"
#include "train/BasePoint.h"
#include "train/FinishPoint.h"
#include "train/PreFinishPoint.h"
#include "util/View.h"

using namespace SceneParts;

void StationBuilder::Build() {
    Route();
    Station();
    Barrels();
}

void StationBuilder::Route() {
    const RouteData& r = level.route;
    GameObject* ground = Object(scene, "Ground", nullptr, {0.f, 0.f, (r.introStart + r.finish) * 0.5f});
    Mesh(ground, MeshKind::Plane, level.scenery.theme.ground, {160.f, 1.f, r.finish - r.introStart + 200.f})->castShadows = false;
    Solid(ground, {160.f, 1.f, r.finish - r.introStart + 200.f}, "Ground", {0.f, -0.5f, 0.f});
    const float trackLength = r.finish - r.introStart + 160.f;
    GameObject* track = Object(scene, "Track", nullptr, {0.f, 0.1f, (r.introStart + r.finish) * 0.5f});
    Mesh(track, MeshKind::Box, Vec4(0.42f, 0.36f, 0.30f, 1.f), {3.2f, 0.2f, trackLength})->castShadows = false;
    for (float x : {-0.75f, 0.75f}) Mesh(track, MeshKind::Box, Steel, {0.12f, 0.12f, trackLength}, {x, 0.16f, 0.f});

    GameObject* route = Object(scene, "Route", nullptr);
    Object(scene, "IntroStart", route, {0.f, 0.f, r.introStart});
    Object(scene, "BasePoint", route, {0.f, 0.f, r.base})->AddComponent<BasePoint>();
    GameObject* pre = Object(scene, "PreFinishPoint", route, {0.f, 0.f, r.preFinish});
    pre->AddComponent<PreFinishPoint>();
    Mesh(pre, MeshKind::Box, Yellow, {8.f, 0.05f, 0.4f})->material = MeshMaterial::Unlit;
    GameObject* finish = Object(scene, "FinishPoint", route, {0.f, 0.f, r.finish});
    finish->AddComponent<FinishPoint>();
    Mesh(finish, MeshKind::Box, Red, {0.3f, 6.f, 0.3f}, {-4.f, 3.f, 0.f});
    Mesh(finish, MeshKind::Box, Red, {0.3f, 6.f, 0.3f}, {4.f, 3.f, 0.f});
    Mesh(finish, MeshKind::Box, Yellow, {8.3f, 0.8f, 0.3f}, {0.f, 6.f, 0.f});
    GameObject* finishStation = Object(scene, "FinishStation", nullptr, {9.f, 0.75f, r.finish + 10.f});
    Mesh(finishStation, MeshKind::Box, Concrete, {12.f, 1.5f, 30.f});

    GameObject* zones = Object(scene, "SpawnZones", route);
    int i = 1;
    for (const SpawnPresetData& p : level.spawner.presets)
        Object(scene, "Zone_" + std::to_string(i++), zones, {0.f, 0.f, p.z});
}

void StationBuilder::PurchaseZone(GameObject* parent, const ZoneData& z) {
    GameObject* go = Zone(parent, z, Teal, true);
    GameObject* icon = Object(scene, "Icon", go, {0.f, 0.05f, z.size.z * 0.15f});
    icon->transform().SetLocalEulerAngles({90.f, 0.f, 0.f});
    icon->AddComponent<SpriteRenderer>()->size = {0.9f, 0.9f};
    GameObject* price = Object(scene, "Price", go, {0.f, 0.06f, -z.size.z * 0.3f});
    price->transform().SetLocalEulerAngles({90.f, 0.f, 0.f});
    auto* label = price->AddComponent<TextRenderer>();
    label->fontSize = 0.6f;
    label->color = Yellow;
    label->outlineColor = {0.f, 0.f, 0.f, 0.8f};
    auto* zone = go->AddComponent<TriggerZone>();
    zone->_icon = icon->GetComponent<SpriteRenderer>();
    zone->_text = label;
    // The 3D buy button stands low just in front of the zone's near edge (the camera looks along +z
    // from behind and above), so on screen it lies under the price and the player standing on the
    // zone, covering neither, and not over the zone beyond; it faces the camera.
    BuyButton(scene, go, "Button", {0.f, 0.4f, -z.size.z * 0.5f - 0.75f}, "BUY");
    purchaseZones[z.name] = go;
}

void StationBuilder::Station() {
    const StationData& s = level.station;
    GameObject* station = Object(scene, "Station", nullptr);
    GameObject* slab = Object(scene, "Platform", station, s.position);
    Mesh(slab, MeshKind::Box, Concrete, s.size);
    Solid(slab, s.size, "Ground");
    // The rust kerb along the far edge is solid, so the crew shop's corner is no way off the station.
    const Vec3 kerb{0.3f, 0.4f, s.size.z};
    const float away = s.position.x < 0.f ? -1.f : 1.f;  // the side away from the track
    GameObject* edge = Object(scene, "FarEdge", slab, {away * (s.size.x * 0.5f - 0.15f), s.size.y * 0.5f + 0.2f, 0.f});
    Mesh(edge, MeshKind::Box, Rust, kerb);
    Solid(edge, kerb, "Ground");

    GameObject* bridge = Object(scene, "Bridge", station, s.bridge.position);
    Mesh(bridge, MeshKind::Box, Rust, s.bridge.size);
    Solid(bridge, s.bridge.size, "Ground");
    bridge->AddComponent<BaseBridge>()->_finalLocalPosition = s.bridge.finalLocalPosition;

    GameObject* gates = Object(scene, "Gates", station, {0.f, 0.f, s.gates.z});
    auto* swing = gates->AddComponent<BaseGates>();
    swing->_delay = s.gates.delay;
    swing->_time = s.gates.time;
    swing->_targetLeftRotation = s.gates.targetLeftRotation;
    swing->_targetRightRotation = s.gates.targetRightRotation;
    const float half = level.train.deckHalfWidth + 0.6f;
    for (float side : {-1.f, 1.f}) {
        // Each leaf turns about its post at the side of the track.
        GameObject* leaf = Object(scene, side < 0 ? "LeftGate" : "RightGate", gates, {side * half, 0.f, 0.f});
        Mesh(leaf, MeshKind::Box, Rust, {half, 3.5f, 0.25f}, {-side * half * 0.5f, 1.75f, 0.f});
        GameObject* post = Object(scene, "Post", gates, {side * half, 0.f, 0.f});
        Mesh(post, MeshKind::Box, Steel, {0.5f, 4.5f, 0.5f}, {0.f, 2.25f, 0.f});
        (side < 0 ? swing->_left : swing->_right) = &leaf->transform();
    }

    GameObject* upgrade = Object(scene, "UpgradeZones", station);
    const Vec4 blue(0.25f, 0.55f, 0.95f, 0.5f);
    Zone(upgrade, s.playerUpgradeZone, blue, true)->AddComponent<PlayerUpgradeZone>();
    Zone(upgrade, s.soldierUpgradeZone, blue, true)->AddComponent<SoldierUpgradeZone>();
    Zone(upgrade, s.trainWeaponUpgradeZone, blue, true)->AddComponent<TrainWeaponUpgradeZone>();
    Zone(upgrade, s.unitsShopZone, blue, true)->AddComponent<UnitsShopUpgradeZone>();

    GameObject* purchase = Object(scene, "PurchaseZones", station);
    for (const ZoneData& z : s.zones) PurchaseZone(purchase, z);
    // A zone is shown only while its purchase is on sale; the purchase opens it.
    for (auto& [name, go] : purchaseZones) go->SetActive(false);
}

void StationBuilder::Barrels() {
    GameObject* props = Object(scene, "Props", nullptr);
    int i = 1;
    for (const BarrelData& b : level.barrels) {
        GameObject* barrel = Object(scene, "Barrel_" + std::to_string(i++), props, b.position);
        Mesh(barrel, MeshKind::Cylinder, Red, {0.8f, 1.1f, 0.8f}, {0.f, 0.55f, 0.f});
        Solid(barrel, {0.8f, 1.1f, 0.8f}, "Enemy", {0.f, 0.55f, 0.f});
        auto* health = barrel->AddComponent<HealthManager>();
        // Enemy-side, so shots and blasts of the train's side set it off; but no enemy: turrets and
        // soldiers never pick it as a target, and nobody counts it.
        health->_damageableType = DamageableType::Enemy;
        health->_gnoreGlobalObjectFinder = true;
        auto* boom = barrel->AddComponent<ExplosiveBarrel>();
        boom->_health = b.health;
        boom->_damage = b.damage;
        boom->_damageRange = b.range;
        // The blast leaves nothing behind.
        health->_onDeath.AddSetActive(barrel, false);
    }
}
