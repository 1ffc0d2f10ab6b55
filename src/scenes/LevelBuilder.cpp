#include "scenes/LevelBuilder.h"

#include <map>

#include "platform/Log.h"
#include "scenes/ContentNode.h"
#include "scenes/LevelParser.h"
#include "scenes/SceneParts.h"

// Sections: route and ground, station (platform, bridge, gates, zones), train (carriages,
// platforms, containers, navigation points, soldier places, start zone, spawner area),
// player and camera. Object names are the ones scenarios and tests address by path
// ("Station/PurchaseZones/Wagon_2/Button", "Train/Wagon_2/View").
using namespace SceneParts;

namespace {
struct Builder {
    Scene& scene;
    const LevelData& level;
    ContentIssues& issues;
    std::map<std::string, GameObject*> purchaseZones;
    GameObject* train = nullptr;

    const PrefabData* Prefab(const std::string& name, const std::string& user) {
        ContentIssues found;
        const PrefabData* p = PrefabFiles::Find(name, found);
        if (!p) issues.Add(level.file, user, "expected a prefab named " + Quoted(name) + "; " + found.All().front().ToString());
        return p;
    }

    void Route() {
        const RouteData& r = level.route;
        GameObject* ground = Object(scene, "Ground", nullptr, {0.f, 0.f, (r.introStart + r.finish) * 0.5f});
        Mesh(ground, MeshKind::Plane, Ground, {160.f, 1.f, r.finish - r.introStart + 200.f});
        GameObject* track = Object(scene, "Track", nullptr, {0.f, 0.1f, (r.introStart + r.finish) * 0.5f});
        Mesh(track, MeshKind::Box, Steel, {3.f, 0.2f, r.finish - r.introStart + 160.f});

        GameObject* route = Object(scene, "Route", nullptr);
        Object(scene, "IntroStart", route, {0.f, 0.f, r.introStart});
        Object(scene, "BasePoint", route, {0.f, 0.f, r.base});
        GameObject* pre = Object(scene, "PreFinishPoint", route, {0.f, 0.f, r.preFinish});
        Mesh(pre, MeshKind::Box, Yellow, {8.f, 0.05f, 0.4f});
        GameObject* finish = Object(scene, "FinishPoint", route, {0.f, 0.f, r.finish});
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

    GameObject* Zone(GameObject* parent, const ZoneData& z, Vec4 color) {
        GameObject* go = Object(scene, z.name, parent, z.position);
        Mesh(go, MeshKind::Plane, color, {z.size.x, 1.f, z.size.z}, {0.f, 0.02f, 0.f});
        return go;
    }

    void PurchaseZone(GameObject* parent, const ZoneData& z) {
        GameObject* go = Zone(parent, z, Teal);
        GameObject* icon = Object(scene, "Icon", go, {0.f, 0.05f, 0.f});
        Mesh(icon, MeshKind::Plane, Yellow, {0.8f, 1.f, 0.8f});
        Object(scene, "Price", go, {0.f, 0.1f, -z.size.z * 0.35f});
        // The 3D buy button stands in the zone, facing the camera; its two looks.
        GameObject* button = Object(scene, "Button", go, {0.f, 1.6f, 0.f});
        GameObject* canBuy = Object(scene, "CanBuy", button);
        Mesh(canBuy, MeshKind::Cylinder, Yellow, {0.9f, 0.15f, 0.9f});
        GameObject* cannotBuy = Object(scene, "CannotBuy", button);
        Mesh(cannotBuy, MeshKind::Cylinder, Steel, {0.9f, 0.15f, 0.9f});
        canBuy->SetActive(false);
        cannotBuy->SetActive(false);
        purchaseZones[z.name] = go;
    }

    void Station() {
        const StationData& s = level.station;
        GameObject* station = Object(scene, "Station", nullptr);
        GameObject* slab = Object(scene, "Platform", station, s.position);
        Mesh(slab, MeshKind::Box, Concrete, s.size);
        Mesh(slab, MeshKind::Box, Rust, {0.3f, 0.4f, s.size.z}, {s.size.x * 0.5f - 0.15f, s.size.y * 0.5f + 0.2f, 0.f});

        GameObject* bridge = Object(scene, "Bridge", station, s.bridge.position);
        Mesh(bridge, MeshKind::Box, Rust, s.bridge.size);

        GameObject* gates = Object(scene, "Gates", station, {0.f, 0.f, s.gates.z});
        const float half = level.train.deckHalfWidth + 0.6f;
        for (float side : {-1.f, 1.f}) {
            GameObject* leaf = Object(scene, side < 0 ? "LeftGate" : "RightGate", gates, {side * half, 0.f, 0.f});
            Mesh(leaf, MeshKind::Box, Rust, {half, 3.5f, 0.25f}, {-side * half * 0.5f, 1.75f, 0.f});
            GameObject* post = Object(scene, "Post", leaf);
            Mesh(post, MeshKind::Box, Steel, {0.5f, 4.5f, 0.5f}, {0.f, 2.25f, 0.f});
        }

        GameObject* upgrade = Object(scene, "UpgradeZones", station);
        for (const ZoneData* z : {&s.playerUpgradeZone, &s.soldierUpgradeZone, &s.trainWeaponUpgradeZone, &s.unitsShopZone})
            Zone(upgrade, *z, Vec4(0.25f, 0.55f, 0.95f, 0.5f));

        GameObject* purchase = Object(scene, "PurchaseZones", station);
        for (const ZoneData& z : s.zones) PurchaseZone(purchase, z);
        // A zone is shown only while its purchase is on sale; the purchase opens it.
        for (auto& [name, go] : purchaseZones) go->SetActive(false);
    }

    void Body(GameObject* parent, const std::string& prefab, const std::string& user) {
        if (const PrefabData* p = Prefab(prefab, user)) AddPrefabParts(scene, *p, parent);
    }

    void Hologram(GameObject* owner, const std::string& prefab, const std::string& user) {
        GameObject* holo = Object(scene, "Hologram", owner);
        GameObject* preview = Object(scene, "Preview", holo);
        if (const PrefabData* p = Prefab(prefab, user)) AddPrefabParts(scene, *p, preview, &Teal);
        preview->SetActive(false);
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
        if (!w.purchase.defaultPurchased) Hologram(wagon, w.prefab, user + "/prefab");

        // Navigation points ride below the view, so an unbought carriage offers none.
        GameObject* jumps = Object(scene, "JumpPoints", view);
        int j = 1;
        for (const JumpPointData& jp : w.jumpPoints) {
            GameObject* point = Object(scene, "JumpPoint_" + std::to_string(j++), jumps, jp.landing);
            Object(scene, "TakeOff", point, jp.takeoff - jp.landing);
        }
        Object(scene, "CenterPoint", view, w.centerPoint);
        Object(scene, "LastPoint", view, w.lastPoint);
        GameObject* places = Object(scene, "SoldierPlaces", view);
        int s = 1;
        for (const SoldierPlaceData& sp : w.soldierPlaces) {
            GameObject* place = Object(scene, "Place_" + std::to_string(s++), places, sp.position);
            place->transform().SetLocalEulerAngles({0.f, sp.yaw, 0.f});
            GameObject* marker = Object(scene, "Marker", place);
            Mesh(marker, MeshKind::Cylinder, Yellow, {0.7f, 0.03f, 0.7f});
        }

        GameObject* platforms = Object(scene, "Platforms", wagon);
        for (const PlatformData& p : w.platforms) {
            GameObject* platform = Object(scene, p.id, platforms, p.position);
            GameObject* pview = Object(scene, "View", platform);
            Body(pview, "platform", user + "/platforms");
            Hologram(platform, "platform", user + "/platforms");
            GameObject* containers = Object(scene, "Containers", platform);
            for (const WeaponContainerData& c : p.containers) Container(containers, c);
        }
        GameObject* containers = Object(scene, "Containers", wagon);
        for (const WeaponContainerData& c : w.containers) Container(containers, c);
    }

    void Train() {
        const TrainData& t = level.train;
        train = Object(scene, "Train", nullptr, {0.f, 0.f, level.route.introStart});
        for (size_t i = 0; i < t.wagons.size(); ++i) Wagon(train, t.wagons[i], i);
        // The start zone sits on the locomotive by the bridge, so starting leaves the player aboard.
        Zone(train, t.startZone, Vec4(0.95f, 0.55f, 0.15f, 0.55f));
        const WagonData& rear = t.wagons.back();
        const float rearEnd = rear.z - rear.length * 0.5f;
        GameObject* spawnArea = Object(scene, "SpawnerZone", train, {0.f, 0.f, rearEnd - level.spawner.zoneBehind});
        (void)spawnArea;
    }

    void Player() {
        GameObject* player = Object(scene, "Player", nullptr, level.player.position);
        player->SetTag("Player");
        Body(player, "player", "/player");
    }

    void Camera() {
        GameObject* camera = Object(scene, "MainCamera", nullptr, level.player.position + Vec3(0.f, 11.f, -9.f));
        camera->SetTag("MainCamera");
        camera->transform().LookAt(level.player.position);
    }

    void Managers() {
        Object(scene, "GameManager", nullptr);
        Object(scene, "Enemies", nullptr);
    }
};
}  // namespace

namespace LevelBuilder {
bool Build(Scene& scene, const LevelData& level, ContentIssues& issues) {
    const size_t before = issues.Count();
    Builder b{scene, level, issues, {}, nullptr};
    b.Managers();
    b.Route();
    b.Station();
    b.Train();
    b.Player();
    b.Camera();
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
