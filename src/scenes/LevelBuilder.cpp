#include "scenes/LevelBuilder.h"

#include <map>

#include "characters/mechanics/MechanicsManager.h"
#include "characters/player/AnyDetector.h"
#include "characters/player/PlayerController.h"
#include "characters/player/PlayerMovement.h"
#include "combat/HealthBar.h"
#include "combat/HealthManager.h"
#include "platform/render/HealthBarRenderer.h"
#include "ui/DirectionIndicator.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/SphereCollider.h"
#include "props/Button3D.h"
#include "props/Hologram.h"
#include "props/PlayerUpgradeZone.h"
#include "props/SoldierUpgradeZone.h"
#include "props/SquareZone.h"
#include "props/TrainWeaponUpgradeZone.h"
#include "props/TriggerZone.h"
#include "props/UnitsShopUpgradeZone.h"
#include "train/BaseBridge.h"
#include "train/BaseGates.h"
#include "train/StartTrainTriggerZone.h"
#include "train/TrainPlatform.h"
#include "train/TrainWagon.h"
#include "characters/player/PlayerUpgradeManager.h"
#include "characters/soldiers/SoldierPlace.h"
#include "characters/soldiers/SoldierPlacesManager.h"
#include "characters/soldiers/SoldiersManager.h"
#include "core/GameBootstrapper.h"
#include "level/LevelMoneyReward.h"
#include "ui/View.h"
#include "level/GameManager.h"
#include "level/GameStateEvent.h"
#include "level/LevelEnabler.h"
#include "combat/ExplosiveBarrel.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/Log.h"
#include "platform/camera/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "scenes/ContentNode.h"
#include "scenes/FrameworkSystemBuilder.h"
#include "scenes/FrameworkUiBuilder.h"
#include "scenes/HudBuilder.h"
#include "scenes/LevelParser.h"
#include "scenes/SaveKeyNames.h"
#include "scenes/SceneParts.h"
#include "train/BasePoint.h"
#include "train/FinishPoint.h"
#include "train/PreFinishPoint.h"
#include "train/TrainCenterPoint.h"
#include "train/TrainController.h"
#include "train/TrainJumpPoint.h"
#include "train/TrainJumpPoints.h"
#include "train/TrainLastPoint.h"

// Sections: bootstrap and system object, route and ground, station (platform, bridge, gates,
// zones), train (carriages, platforms, containers, navigation points, soldier places, start
// zone, spawner area), player, crew managers, camera and light; last, the bootstrap's service
// list. Object names are the ones scenarios and tests address by path
// ("Station/PurchaseZones/Wagon_2/Button", "Train/Wagon_2/View").
using namespace SceneParts;

namespace {
SaveMode ModeOf(const std::string& mode) { return mode == "Instant" ? SaveMode::Instant : SaveMode::Temporary; }

template <class Record>
Record RecordOf(const std::string& key, const std::string& mode) {
    Record r;
    SaveKeyNames::ToRecord(key, ModeOf(mode), r);  // the parser has checked the key's shape
    return r;
}

struct Builder {
    Scene& scene;
    const LevelData& level;
    ContentIssues& issues;
    std::map<std::string, GameObject*> purchaseZones;
    GameObject* train = nullptr;
    GameObject* bootstrap = nullptr;

    static SaveDataDependencies Dependencies(const std::vector<std::string>& keys) {
        SaveDataDependencies d;
        for (const std::string& key : keys) d._dependencies.push_back(RecordOf<BoolSaveData>(key, "Temporary"));
        return d;
    }

    const PrefabData* Prefab(const std::string& name, const std::string& user) {
        ContentIssues found;
        const PrefabData* p = PrefabFiles::Find(name, found);
        if (!p) issues.Add(level.file, user, "expected a prefab named " + Quoted(name) + "; " + found.All().front().ToString());
        return p;
    }

    void Systems() {
        // The bootstrap comes first: it creates the level's singletons before anything awakens.
        bootstrap = Object(scene, "Bootstrap", nullptr);
        bootstrap->AddComponent<GameBootstrapper>();
        GameObject* system = FrameworkSystemBuilder::Build(scene);
        system->AddComponent<GameManager>();
        RenderSettings& look = scene.Module<RenderSettings>();
        look.fogStart = 30.f;
        look.fogEnd = 160.f;
    }

    void Route() {
        const RouteData& r = level.route;
        GameObject* ground = Object(scene, "Ground", nullptr, {0.f, 0.f, (r.introStart + r.finish) * 0.5f});
        Mesh(ground, MeshKind::Plane, Ground, {160.f, 1.f, r.finish - r.introStart + 200.f})->castShadows = false;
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

    // A ground marking; with `trigger`, a trigger volume of the zone's size standing on it.
    GameObject* Zone(GameObject* parent, const ZoneData& z, Vec4 color, bool trigger) {
        GameObject* go = Object(scene, z.name, parent, z.position);
        Mesh(go, MeshKind::Plane, color, {z.size.x, 1.f, z.size.z}, {0.f, 0.02f, 0.f})->material = MeshMaterial::Unlit;
        if (trigger) Trigger(go, z.size, {0.f, z.size.y * 0.5f, 0.f});
        return go;
    }

    void PurchaseZone(GameObject* parent, const ZoneData& z) {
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
        // The 3D buy button stands in the zone, facing the camera; its two looks.
        GameObject* button = Object(scene, "Button", go, {0.f, 3.f, 0.f});
        auto look = [&](const char* name, Vec4 face, Vec4 ink) {
            GameObject* l = Object(scene, name, button);
            Mesh(l, MeshKind::Box, face, {1.3f, 0.6f, 0.12f})->material = MeshMaterial::Unlit;
            // The button's forward turns to the camera; text faces its local -z, so the label is
            // turned round to face the camera too, just in front of the face.
            GameObject* label = Object(scene, "Label", l, {0.f, 0.f, 0.07f});
            label->transform().SetLocalEulerAngles({0.f, 180.f, 0.f});
            auto* text = label->AddComponent<TextRenderer>();
            text->text = "BUY";
            text->fontSize = 0.42f;
            text->color = ink;
            return l;
        };
        GameObject* canBuy = look("CanBuy", Yellow, Vec4(0.12f, 0.1f, 0.08f, 1.f));
        GameObject* cannotBuy = look("CannotBuy", Steel, Vec4(0.3f, 0.3f, 0.32f, 1.f));
        canBuy->AddComponent<View>();
        cannotBuy->AddComponent<View>();
        canBuy->SetActive(false);
        cannotBuy->SetActive(false);
        // The tap target: the camera ray meets this sphere.
        auto* target = button->AddComponent<SphereCollider>();
        target->SetRadius(0.7f);
        target->SetTrigger(true);
        SetLayer(button, "Ignore Raycast");
        auto* buy = button->AddComponent<Button3D>();
        buy->_canBeBoughtView = canBuy->GetComponent<View>();
        buy->_cannotBeBoughtView = cannotBuy->GetComponent<View>();
        purchaseZones[z.name] = go;
    }

    void Station() {
        const StationData& s = level.station;
        GameObject* station = Object(scene, "Station", nullptr);
        GameObject* slab = Object(scene, "Platform", station, s.position);
        Mesh(slab, MeshKind::Box, Concrete, s.size);
        Solid(slab, s.size, "Ground");
        Mesh(slab, MeshKind::Box, Rust, {0.3f, 0.4f, s.size.z}, {s.size.x * 0.5f - 0.15f, s.size.y * 0.5f + 0.2f, 0.f});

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

    void Body(GameObject* parent, const std::string& prefab, const std::string& user) {
        if (const PrefabData* p = Prefab(prefab, user)) AddPrefabParts(scene, *p, parent);
    }

    ::Hologram* Hologram(GameObject* owner, const std::string& prefab, const std::string& user) {
        GameObject* holo = Object(scene, "Hologram", owner);
        GameObject* preview = Object(scene, "Preview", holo);
        if (const PrefabData* p = Prefab(prefab, user)) AddPrefabParts(scene, *p, preview, &Teal);
        auto* pulse = holo->AddComponent<::Hologram>();
        for (MeshRenderer* m : preview->GetComponentsInChildren<MeshRenderer>(true)) {
            m->material = MeshMaterial::Hologram;
            m->castShadows = false;
            pulse->_renderers.push_back(m);
        }
        pulse->_view = preview->AddComponent<View>();
        pulse->_minMaxAlpha = {0.25f, 0.65f};
        pulse->_speed = 2.5f;
        preview->SetActive(false);
        return pulse;
    }

    // The purchase's zone and button on the station (the parser has checked the name).
    void Sale(TrainPurchase& purchase, const PurchaseData& data, const std::string& zoneName) {
        purchase._purchasableData = RecordOf<PurchasableObject>(data.save, data.mode);
        purchase._purchasableData._isDefaultPurchased = data.defaultPurchased;
        purchase._purchasableData.Price = data.price;
        purchase._purchasableData.Icon = data.icon;
        purchase._purchasableData._dependencies = Dependencies(data.dependencies);
        auto it = purchaseZones.find(zoneName);
        if (it == purchaseZones.end()) return;  // bought by default: no zone
        purchase._triggerZone = it->second->GetComponent<TriggerZone>();
        purchase._button3D = it->second->GetComponentInChildren<Button3D>(true);
    }

    void Container(GameObject* parent, const WeaponContainerData& c) {
        GameObject* go = Object(scene, c.name, parent, c.position);
        Mesh(go, MeshKind::Cylinder, Steel, {1.2f, 0.3f, 1.2f}, {0.f, 0.15f, 0.f});
        for (const std::string& weapon : c.weapons) {
            GameObject* w = Object(scene, weapon, go, {0.f, 0.3f, 0.f});
            Mesh(w, MeshKind::Box, Olive, {0.8f, 0.6f, 1.4f}, {0.f, 0.3f, 0.f});
            w->SetActive(false);
        }
    }

    void Wagon(GameObject* trainRoot, const WagonData& w, size_t index) {
        const std::string user = "/train/wagons/" + std::to_string(index);
        GameObject* wagon = Object(scene, w.id, trainRoot, {0.f, 0.f, w.z});
        GameObject* view = Object(scene, "View", wagon);
        Body(view, w.prefab, user + "/prefab");
        auto* carriage = wagon->AddComponent<TrainWagon>();
        carriage->_wagonView = view->AddComponent<View>();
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
        GameObject* places = Object(scene, "SoldierPlaces", view);
        int s = 1;
        for (const SoldierPlaceData& sp_ : w.soldierPlaces) {
            GameObject* place = Object(scene, "Place_" + std::to_string(s++), places, sp_.position);
            place->transform().SetLocalEulerAngles({0.f, sp_.yaw, 0.f});
            GameObject* marker = Object(scene, "Marker", place);
            Mesh(marker, MeshKind::Cylinder, Yellow, {0.7f, 0.03f, 0.7f})->material = MeshMaterial::Unlit;
            marker->AddComponent<View>();
            auto* sp = place->AddComponent<SoldierPlace>();
            sp->_dependencies = Dependencies(sp_.dependencies);
        }

        GameObject* platforms = Object(scene, "Platforms", wagon);
        for (const PlatformData& p : w.platforms) {
            GameObject* platform = Object(scene, p.id, platforms, p.position);
            GameObject* pview = Object(scene, "View", platform);
            Body(pview, "platform", user + "/platforms");
            auto* bought = platform->AddComponent<TrainPlatform>();
            bought->_platformView = pview->AddComponent<View>();
            bought->_platformHologram = Hologram(platform, "platform", user + "/platforms");
            Sale(*bought, p.purchase, p.zone);
            GameObject* containers = Object(scene, "Containers", pview);
            for (const WeaponContainerData& c : p.containers) Container(containers, c);
        }
        // Weapon places ride on the carriage's body, so they show only once it is bought.
        GameObject* containers = Object(scene, "Containers", view);
        for (const WeaponContainerData& c : w.containers) Container(containers, c);
    }

    void Train() {
        const TrainData& t = level.train;
        train = Object(scene, "Train", nullptr, {0.f, 0.f, level.route.introStart});
        auto* controller = train->AddComponent<TrainController>();
        controller->_maxSpeed = t.maxSpeed;
        controller->_accelerationSpeed = t.accelerationSpeed;
        for (size_t i = 0; i < t.wagons.size(); ++i) Wagon(train, t.wagons[i], i);
        // The start zone sits on the locomotive by the bridge, so starting leaves the player aboard.
        GameObject* start = Object(scene, t.startZone.name, train, t.startZone.position);
        Trigger(start, t.startZone.size, {0.f, t.startZone.size.y * 0.5f, 0.f});
        ZoneData marking = t.startZone;
        marking.name = "Marking";
        marking.position = Vec3(0.f);
        start->AddComponent<StartTrainTriggerZone>()->_view =
            Zone(start, marking, Vec4(0.95f, 0.55f, 0.15f, 0.6f), false)->AddComponent<View>();
        const WagonData& rear = t.wagons.back();
        const float rearEnd = rear.z - rear.length * 0.5f;
        GameObject* spawnArea = Object(scene, "SpawnerZone", train, {0.f, 0.f, rearEnd - level.spawner.zoneBehind});
        spawnArea->AddComponent<SquareZone>()->_size = level.spawner.zoneSize;
        // The boarding markers and soldier places are gathered once everything below the train exists.
        train->AddComponent<TrainJumpPoints>()->Fix();
        train->AddComponent<SoldierPlacesManager>();
    }

    void Player() {
        GameObject* player = Object(scene, "Player", nullptr, level.player.position);
        player->SetTag("Player");
        Body(player, "player", "/player");
        SetLayer(player, "Player");
        auto* capsule = player->AddComponent<CharacterController>();
        capsule->SetRadius(0.35f);
        capsule->SetHeight(1.8f);
        capsule->SetCenter({0.f, 0.9f, 0.f});
        capsule->stepOffset = 0.35f;
        // On the train's deck the player rides along with it.
        capsule->moveWithGround = true;
        auto* health = player->AddComponent<HealthManager>();
        health->_damageableType = DamageableType::Player;
        health->_priority = 10;
        GameObject* aim = Object(scene, "AimPoint", player, {0.f, 1.2f, 0.f});
        health->_damagePoint = &aim->transform();
        // The bar over the player's head shows while health changes and hides after a quiet spell.
        GameObject* bar = Object(scene, "HealthBar", player);
        auto* barLook = bar->AddComponent<HealthBarRenderer>();
        auto* healthBar = bar->AddComponent<HealthBar>();
        healthBar->_fill = barLook;
        healthBar->_view = bar->AddComponent<View>();
        healthBar->_max = barLook->size.x;
        healthBar->_disable = true;
        healthBar->_disableAfter = 2.f;
        // The tutorials point the player at their targets with this arrow.
        GameObject* pointer = Object(scene, "DirectionIndicator", player, {0.f, 0.1f, 0.f});
        GameObject* arrow = Object(scene, "Arrow", pointer);
        GameObject* arrowQuad = Object(scene, "Quad", arrow, {0.f, 0.f, 1.4f});
        arrowQuad->transform().SetLocalEulerAngles({90.f, 0.f, 0.f});
        auto* arrowSprite = arrowQuad->AddComponent<SpriteRenderer>();
        arrowSprite->sprite = "arrow";
        arrowSprite->size = {0.9f, 0.9f};
        arrowSprite->SetEnabled(false);
        auto* indicator = pointer->AddComponent<DirectionIndicator>();
        indicator->_arrow = &arrow->transform();
        indicator->_arrowRenderer = arrowSprite;
        player->AddComponent<PlayerController>();
        player->AddComponent<PlayerMovement>()->_speed = level.player.speed;
        GameObject* detector = Object(scene, "Detector", player, {0.f, 1.f, 0.f});
        auto* near = detector->AddComponent<AnyDetector>();
        near->_layerMask = LayerMask::GetMask({"Enemy"});
        near->_radius = 1.6f;
        auto* upgrades = player->AddComponent<PlayerUpgradeManager>();
        upgrades->_healthLevel = RecordOf<IntSaveData>(level.player.healthLevelSave, "Temporary");
        upgrades->_damageLevel = RecordOf<IntSaveData>(level.player.damageLevelSave, "Temporary");
        upgrades->_playerUpgradeConfig = ConfigFiles::ToAsset(level.playerUpgrades);
    }

    void Crew() {
        GameObject* crew = Object(scene, "Crew", nullptr);
        GameObject* soldiers = Object(scene, "Soldiers", crew);
        auto* s = soldiers->AddComponent<SoldiersManager>();
        s->_soldiersNumberSaveData = RecordOf<IntSaveData>("Unit_Number_Soldier", "Temporary");
        s->_buyUnitsPrice = {level.crew.soldierHirePrice.x, level.crew.soldierHirePrice.y};
        GameObject* mechanics = Object(scene, "Mechanics", crew);
        auto* m = mechanics->AddComponent<MechanicsManager>();
        m->_mechanicsNumberSaveData = RecordOf<IntSaveData>("Unit_Number_Mechanic", "Temporary");
        m->_buyUnitsPrice = {level.crew.mechanicHirePrice.x, level.crew.mechanicHirePrice.y};
    }

    VirtualCamera* Shot(GameObject* parent, const char* name, GameObject* target, Vec3 offset, int priority) {
        GameObject* go = Object(scene, name, parent);
        auto* shot = go->AddComponent<VirtualCamera>();
        shot->SetFollow(&target->transform());
        shot->SetLookAt(&target->transform());
        shot->followOffset = offset;
        shot->priority = priority;
        return shot;
    }

    // Runs `action` when `state` starts (or stops, with onEnd).
    void OnPhase(GameObject* parent, const char* name, GameProgressionState state, bool onEnd, GameObject* target,
                 bool activate) {
        auto* e = Object(scene, name, parent)->AddComponent<GameStateEvent>();
        e->_state = state;
        (onEnd ? e->_onEnd : e->_onStart) = true;
        (onEnd ? e->_onEndState : e->_onStartState).AddSetActive(target, activate);
    }

    void CameraAndLight() {
        GameObject* camera = Object(scene, "MainCamera", nullptr, level.player.position + Vec3(0.f, 9.f, -7.5f));
        camera->SetTag("MainCamera");
        camera->AddComponent<::Camera>()->fieldOfView = 55.f;
        camera->transform().LookAt(level.player.position);
        // Shots: the intro follows the train into the base; then the camera stands behind and above
        // the player looking down the route at about 50 degrees, and pulls back for the drive.
        GameObject* shots = Object(scene, "CameraShots", nullptr);
        GameObject* player = scene.Find("Player");
        GameObject* intro = Shot(shots, "Intro", train, {9.f, 13.f, -20.f}, 30)->gameObject();
        Shot(shots, "Station", player, {0.f, 11.f, -9.f}, 10);
        GameObject* drive = Shot(shots, "Drive", player, {0.f, 13.f, -11.f}, 20)->gameObject();
        drive->SetActive(false);
        OnPhase(shots, "EndIntro", GameProgressionState::Intro, true, intro, false);
        OnPhase(shots, "StartDrive", GameProgressionState::Defence, false, drive, true);
        GameObject* sun = Object(scene, "Sun", nullptr, {0.f, 30.f, 0.f});
        sun->transform().SetEulerAngles({50.f, 30.f, 0.f});
        sun->AddComponent<Light>();
    }

    void Hud() {
        HudBuilder::Build(scene, ConfigFiles::ToAsset(level.rewardTable));
        FrameworkUiBuilder::Build(scene);
    }

    // Binds authored operations to the built objects; a path or component that is not there is
    // reported at the operation's JSON path.
    void Bind(SceneAction& action, const std::vector<SceneActionData>& ops) {
        for (const SceneActionData& op : ops) {
            GameObject* target = scene.Find(op.object);
            if (!target) {
                issues.Add(level.file, op.at + "/" + op.kind,
                           "expected an object of the level; there is no " + Quoted(op.object) +
                               " (ironhaul sim --list-objects prints them)");
                continue;
            }
            if (op.kind != "call") {
                action.AddSetActive(target, op.kind == "activate");
                continue;
            }
            Component* component = nullptr;
            for (const auto& c : target->components())
                if (!component && c->TypeName() == op.component) component = c.get();
            if (!component) {
                issues.Add(level.file, op.at + "/component",
                           "expected a component of " + op.object + "; it has no " + Quoted(op.component));
                continue;
            }
            action.AddCall(component, op.operation);
        }
    }

    static GameProgressionState PhaseOf(const std::string& name) {
        for (GameProgressionState s : {GameProgressionState::Intro, GameProgressionState::Upgrade, GameProgressionState::Defence,
                                       GameProgressionState::Win, GameProgressionState::Lose})
            if (GameProgressionStateName(s) == name) return s;
        return GameProgressionState::Default;
    }

    void AuthoredEvents() {
        GameObject* root = Object(scene, "LevelEvents", nullptr);
        int i = 1;
        for (const PhaseEventData& e : level.events) {
            auto* event = Object(scene, "Event_" + std::to_string(i++), root)->AddComponent<GameStateEvent>();
            event->_state = PhaseOf(e.phase);
            event->_onStart = !e.onStart.empty();
            event->_onEnd = !e.onEnd.empty();
            Bind(event->_onStartState, e.onStart);
            Bind(event->_onEndState, e.onEnd);
        }
        i = 1;
        for (const LevelGateData& g : level.levelGates) {
            auto* gate = Object(scene, "Gate_" + std::to_string(i++), root)->AddComponent<LevelEnabler>();
            for (const LevelFilterData& f : g.filters) {
                EnableFilter filter;
                filter._mode = f.mode == "Before" ? EnableFilterMode::Before : f.mode == "On" ? EnableFilterMode::On : EnableFilterMode::After;
                filter._beforeLevelExclusive = filter._onLevel = filter._afterLevelInclusive = f.level;
                gate->_filters.push_back(filter);
            }
            Bind(gate->_positive, g.positive);
            Bind(gate->_negative, g.negative);
        }
    }

    void Barrels() {
        GameObject* props = Object(scene, "Props", nullptr);
        int i = 1;
        for (const BarrelData& b : level.barrels) {
            GameObject* barrel = Object(scene, "Barrel_" + std::to_string(i++), props, b.position);
            Mesh(barrel, MeshKind::Cylinder, Red, {0.8f, 1.1f, 0.8f}, {0.f, 0.55f, 0.f});
            Solid(barrel, {0.8f, 1.1f, 0.8f}, "Enemy", {0.f, 0.55f, 0.f});
            auto* health = barrel->AddComponent<HealthManager>();
            health->_damageableType = DamageableType::Enemy;
            auto* boom = barrel->AddComponent<ExplosiveBarrel>();
            boom->_health = b.health;
            boom->_damage = b.damage;
            boom->_damageRange = b.range;
            // The blast leaves nothing behind.
            health->_onDeath.AddSetActive(barrel, false);
        }
    }

    void Services() { bootstrap->GetComponent<GameBootstrapper>()->FindAllServices(); }
};
}  // namespace

namespace LevelBuilder {
bool Build(Scene& scene, const LevelData& level, ContentIssues& issues) {
    const size_t before = issues.Count();
    Builder b{scene, level, issues, {}, nullptr, nullptr};
    b.Systems();
    b.Route();
    b.Station();
    b.Train();
    b.Player();
    b.Crew();
    b.CameraAndLight();
    b.Hud();
    b.Barrels();
    b.AuthoredEvents();
    b.Services();
    return issues.Count() == before;
}
}  // namespace LevelBuilder

void BuildLevel(Scene& scene, const std::string& levelFile) {
    ContentIssues issues;
    std::optional<LevelData> level = LevelParser::Load(levelFile, issues);
    if (level) LevelBuilder::Build(scene, *level, issues);
    if (!issues.Empty()) {
        issues.Log("LEVEL");
        Log::Error("LEVEL: " + levelFile + " has " + std::to_string(issues.Count()) +
                   " problem(s); the level is not started");
        // Nothing of a broken level stays in the scene.
        for (GameObject* root : std::vector<GameObject*>(scene.roots())) scene.Destroy(root);
    }
}
