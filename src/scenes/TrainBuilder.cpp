#include "scenes/TrainBuilder.h"

#include <algorithm>
#include <cmath>

#include "characters/player/PlayerController.h"
#include "characters/soldiers/SoldierPlace.h"
#include "characters/soldiers/SoldierPlacesManager.h"
#include "platform/content/ContentNode.h"
#include "platform/particles/ParticleEffects.h"
#include "platform/particles/ParticleSystem.h"
#include "props/Button3D.h"
#include "props/GCPlayerTriggerEvent.h"
#include "props/GCPlayerZoneOverlap.h"
#include "props/Hologram.h"
#include "props/PurchasePop.h"
#include "props/SquareZone.h"
#include "props/TriggerZone.h"
#include "scenes/SceneParts.h"
#include "train/StartTrainTriggerZone.h"
#include "train/TrainCenterPoint.h"
#include "train/TrainController.h"
#include "train/TrainJumpPoint.h"
#include "train/TrainJumpPoints.h"
#include "train/TrainLastPoint.h"
#include "train/TrainPlatform.h"
#include "train/TrainSound.h"
#include "train/TrainWagon.h"
#include "util/View.h"

using namespace SceneParts;

void TrainBuilder::Build() {
    Train();
}

::Hologram* TrainBuilder::Hologram(GameObject* owner, const std::string& prefab, const std::string& user) {
    GameObject* holo = Object(scene, "Hologram", owner);
    GameObject* preview = Object(scene, "Preview", holo);
    // If the prefab is not found the preview stays empty, but the caller still gets a component
    // with its view and settings in place.
    if (const PrefabData* p = Prefab(prefab, user)) AddPrefabParts(scene, *p, preview, &Teal);
    // The leading :: is needed because inside this class the plain name means the method.
    auto* pulse = holo->AddComponent<::Hologram>();
    for (MeshRenderer* m : preview->GetComponentsInChildren<MeshRenderer>(true)) {
        m->material = MeshMaterial::Hologram;
        m->castShadows = false;
        pulse->_renderers.push_back(m);
    }
    pulse->_view = preview->AddComponent<View>();
    pulse->_minMaxAlpha = level.holograms.minMaxAlpha;
    pulse->_speed = level.holograms.speed;
    preview->SetActive(false);
    return pulse;
}

// The purchase's zone and button on the station (the parser has checked the name).
void TrainBuilder::Sale(TrainPurchase& purchase, const PurchaseData& data, const std::string& zoneName) {
    // The whole record is assigned first; moved further down, this line would overwrite the price,
    // icon, dependencies and default flag. All of them are set before the zone lookup, so a
    // purchase without a zone still has complete data.
    purchase._purchasableData = RecordOf<PurchasableObject>(data.save, data.mode);
    purchase._purchasableData._isDefaultPurchased = data.defaultPurchased;
    purchase._purchasableData.Price = data.price;
    purchase._purchasableData.Icon = data.icon;
    purchase._purchasableData._dependencies = Dependencies(data.dependencies);
    // Connects the purchase to the objects StationBuilder::PurchaseZone made under this name.
    // Without an entry, _triggerZone and _button3D are left as they were.
    auto it = purchaseZones.find(zoneName);
    if (it == purchaseZones.end()) return;  // bought by default: no zone
    purchase._triggerZone = it->second->GetComponent<TriggerZone>();
    purchase._button3D = it->second->GetComponentInChildren<Button3D>(true);
}

// The pop and sparkles of a bought body; the sparkles rise from an area `radius` wide.
void TrainBuilder::Pop(GameObject* body, float radius) {
    auto* pop = body->AddComponent<PurchasePop>();
    std::optional<nlohmann::json> settings = ParticleEffects::Load("purchase_sparkle", issues);
    // A failed load costs only the sparkles: the PurchasePop is already on the body, and its
    // _sparkle is simply not set.
    if (!settings) return;
    GameObject* fx = Object(scene, "Sparkle", body, {0.f, 1.6f, 0.f});
    auto* sparkle = fx->AddComponent<ParticleSystem>();
    sparkle->Configure(ContentNode(&*settings, "particles/purchase_sparkle.json", "", &issues));
    // Set after Configure, so that the caller's radius wins over one from the settings. Wagon
    // passes half the carriage's length, a platform passes 1.
    sparkle->shapeRadius = radius;
    pop->_sparkle = sparkle;
}

void TrainBuilder::Container(GameObject* parent, const WeaponContainerData& c) {
    // The combat builder fills the place with its candidate turrets and buy buttons.
    Object(scene, c.name, parent, c.position);
}

void TrainBuilder::SoldierPlaces(GameObject* parent, const std::vector<SoldierPlaceData>& places) {
    // Numbering starts again at 1 for each holder, so "Place_1" occurs under several carriages and
    // platforms and does not identify a place by itself. An empty list still leaves an empty
    // holder.
    GameObject* holder = Object(scene, "SoldierPlaces", parent);
    int n = 1;
    for (const SoldierPlaceData& data : places) {
        GameObject* place = Object(scene, "Place_" + std::to_string(n++), holder, data.position);
        place->transform().SetLocalEulerAngles({0.f, data.yaw, 0.f});
        GameObject* marker = Object(scene, "Marker", place);
        Mesh(marker, MeshKind::Cylinder, Yellow, {0.7f, 0.03f, 0.7f})->material = MeshMaterial::Unlit;
        marker->AddComponent<View>();
        place->AddComponent<SoldierPlace>()->_dependencies = Dependencies(data.dependencies);
    }
}

void TrainBuilder::Wagon(GameObject* trainRoot, const WagonData& w, size_t index) {
    const std::string user = "/train/wagons/" + std::to_string(index);
    GameObject* wagon = Object(scene, w.id, trainRoot, {0.f, 0.f, w.z});
    GameObject* view = Object(scene, "View", wagon);
    Body(view, w.prefab, user + "/prefab");
    auto* carriage = wagon->AddComponent<TrainWagon>();
    carriage->_wagonView = view->AddComponent<View>();
    Pop(view, w.length * 0.5f);
    if (!w.purchase.defaultPurchased) carriage->_wagonHologram = Hologram(wagon, w.prefab, user + "/prefab");
    Sale(*carriage, w.purchase, w.zone);

    // Navigation points ride below the view, so an unbought carriage offers none.
    GameObject* jumps = Object(scene, "JumpPoints", view);
    int j = 1;
    for (const JumpPointData& jp : w.jumpPoints) {
        GameObject* point = Object(scene, "JumpPoint_" + std::to_string(j++), jumps, jp.landing);
        GameObject* takeOff = Object(scene, "TakeOff", point, jp.takeoff - jp.landing);
        point->AddComponent<TrainJumpPoint>()->_startJumpPosition = &takeOff->transform();
    }
    Object(scene, "CenterPoint", view, w.centerPoint)->AddComponent<TrainCenterPoint>();
    Object(scene, "LastPoint", view, w.lastPoint)->AddComponent<TrainLastPoint>();
    SoldierPlaces(view, w.soldierPlaces);
    if (index > 0) {
        const WagonData& front = level.train.wagons[index - 1];
        Gangway(view, w, (front.z - front.length * 0.5f) - (w.z + w.length * 0.5f));
    }

    GameObject* platforms = Object(scene, "Platforms", wagon);
    for (const PlatformData& p : w.platforms) {
        GameObject* platform = Object(scene, p.id, platforms, p.position);
        GameObject* pview = Object(scene, "View", platform);
        Body(pview, "platform", user + "/platforms");
        auto* bought = platform->AddComponent<TrainPlatform>();
        bought->_platformView = pview->AddComponent<View>();
        Pop(pview, 1.f);
        bought->_platformHologram = Hologram(platform, "platform", user + "/platforms");
        Sale(*bought, p.purchase, p.zone);
        GameObject* containers = Object(scene, "Containers", pview);
        for (const WeaponContainerData& c : p.containers) Container(containers, c);
        SoldierPlaces(pview, p.soldierPlaces);
    }
    // Weapon places ride on the carriage's body, so they show only once it is bought.
    GameObject* containers = Object(scene, "Containers", view);
    for (const WeaponContainerData& c : w.containers) Container(containers, c);
}

// A walkable plate over the gap to the carriage in front, on the carriage's body: it is there once
// the carriage is bought, and the player crosses between decks without stepping into the gap.
void TrainBuilder::Gangway(GameObject* view, const WagonData& w, float gap) {
    if (gap <= 0.f) return;
    constexpr float Width = 1.6f, Thickness = 0.3f, Overlap = 0.4f;
    const Vec3 size{Width, Thickness, gap + Overlap};
    GameObject* plate = Object(scene, "Gangway", view, {0.f, level.train.deckHeight - Thickness * 0.5f, (w.length + gap) * 0.5f});
    Mesh(plate, MeshKind::Box, Steel, size);
    Solid(plate, size, "Train");
}

// During the drive a player who steps off the train, onto the ground or the station's platform, lands in
// a catch box and is put back on the locomotive at the start zone instead of being left behind. The
// boxes stay clear of where a rider stands: the ground box below deck level along the whole route,
// the station's beyond the train's outermost platforms. Their "Zone" layer ignores the enemies.
void TrainBuilder::OffDeckCatches(GameObject* boarding) {
    const TrainData& t = level.train;
    // Relies on at least one carriage, listed from front to rear. Both values are relative to the
    // train's root.
    const float front = t.wagons.front().z + t.wagons.front().length * 0.5f;
    const float rear = t.wagons.back().z - t.wagons.back().length * 0.5f;
    constexpr float Margin = 12.f;
    const float top = t.deckHeight * 0.5f;
    // Covers all ground the train passes, from its tail at the intro start to its nose at the
    // finish, plus the margin. With introStart -60, finish 300, front 5 and rear -25 it runs from
    // -97 to 317.
    const float from = level.route.introStart + rear - Margin, to = level.route.finish + front + Margin;
    const Vec3 ground{2.f * (t.deckHalfWidth + Margin), top + 1.f, to - from};
    // The centre is chosen so that the box's upper face is at half the deck height and its lower
    // face 1 below the ground: a deck height of 1.2 gives top 0.6 and height 1.6, spanning y -1 to
    // 0.6.
    Catch("OffTrainCatch", {0.f, top - ground.y * 0.5f, (from + to) * 0.5f}, ground, boarding);

    constexpr float PlatformHalfWidth = 0.75f, Clearance = 0.6f;  // the platform prefab's floor; a body
    float outer = t.deckHalfWidth;
    for (const WagonData& w : t.wagons)
        for (const PlatformData& p : w.platforms) outer = std::max(outer, std::abs(p.position.x) + PlatformHalfWidth);
    outer += Clearance;
    const StationData& st = level.station;
    // Multiplying by side turns x into a distance from the track, so the same sums serve a station
    // on either side; the centre is mirrored back below.
    const float side = st.position.x < 0.f ? -1.f : 1.f;
    // Starts at the platform's edge or past the train's outermost reach, whichever is further out.
    // A station at x = -7, 8 wide, has edges at 3 and 11; with outer = 4.35 the box covers 4.35 to
    // 11, centred at x = -7.675.
    const float nearEdge = std::max(side * st.position.x - st.size.x * 0.5f, outer);
    const float farEdge = side * st.position.x + st.size.x * 0.5f;
    // The train's platforms reach across the whole station, so no strip is left to catch on and
    // only the ground box is made.
    if (farEdge <= nearEdge) return;
    const Vec3 slab{farEdge - nearEdge, 2.f, st.size.z};
    // The height puts the box's underside on the station platform's top: at y 0.5 and 1 thick, the
    // top is 1 and the box spans 1 to 3.
    const Vec3 centre{side * (nearEdge + farEdge) * 0.5f, st.position.y + (st.size.y + slab.y) * 0.5f, st.position.z};
    Catch("StationCatch", centre, slab, boarding);
}

void TrainBuilder::Catch(const char* name, Vec3 centre, Vec3 size, GameObject* boarding) {
    GameObject* zone = Object(scene, name, nullptr, centre);
    Trigger(zone, size, Vec3(0.f));
    auto* overlap = zone->AddComponent<GCPlayerZoneOverlap>();
    overlap->_size = size;
    // This is the start zone's transform, a child of the train, so the return point travels along
    // while the catch box stays put in the world.
    overlap->_targetPoint = &boarding->transform();
    zone->AddComponent<GCPlayerTriggerEvent>()->_onPlayerEnter.AddCall(overlap, "Overlap");
    zone->SetActive(false);
    // Makes two phase hooks, e.g. "StationCatchOn" for the start of Defence, which activates the
    // box, and "StationCatchOff" for its end, which deactivates it. The box was made inactive just
    // above, so it does not catch players before the drive.
    for (bool onEnd : {false, true})
        OnPhase(scene, nullptr, std::string(name) + (onEnd ? "Off" : "On"), GameProgressionState::Defence, onEnd, zone, !onEnd);
}

void TrainBuilder::Train() {
    const TrainData& t = level.train;
    train = Object(scene, "Train", nullptr, {0.f, 0.f, level.route.introStart});
    auto* controller = train->AddComponent<TrainController>();
    controller->_maxSpeed = t.maxSpeed;
    controller->_accelerationSpeed = t.accelerationSpeed;
    train->AddComponent<TrainSound>();
    for (size_t i = 0; i < t.wagons.size(); ++i) Wagon(train, t.wagons[i], i);
    // The start zone sits on the locomotive by the bridge, so starting leaves the player aboard.
    GameObject* start = Object(scene, t.startZone.name, train, t.startZone.position);
    Trigger(start, t.startZone.size, {0.f, t.startZone.size.y * 0.5f, 0.f});
    ZoneData marking = t.startZone;
    marking.name = "Marking";
    // The marking is a child of the start zone, so its copied position must be cleared or the
    // zone's offset would count twice.
    marking.position = Vec3(0.f);
    start->AddComponent<StartTrainTriggerZone>()->_view =
        Zone(start, marking, Vec4(0.95f, 0.55f, 0.15f, 0.6f), false)->AddComponent<View>();
    const WagonData& rear = t.wagons.back();
    const float rearEnd = rear.z - rear.length * 0.5f;
    // Hangs on the train, so the spawn area follows it at a fixed distance: a last carriage at z =
    // -20 with length 10 ends at -25, and zoneBehind 30 puts the area at -55 from the root.
    GameObject* spawnArea = Object(scene, "SpawnerZone", train, {0.f, 0.f, rearEnd - level.spawner.zoneBehind});
    spawnArea->AddComponent<SquareZone>()->_size = level.spawner.zoneSize;
    OffDeckCatches(start);
    // The boarding markers and soldier places are gathered once everything below the train exists.
    train->AddComponent<TrainJumpPoints>()->Fix();
    train->AddComponent<SoldierPlacesManager>();
}
