/*
 * Reads a level's JSON into LevelData, filling in defaults and noting each problem as an issue at
 * its JSON path instead of stopping at the first. Parse runs one Parser method per section over a
 * shared, growing level, and the order matters because later sections take defaults and limits
 * from earlier ones. On the way, purchases, dependencies and zone names are collected, and
 * CrossChecks compares them once the whole file is read. The level is handed out only if parsing
 * added no issue, so values kept after a failed check never reach the caller.
 */
#include "scenes/LevelParser.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/GameProgressionState.h"
#include "level/EnableFilterMode.h"
#include "save/TrainWeaponID.h"
#include "scenes/ConfigData.h"
#include "scenes/ContentEnum.h"
#include "platform/content/ContentFiles.h"
#include "platform/content/ContentNode.h"
#include "scenes/PrefabData.h"
#include "save/SaveKeys.h"

// Sections, in file order: route, station, train (wagons, platforms, containers, soldier places,
// navigation points), player, crew, spawner; then the cross checks (save keys, dependencies,
// zone, prefab and config references).
namespace {
// Lives for one Parse call, so save keys and zones of one level cannot clash with those of
// another. Methods carry on with fallback values after an issue; that keeps later sections
// readable and lets one run report many mistakes.
struct Parser {
    explicit Parser(ContentIssues& i) : issues(i) {}
    ContentIssues& issues;
    LevelData level;
    // Cross-reference bookkeeping: where each save key was defined, each dependency used,
    // each zone named and each zone asked for.
    std::map<std::string, std::string> savedKeys;
    // A list and not a map, so a key used in several places is reported at each of them. The node
    // is kept for its JSON path.
    std::vector<std::pair<std::string, ContentNode>> dependencyUses;
    std::map<std::string, Vec3> zones;
    std::vector<std::pair<std::string, ContentNode>> zoneUses;
    std::string zonesPath = "/station/purchaseZones";

    // `z` arrives holding the defaults, and a field the file leaves out keeps its value from
    // there.
    ZoneData Zone(const ContentNode& n, ZoneData z) {
        n.ExpectObject();
        n.AllowKeys({"name", "position", "size"});
        z.name = n["name"].String(z.name);
        z.position = n["position"].Vector3(z.position);
        z.size = n["size"].Vector3(z.size);
        // Reach is tested only for a box with positive sizes; a flat or inverted one would give a
        // second, misleading message about its height.
        if (z.size.x <= 0 || z.size.y <= 0 || z.size.z <= 0) n["size"].Fail("expected three positive sizes");
        else WithinReach(n, z);
        return z;
    }

    // Station zones are walked into: a box that misses the player standing on the station's top (one
    // sunk to the ground, or floating overhead) would leave a purchase, a screen or a tutorial step
    // waiting for ever.
    void WithinReach(const ContentNode& n, const ZoneData& z) {
        // The box extends half its height above and below position.y. With the default station the
        // floor is 0.75 + 1.5 / 2 = 1.5 and the player fills 1.5..3.3, so a zone at y 1.5 and 2
        // high spans 0.5..2.5 and passes. Uses level.station, which must therefore be read before
        // the zones.
        const float floor = level.station.position.y + level.station.size.y * 0.5f;
        const float bottom = z.position.y - z.size.y * 0.5f, top = z.position.y + z.size.y * 0.5f;
        // Strict on both ends: a box whose top is exactly at the floor only touches the player's
        // feet and is refused.
        if (top > floor && bottom < floor + PlayerHeight) return;
        n["position"].Fail(fmt::format("expected a zone the player can walk into; it spans y {:g}..{:g}, the player "
                                       "on the station y {:g}..{:g}",
                                       bottom, top, floor, floor + PlayerHeight));
    }

    // Returns the enum's own spelling of the mode, or the fallback when the node yields no valid
    // choice.
    std::string Mode(const ContentNode& n, std::string fallback) {
        const std::optional<SaveMode> mode = EnumChoice<SaveMode>(n);
        return mode ? EnumName(*mode) : fallback;
    }

    // Two records under one key would share a single saved state. emplace leaves the first entry
    // in place, so the message appears at the second use and names the path of the first.
    void DefineKey(const std::string& key, const ContentNode& at) {
        auto [it, fresh] = savedKeys.emplace(key, at.path());
        if (!fresh) at.Fail("expected a save identity of its own; " + Quoted(key) + " is also saved by " + it->second);
    }

    std::vector<std::string> Dependencies(const ContentNode& n, std::vector<std::string> fallback) {
        // An absent list and an empty one differ: absent takes the fallback, while [] means no
        // prerequisites at all. Fallbacks are not noted in dependencyUses, since callers pass
        // either nothing or the key of an owner or preceding wagon that DefineKey has already
        // recorded.
        if (!n.Exists()) return fallback;
        std::vector<std::string> out;
        for (const ContentNode& e : n.Elements()) {
            const std::string key = e.String();
            // An element that is not a string holds no key, so it is neither checked nor added.
            if (!e.json()->is_string()) continue;
            // Only well-formed keys are remembered for CrossChecks, so a misspelled one gets this
            // message and not a second one about a missing purchase.
            if (!SaveKeys::IsBoughtFlagKey(key))
                e.Fail("expected a bought flag (Wagon_Bought_<Wagon_1..Wagon_4> or Platform_Bought_<Wagon_N_FR|FL|BR|BL>)");
            else
                dependencyUses.emplace_back(key, e);
            out.push_back(key);
        }
        return out;
    }

    // Shared by wagons and platforms. The caller derives defaultKey from the owner's id and passes
    // the purchases that come before it as defaultDeps.
    PurchaseData Purchase(const ContentNode& n, const std::string& defaultKey, std::vector<std::string> defaultDeps) {
        PurchaseData p;
        n.Require("expected a purchase record");
        n.ExpectObject();
        n.AllowKeys({"save", "mode", "price", "icon", "dependencies", "defaultPurchased"});
        p.save = n["save"].String(defaultKey);
        // Only a key written in the file is checked here. A default key is built from the owner's
        // id, and a bad id is reported by the caller.
        if (n["save"].Exists() && !SaveKeys::IsBoughtFlagKey(p.save)) n["save"].Fail("expected a bought flag key");
        // Registered here, before the owner's containers and soldier places are read, because
        // those use this key as their default dependency.
        DefineKey(p.save, n["save"].Exists() ? n["save"] : n);
        p.mode = Mode(n["mode"], p.mode);
        p.defaultPurchased = n["defaultPurchased"].Bool(false);
        // Something owned from the start is not paid for, so its price may be left out and reads
        // as 0; for the rest a missing price is an issue and not a free purchase.
        if (!p.defaultPurchased) n["price"].Require("expected a non-negative integer");
        p.price = n["price"].Int(0, 0);
        p.icon = n["icon"].String("");
        p.dependencies = Dependencies(n["dependencies"], std::move(defaultDeps));
        // A purchase that requires itself could never be bought.
        for (const std::string& d : p.dependencies)
            if (d == p.save) n["dependencies"].Fail("expected other purchases; " + Quoted(d) + " is this purchase itself");
        return p;
    }

    // Only notes the request; CrossChecks reports it at `at` if no purchase zone has that name.
    void UseZone(const std::string& name, const ContentNode& at) { zoneUses.emplace_back(name, at); }

    // Reads a turret container of a carriage or a platform. `place` and `placeId` say which, and
    // ownerKey is the owner's bought flag, so by default the container waits for its owner to be
    // bought.
    WeaponContainerData Container(const ContentNode& n, const std::string& place, const std::string& placeId,
                                  const std::string& ownerKey) {
        WeaponContainerData c;
        n.ExpectObject();
        n.AllowKeys({"name", "mode", "price", "icon", "dependencies", "weapons", "position", "zone"});
        c.place = place;
        c.placeId = placeId;
        c.name = n["name"].String("Container_" + placeId);
        c.mode = Mode(n["mode"], c.mode);
        c.price = n["price"].Int(c.price, 0);
        c.icon = n["icon"].String(c.icon);
        c.dependencies = Dependencies(n["dependencies"], {ownerKey});
        // A written list replaces the three default kinds instead of adding to them. Kinds that
        // fail the check are left out, so a list of nothing but unknown names also ends in the "at
        // least one" message.
        if (n["weapons"].Exists()) {
            c.weapons.clear();
            for (const ContentNode& w : n["weapons"].Elements()) {
                if (EnumChoice<TrainWeaponID>(w, 1)) c.weapons.push_back(w.String());  // a kind, not None
            }
            if (c.weapons.empty()) n["weapons"].Fail("expected at least one of " + QuotedEnumNames<TrainWeaponID>(1));
        }
        c.position = n["position"].Vector3(c.position);
        // The default zone has the container's own name, so an unnamed container on Wagon_2 looks
        // for a purchase zone called "Container_Wagon_2", which the station has to list.
        c.zone = n["zone"].String(c.name);
        UseZone(c.zone, n["zone"].Exists() ? n["zone"] : n);
        // The key comes from the place and not from the container's name, so a carriage or
        // platform can hold one container: a second one produces the same key and is refused by
        // DefineKey.
        DefineKey(SaveKeys::Key(SavableName::TrainWrapon_Installed, placeId), n);
        return c;
    }

    // Places depend on the carriage or platform they stand on unless they say otherwise.
    std::vector<SoldierPlaceData> SoldierPlaces(const ContentNode& n, const std::string& ownerKey) {
        std::vector<SoldierPlaceData> out;
        for (const ContentNode& sn : n.Elements()) {
            SoldierPlaceData s;
            sn.ExpectObject();
            sn.AllowKeys({"position", "yaw", "dependencies"});
            sn["position"].Require("expected an array of 3 numbers");
            s.position = sn["position"].Vector3(s.position);
            s.yaw = sn["yaw"].Number(0.f);
            s.dependencies = Dependencies(sn["dependencies"], {ownerKey});
            out.push_back(std::move(s));
        }
        return out;
    }

    // The markers must rise along the route. They are read first because the gates and the spawn
    // presets are measured against them.
    void Route(const ContentNode& n) {
        RouteData& r = level.route;
        n.Require("expected the route markers");
        n.ExpectObject();
        n.AllowKeys({"introStart", "base", "preFinish", "finish"});
        for (auto [key, field] : {std::pair{"introStart", &r.introStart}, {"base", &r.base},
                                  {"preFinish", &r.preFinish}, {"finish", &r.finish}}) {
            // When the whole route is missing, one message has already been given above; the
            // Exists test saves four more about its fields.
            if (n.Exists() && n[key].Require("expected a number (world z)")) *field = n[key].Number(*field);
        }
        // Each marker is compared with the one before it, and equal values fail too: base 40 with
        // preFinish 40 is refused. A marker that was missing takes part with its default.
        if (!(r.introStart < r.base)) n["base"].Fail("expected a z beyond introStart (" + std::to_string(r.introStart) + ")");
        if (!(r.base < r.preFinish)) n["preFinish"].Fail("expected a z beyond base");
        if (!(r.preFinish < r.finish)) n["finish"].Fail("expected a z beyond preFinish");
    }

    void Station(const ContentNode& n) {
        StationData& s = level.station;
        n.ExpectObject();
        n.AllowKeys({"position", "size", "bridge", "gates", "upgradeZones", "purchaseZones"});
        s.position = n["position"].Vector3(s.position);
        s.size = n["size"].Vector3(s.size);
        const ContentNode b = n["bridge"];
        b.ExpectObject();
        b.AllowKeys({"position", "size", "finalLocalPosition"});
        s.bridge.position = b["position"].Vector3(s.bridge.position);
        s.bridge.size = b["size"].Vector3(s.bridge.size);
        s.bridge.finalLocalPosition = b["finalLocalPosition"].Vector3(s.bridge.finalLocalPosition);
        const ContentNode g = n["gates"];
        g.ExpectObject();
        g.AllowKeys({"z", "delay", "time", "leftRotation", "rightRotation"});
        // The default gate line lies 20 beyond the base point, so base 40 puts it at z 60 and a
        // level with another base needs no gate entry of its own.
        s.gates.z = g["z"].Number(level.route.base + 20.f);
        s.gates.delay = g["delay"].Number(s.gates.delay, 0.f);
        s.gates.time = g["time"].Number(s.gates.time, 0.f);
        s.gates.targetLeftRotation = g["leftRotation"].Vector3(s.gates.targetLeftRotation);
        s.gates.targetRightRotation = g["rightRotation"].Vector3(s.gates.targetRightRotation);
        if (s.gates.z <= level.route.base) g["z"].Fail("expected a z beyond the base point (the train leaves through them)");
        const ContentNode u = n["upgradeZones"];
        u.ExpectObject();
        u.AllowKeys({"player", "soldier", "trainWeapon", "unitsShop"});
        // The middle of the slab's top, {9, 1.5, 40} for the default station, so the default zones
        // move along with a station placed or sized differently.
        const Vec3 c = s.position + Vec3(0, s.size.y * 0.5f, 0);
        // By default the four upgrade zones stand in a row 3 to the +x side, at z offsets -6, -2,
        // 2 and 6. Each is 3 deep, which leaves 1 unit between neighbours. They are not entered in
        // `zones`, so a purchase cannot name one of them as its zone.
        s.playerUpgradeZone = Zone(u["player"], {"PlayerUpgradeZone", c + Vec3(3, 0, -6), {3, 2, 3}});
        s.soldierUpgradeZone = Zone(u["soldier"], {"SoldierUpgradeZone", c + Vec3(3, 0, -2), {3, 2, 3}});
        s.trainWeaponUpgradeZone = Zone(u["trainWeapon"], {"TrainWeaponUpgradeZone", c + Vec3(3, 0, 2), {3, 2, 3}});
        s.unitsShopZone = Zone(u["unitsShop"], {"UnitsShopUpgradeZone", c + Vec3(3, 0, 6), {3, 2, 3}});
        for (const ContentNode& z : n["purchaseZones"].Elements()) {
            z["name"].Require("expected the zone's name");
            // There is no useful default position here: a zone without one falls back to the
            // origin and spans y -1..1, below the default station's floor at 1.5, so WithinReach
            // reports it.
            ZoneData zone = Zone(z, {});
            // Nothing can refer to a zone without a name, so it is not kept.
            if (zone.name.empty()) continue;
            if (zones.count(zone.name)) z["name"].Fail("expected a unique zone name; " + Quoted(zone.name) + " is used twice");
            zones[zone.name] = zone.position;
            s.zones.push_back(zone);
        }
    }

    // The last two letters of the id choose the corner: F or B the end, R or L the side. With half
    // width 2.2 and length 8, "Wagon_2_FR" gives {2.95, 1.5, 2.5} and "Wagon_2_BL" gives {-2.95,
    // 1.5, -2.5} at deck height 1.5. The id needs at least two characters, which Platform makes
    // sure of before calling.
    Vec3 Corner(const std::string& platformId, const WagonData& w) {
        const std::string corner = platformId.substr(platformId.size() - 2);
        const float x = (level.train.deckHalfWidth + 0.75f) * (corner[1] == 'R' ? 1.f : -1.f);
        const float z = (w.length * 0.5f - 1.5f) * (corner[0] == 'F' ? 1.f : -1.f);
        return {x, level.train.deckHeight, z};
    }

    // The dimensions come before the wagons because Wagon, Corner and JumpPoints compute their
    // defaults from deck height, half width and gap.
    void Train(const ContentNode& n) {
        TrainData& t = level.train;
        n.Require("expected the train");
        n.ExpectObject();
        n.AllowKeys({"maxSpeed", "accelerationSpeed", "deckHeight", "deckHalfWidth", "gap", "startZone", "wagons"});
        t.maxSpeed = n["maxSpeed"].Number(t.maxSpeed, 0.f);
        t.accelerationSpeed = n["accelerationSpeed"].Number(t.accelerationSpeed, 0.f);
        t.deckHeight = n["deckHeight"].Number(t.deckHeight, 0.f);
        t.deckHalfWidth = n["deckHalfWidth"].Number(t.deckHalfWidth, 0.1f);
        t.gap = n["gap"].Number(t.gap, 0.f);
        // The range given to Number starts at 0, so a written 0 is refused here: a train with no
        // top speed would never leave.
        if (n["maxSpeed"].Exists() && t.maxSpeed <= 0) n["maxSpeed"].Fail("expected a positive number");
        t.startZone = Zone(n["startZone"], t.startZone);
        if (n.Exists()) n["wagons"].Require("expected an array of wagons");
        std::set<std::string> ids;
        // Each wagon is appended before the next one is read, since Wagon takes the position and
        // the default prerequisite from t.wagons.back().
        for (const ContentNode& wn : n["wagons"].Elements()) t.wagons.push_back(Wagon(wn, ids));
        // The first wagon heads the default chain of prerequisites and is the one the player
        // starts with, so it has to be owned already.
        if (n["wagons"].Exists() && !t.wagons.empty() && !t.wagons.front().purchase.defaultPurchased)
            n["wagons"]["0"].Fail("expected the locomotive carriage first, bought by default (\"defaultPurchased\": true)");
        // Reports an array that is present but empty; the is_array test keeps this message away
        // from a value of the wrong type.
        if (n["wagons"].Exists() && n["wagons"].json()->is_array() && t.wagons.empty())
            n["wagons"].Fail("expected at least the locomotive carriage");
    }

    // A wagon after those already read: it sits behind the last one and is bought after it.
    WagonData Wagon(const ContentNode& wn, std::set<std::string>& ids) {
        const TrainData& t = level.train;
        WagonData w;
        wn.ExpectObject();
        wn.AllowKeys({"id", "purchase", "z", "length", "prefab", "zone", "platforms", "containers",
                      "soldierPlaces", "jumpPoints", "centerPoint", "lastPoint"});
        // A missing or unknown id is reported and parsing goes on, so mistakes deeper in the wagon
        // show up in the same run. Only a valid id enters `ids`.
        if (wn["id"].Require("expected a wagon id (Wagon_1..Wagon_4)")) {
            w.id = wn["id"].String();
            if (!IsEnumName<WagonID>(w.id)) wn["id"].Fail("expected a wagon id (Wagon_1..Wagon_4)");
            else if (!ids.insert(w.id).second) wn["id"].Fail("expected a unique wagon id; " + Quoted(w.id) + " is used twice");
        }
        // Buying order follows file order by default: a wagon listed after Wagon_2 requires
        // Wagon_2's saved flag, and the first one requires nothing.
        const std::vector<std::string> after =
            t.wagons.empty() ? std::vector<std::string>{} : std::vector<std::string>{t.wagons.back().purchase.save};
        w.purchase = Purchase(wn["purchase"], SaveKeys::Key(SavableName::Wagon_Bought, w.id), after);
        w.length = wn["length"].Number(w.length, 1.f);
        if (t.wagons.empty()) {
            w.z = wn["z"].Number(0.f);
        } else {
            const WagonData& before = t.wagons.back();
            // Centres are spaced by half of each length plus the gap, towards -z. Behind an 8 long
            // locomotive at 0 with gap 1, an 8 long wagon lands at 0 - 4 - 1 - 4 = -9 and a 12
            // long one at -11. An explicit z on one wagon shifts the defaults of those after it.
            w.z = wn["z"].Number(before.z - before.length * 0.5f - t.gap - w.length * 0.5f);
        }
        w.prefab = wn["prefab"].String(t.wagons.empty() ? "locomotive" : "carriage");
        w.zone = wn["zone"].String(w.id);
        // A carriage owned from the start is never bought at the station, so its zone name is not
        // required to exist.
        if (!w.purchase.defaultPurchased) UseZone(w.zone, wn["zone"].Exists() ? wn["zone"] : wn);
        // `w` is only partly filled when it is passed on. Platforms and jump points read its id,
        // purchase key and length, so those have to be set above this line.
        for (const ContentNode& pn : wn["platforms"].Elements()) w.platforms.push_back(Platform(pn, w));
        for (const ContentNode& cn : wn["containers"].Elements())
            w.containers.push_back(Container(cn, "Wagon", w.id, w.purchase.save));
        w.soldierPlaces = SoldierPlaces(wn["soldierPlaces"], w.purchase.save);
        w.jumpPoints = JumpPoints(wn["jumpPoints"], w);
        // These defaults follow the train's deck height and this wagon's length, replacing the
        // fixed values of WagonData: a 12 long wagon gets its last point at z -6 and not at -4.
        w.centerPoint = wn["centerPoint"].Vector3({0.f, t.deckHeight, 0.f});
        w.lastPoint = wn["lastPoint"].Vector3({0.f, t.deckHeight, -w.length * 0.5f});
        return w;
    }

    PlatformData Platform(const ContentNode& pn, const WagonData& w) {
        PlatformData p;
        pn.ExpectObject();
        pn.AllowKeys({"id", "purchase", "position", "zone", "containers", "soldierPlaces"});
        if (pn["id"].Require("expected a platform id (" + w.id + "_FR, _FL, _BR or _BL)")) {
            p.id = pn["id"].String();
            // rfind with position 0 acts as a prefix test. It ties the platform to the carriage it
            // is listed under, so "Wagon_1_FR" inside Wagon_2 is refused although it is a valid
            // platform id.
            if (!IsEnumName<PlatformID>(p.id) || p.id.rfind(w.id + "_", 0) != 0)
                pn["id"].Fail("expected a platform id of " + w.id + " (" + w.id + "_FR, _FL, _BR or _BL)");
        }
        // Requires the carriage by default. A platform id repeated with its default key is caught
        // in here too, because DefineKey sees the same key twice.
        p.purchase = Purchase(pn["purchase"], SaveKeys::Key(SavableName::Platform_Bought, p.id), {w.purchase.save});
        // Corner cuts the last two letters off the id, and on a shorter one that subtraction would
        // wrap around. An empty or very short id, already reported above, therefore gets the
        // origin.
        p.position = pn["position"].Vector3(p.id.size() > 2 ? Corner(p.id, w) : Vec3(0.f));
        p.zone = pn["zone"].String(p.id);
        if (!p.purchase.defaultPurchased) UseZone(p.zone, pn["zone"].Exists() ? pn["zone"] : pn);
        for (const ContentNode& cn : pn["containers"].Elements())
            p.containers.push_back(Container(cn, "Platform", p.id, p.purchase.save));
        p.soldierPlaces = SoldierPlaces(pn["soldierPlaces"], p.purchase.save);
        return p;
    }

    // The file's boarding spots, or by default two per side: landing on the deck edge, take-off 3.5 further out.
    std::vector<JumpPointData> JumpPoints(const ContentNode& n, const WagonData& w) {
        const TrainData& t = level.train;
        std::vector<JumpPointData> out;
        // An absent list gives the default spots, while an empty one leaves the carriage without
        // boarding spots.
        if (!n.Exists()) {
            // With half width 2.2, deck height 1.5 and length 8, landings lie at x 2.2 and -2.2, y
            // 1.5, z 2 and -2, each with its take-off at x 5.7 or -5.7 on the ground.
            for (float side : {1.f, -1.f})
                for (float dz : {w.length * 0.25f, -w.length * 0.25f})
                    out.push_back({{side * t.deckHalfWidth, t.deckHeight, dz}, {side * (t.deckHalfWidth + 3.5f), 0.f, dz}});
            return out;
        }
        for (const ContentNode& jn : n.Elements()) {
            JumpPointData j;
            jn.ExpectObject();
            jn.AllowKeys({"landing", "takeoff"});
            jn["landing"].Require("expected an array of 3 numbers");
            jn["takeoff"].Require("expected an array of 3 numbers");
            j.landing = jn["landing"].Vector3(j.landing);
            j.takeoff = jn["takeoff"].Vector3(j.takeoff);
            out.push_back(j);
        }
        return out;
    }

    void Player(const ContentNode& n) {
        PlayerData& p = level.player;
        n.ExpectObject();
        n.AllowKeys({"position", "speed", "detectorRadius", "healthBarHideAfter", "upgrades"});
        // The default spawn is on the station's top, 3 to the -x side of its middle: {6, 1.5, 40}
        // for the default slab. The station has to be read first.
        p.position = n["position"].Vector3(level.station.position + Vec3(-3.f, level.station.size.y * 0.5f, 0.f));
        p.speed = n["speed"].Number(p.speed, 0.f);
        p.detectorRadius = n["detectorRadius"].Number(p.detectorRadius, 0.f);
        p.healthBarHideAfter = n["healthBarHideAfter"].Number(p.healthBarHideAfter, 0.f);
        p.upgradeConfig = n["upgrades"].String(p.upgradeConfig);
        // The config file's own issues are collected apart and only the first is quoted, in one
        // message at the place in the level that names the config. front() relies on a failed load
        // having recorded at least one issue.
        ContentIssues configIssues;
        if (auto table = ConfigFiles::LoadPlayerUpgrades(ConfigFiles::PathOf(p.upgradeConfig), configIssues))
            level.playerUpgrades = std::move(*table);
        else
            (n["upgrades"].Exists() ? n["upgrades"] : n).Fail("expected a valid player upgrade config; " +
                                                              configIssues.All().front().ToString());
    }

    // Packs the pair as x = initialValue and y = levelMultiplier, the order CrewData documents;
    // `v` carries the defaults for both.
    Vec2 Multiplier(const ContentNode& n, Vec2 v) {
        n.ExpectObject();
        n.AllowKeys({"initialValue", "levelMultiplier"});
        return {n["initialValue"].Number(v.x, 0.f), n["levelMultiplier"].Number(v.y, 0.f)};
    }

    void Crew(const ContentNode& n) {
        n.ExpectObject();
        n.AllowKeys({"soldierHirePrice", "mechanicHirePrice", "soldierUpgrades", "soldierPriority"});
        level.crew.soldierPriority = n["soldierPriority"].Int(level.crew.soldierPriority, 0, 1000);
        level.crew.soldierHirePrice = Multiplier(n["soldierHirePrice"], level.crew.soldierHirePrice);
        level.crew.mechanicHirePrice = Multiplier(n["mechanicHirePrice"], level.crew.mechanicHirePrice);
        level.crew.soldierUpgradeConfig = n["soldierUpgrades"].String(level.crew.soldierUpgradeConfig);
        // Reported the way the player's table is: one message at the level's own node, quoting the
        // first problem found in the config.
        ContentIssues configIssues;
        if (auto table = ConfigFiles::LoadSoldierUpgrades(ConfigFiles::PathOf(level.crew.soldierUpgradeConfig), configIssues))
            level.soldierUpgrades = std::move(*table);
        else
            (n["soldierUpgrades"].Exists() ? n["soldierUpgrades"] : n)
                .Fail("expected a valid soldier upgrade config; " + configIssues.All().front().ToString());
    }

    // Needs the route to be read already, because presets are checked against its preFinish
    // marker.
    void Spawner(const ContentNode& n) {
        SpawnerData& s = level.spawner;
        n.ExpectObject();
        n.AllowKeys({"delay", "attackTrainNumber", "preFinishSpeed", "preFinishDeaccelerationSpeed", "zoneSize",
                     "zoneBehind", "presets"});
        s.delay = n["delay"].Number(s.delay, 0.f);
        s.attackTrainNumber = n["attackTrainNumber"].Int(s.attackTrainNumber, 0);
        s.preFinishSpeed = n["preFinishSpeed"].Number(s.preFinishSpeed, 0.f);
        s.preFinishDeaccelerationSpeed = n["preFinishDeaccelerationSpeed"].Number(s.preFinishDeaccelerationSpeed, 0.f);
        s.zoneSize = n["zoneSize"].Vector2(s.zoneSize);
        s.zoneBehind = n["zoneBehind"].Number(s.zoneBehind, 0.f);
        for (const ContentNode& pn : n["presets"].Elements()) {
            SpawnPresetData p;
            pn.ExpectObject();
            pn.AllowKeys({"z", "enemies"});
            if (pn["z"].Require("expected a number (world z where the zone starts)")) p.z = pn["z"].Number(0.f);
            // Spawning stops at the pre-finish point, so a zone from there on never sends anybody.
            if (p.z >= level.route.preFinish)
                pn["z"].Fail(fmt::format("expected a z before the route's preFinish ({:g})", level.route.preFinish));
            for (const ContentNode& en : pn["enemies"].Elements()) {
                SpawnEnemyData e;
                en.ExpectObject();
                en.AllowKeys({"prefab", "count"});
                if (en["prefab"].Require("expected a prefab name")) {
                    e.prefab = en["prefab"].String();
                    // Find writes into a list of its own, so a template that is missing or broken
                    // shows up as one issue at this entry of the level.
                    ContentIssues prefabIssues;
                    const PrefabData* found = e.prefab.empty() ? nullptr : PrefabFiles::Find(e.prefab, prefabIssues);
                    if (!e.prefab.empty() && !found)
                        en["prefab"].Fail("expected an enemy template; " + prefabIssues.All().front().ToString());
                    else if (found && !found->enemy)
                        en["prefab"].Fail("expected an enemy template (a prefab with an \"enemy\" block), got " +
                                          Quoted(e.prefab));
                }
                e.count = en["count"].Int(0, 0);
                p.enemies.push_back(e);
            }
            s.presets.push_back(std::move(p));
        }
    }

    // Checks only the form of the operations. The scene does not exist yet, so paths, components
    // and operation names stay text until LevelEventsBuilder::Bind looks them up; `at` is kept so
    // that it can still point into the file.
    std::vector<SceneActionData> Actions(const ContentNode& n) {
        std::vector<SceneActionData> out;
        for (const ContentNode& a : n.Elements()) {
            SceneActionData d;
            d.at = a.path();
            a.ExpectObject();
            a.AllowKeys({"activate", "deactivate", "call", "component", "operation"});
            // Goes through all three kinds without stopping at the first, so an entry that names
            // two of them is noticed and refused.
            for (const char* kind : {"activate", "deactivate", "call"})
                if (a[kind].Exists()) {
                    if (!d.kind.empty()) a.Fail("expected one of \"activate\", \"deactivate\", \"call\", not several");
                    d.kind = kind;
                    d.object = a[kind].String();
                }
            if (d.kind.empty()) a.Fail("expected an operation: {\"activate\": PATH}, {\"deactivate\": PATH} or {\"call\": PATH, ...}");
            // Switching an object on or off needs only its path; a call must also say which
            // component and which of its operations.
            if (d.kind == "call") {
                if (a["component"].Require("expected the component's type name (\"BaseBridge\")")) d.component = a["component"].String();
                if (a["operation"].Require("expected the operation's name (\"Open\")")) d.operation = a["operation"].String();
            }
            out.push_back(std::move(d));
        }
        return out;
    }

    // The phase stays a string in the level data and is turned into a state by
    // LevelEventsBuilder::PhaseOf. One that fails the check is left empty.
    void Events(const ContentNode& n) {
        for (const ContentNode& e : n.Elements()) {
            PhaseEventData d;
            e.ExpectObject();
            e.AllowKeys({"phase", "onStart", "onEnd"});
            e["phase"].Require("expected a phase");
            if (EnumChoice<GameProgressionState>(e["phase"], 1)) d.phase = e["phase"].String();  // not Default
            d.onStart = Actions(e["onStart"]);
            d.onEnd = Actions(e["onEnd"]);
            level.events.push_back(std::move(d));
        }
    }

    // Shared by the level gates and the move hint. Level numbers start at 0 here, and a filter
    // that fails a check is still added, since its issue already stops the level.
    std::vector<LevelFilterData> Filters(const ContentNode& n) {
        std::vector<LevelFilterData> filters;
        for (const ContentNode& f : n.Elements()) {
            LevelFilterData filter;
            f.ExpectObject();
            f.AllowKeys({"mode", "level"});
            f["mode"].Require("expected \"Before\", \"On\" or \"After\"");
            if (EnumChoice<EnableFilterMode>(f["mode"])) filter.mode = f["mode"].String();
            if (f["level"].Require("expected a level number")) filter.level = f["level"].Int(0, 0);
            filters.push_back(filter);
        }
        return filters;
    }

    // The move hint's levels, by build index.
    void MoveHint(const ContentNode& n) {
        if (!n.Exists()) return;
        n.ExpectObject();
        n.AllowKeys({"filters"});
        level.moveHint = Filters(n["filters"]);
    }

    // `positive` and `negative` use the same action form as phase events and are bound to a
    // LevelEnabler later on.
    void LevelGates(const ContentNode& n) {
        for (const ContentNode& g : n.Elements()) {
            LevelGateData d;
            g.ExpectObject();
            g.AllowKeys({"filters", "positive", "negative"});
            d.filters = Filters(g["filters"]);
            d.positive = Actions(g["positive"]);
            d.negative = Actions(g["negative"]);
            level.levelGates.push_back(std::move(d));
        }
    }

    void PurchaseSwitches(const ContentNode& n) {
        for (const ContentNode& s : n.Elements()) {
            PurchaseSwitchData d;
            s.ExpectObject();
            s.AllowKeys({"phase", "dependencies", "waitForPurchase", "positive", "negative"});
            s["phase"].Require("expected a phase");
            if (EnumChoice<GameProgressionState>(s["phase"], 1)) d.phase = s["phase"].String();
            s["dependencies"].Require("expected a list of bought flags");
            // Has no owner to fall back on, so the list must be written. Going through
            // Dependencies means its keys are also checked against this level's purchases at the
            // end.
            d.dependencies = Dependencies(s["dependencies"], {});
            d.waitForPurchase = s["waitForPurchase"].Bool(d.waitForPurchase);
            d.positive = Actions(s["positive"]);
            d.negative = Actions(s["negative"]);
            level.purchaseSwitches.push_back(std::move(d));
        }
    }

    void Camera(const ContentNode& n) {
        CameraData& c = level.camera;
        n.ExpectObject();
        n.AllowKeys({"fieldOfView", "intro", "station", "drive", "driveLook", "driveBlend", "driveFieldOfView"});
        c.fieldOfView = n["fieldOfView"].Number(c.fieldOfView, 10.f, 120.f);
        c.intro = n["intro"].Vector3(c.intro);
        c.station = n["station"].Vector3(c.station);
        c.drive = n["drive"].Vector3(c.drive);
        c.driveLook = n["driveLook"].Vector3(c.driveLook);
        c.driveBlend = n["driveBlend"].Number(c.driveBlend, 0.f, 10.f);
        c.driveFieldOfView = n["driveFieldOfView"].Number(c.driveFieldOfView, 0.f, 120.f);
        // Number has to let 0 through because it stands for the level's own lens. That leaves the
        // gap between 0 and 10 to be refused here: 5 fails, 0 and 10 pass.
        if (c.driveFieldOfView > 0.f && c.driveFieldOfView < 10.f) n["driveFieldOfView"].Fail("expected 0 (the level's lens) or 10 to 120");
    }

    void Holograms(const ContentNode& n) {
        HologramData& h = level.holograms;
        n.ExpectObject();
        n.AllowKeys({"minAlpha", "maxAlpha", "speed"});
        h.minMaxAlpha.x = n["minAlpha"].Number(h.minMaxAlpha.x, 0.f, 1.f);
        h.minMaxAlpha.y = n["maxAlpha"].Number(h.minMaxAlpha.y, 0.f, 1.f);
        h.speed = n["speed"].Number(h.speed, 0.f);
        // Compared after the defaults are in, so one written value can clash with the other's
        // default: minAlpha 0.8 alone fails against the default maxAlpha of 0.65.
        if (h.minMaxAlpha.x > h.minMaxAlpha.y) n["maxAlpha"].Fail("expected a value not below minAlpha");
    }

    void Scenery(const ContentNode& n) {
        SceneryData& s = level.scenery;
        n.ExpectObject();
        n.AllowKeys({"seed", "density", "ground", "sky", "horizon", "ambientSky", "ambientGround", "fog", "sun", "colors", "props"});
        // Kept apart from the value, because a written seed of 0 and a missing seed both read as 0
        // below.
        s.hasSeed = n["seed"].Exists();
        // The lower limit of 0 keeps a negative number from turning into a huge seed in the cast.
        s.seed = static_cast<uint32_t>(n["seed"].Int(0, 0));
        s.density = n["density"].Number(s.density, 0.f, 4.f);
        SceneryTheme& t = s.theme;
        // Color works with four components; for the theme's plain colours the fallback gets alpha
        // 1 and the alpha read is dropped again.
        const auto rgb = [](const ContentNode& c, Vec3 fallback) { return Vec3(c.Color(Vec4(fallback, 1.f))); };
        t.ground = n["ground"].Color(t.ground);
        t.skyColor = rgb(n["sky"], t.skyColor);
        t.horizonColor = rgb(n["horizon"], t.horizonColor);
        t.ambientSky = rgb(n["ambientSky"], t.ambientSky);
        t.ambientGround = rgb(n["ambientGround"], t.ambientGround);
        const ContentNode fog = n["fog"];
        fog.ExpectObject();
        fog.AllowKeys({"start", "end"});
        t.fogStart = fog["start"].Number(t.fogStart, 0.f, 1000.f);
        t.fogEnd = fog["end"].Number(t.fogEnd, 1.f, 2000.f);
        // Also catches a start written alone that lies at or beyond the default end.
        if (t.fogEnd <= t.fogStart) fog["end"].Fail("expected a distance beyond the fog's start");
        const ContentNode sun = n["sun"];
        sun.ExpectObject();
        sun.AllowKeys({"color", "intensity", "pitch", "yaw"});
        t.sunColor = rgb(sun["color"], t.sunColor);
        t.sunIntensity = sun["intensity"].Number(t.sunIntensity, 0.f, 4.f);
        t.sunAngles.x = sun["pitch"].Number(t.sunAngles.x, 5.f, 90.f);
        t.sunAngles.y = sun["yaw"].Number(t.sunAngles.y, -360.f, 360.f);
        const ContentNode colors = n["colors"];
        colors.ExpectObject();
        colors.AllowKeys({"rock", "darkRock", "wood", "deadWood", "wreck", "patch", "foliage", "wall"});
        SceneryPalette& c = t.palette;
        // Each entry pairs a file key with the palette field it fills, and the field's current
        // value is the default. A new colour needs an entry here and in AllowKeys above.
        for (auto [key, color] : {std::pair{"rock", &c.rock}, {"darkRock", &c.darkRock}, {"wood", &c.wood}, {"deadWood", &c.deadWood},
                                  {"wreck", &c.wreck}, {"patch", &c.patch}, {"foliage", &c.foliage}, {"wall", &c.wall}})
            *color = colors[key].Color(*color);
        const ContentNode props = n["props"];
        props.ExpectObject();
        props.AllowKeys({"rocks", "trees", "patches", "wrecks", "fences", "bushes", "pines", "cacti", "ruins", "poles"});
        SceneryMix& m = t.mix;
        // Amounts may be fractions from 0 to 20. Poles are not in the table because they are a
        // plain on or off switch.
        for (auto [key, count] : {std::pair{"rocks", &m.rocks}, {"trees", &m.trees}, {"patches", &m.patches}, {"wrecks", &m.wrecks},
                                  {"fences", &m.fences}, {"bushes", &m.bushes}, {"pines", &m.pines}, {"cacti", &m.cacti}, {"ruins", &m.ruins}})
            *count = props[key].Number(*count, 0.f, 20.f);
        m.poles = props["poles"].Bool(m.poles);
    }

    // Must run after Train, since the purchase, the container and the weapon are looked up among
    // the wagons already read. Without the section, guide stays 0 and the level has no tutorial.
    void Tutorial(const ContentNode& n) {
        if (!n.Exists()) return;
        TutorialData& t = level.tutorial;
        n.ExpectObject();
        n.AllowKeys({"guide", "money", "purchase", "container", "weapon", "obstacle", "disableObjects", "disableButtons"});
        // The fallback 0 lies outside the allowed 1..2 on purpose of meaning "no tutorial"; a
        // written guide has to be one of the two.
        t.guide = n["guide"].Int(0, 1, 2);
        t.money = n["money"].Int(t.money, 0, 1000000);
        n["purchase"].Require("a WagonID or PlatformID of this level");
        n["container"].Require("the name of a weapon container of this level");
        t.purchase = n["purchase"].String();
        t.container = n["container"].String();
        t.weapon = n["weapon"].String(t.weapon);
        const ContentNode obstacle = n["obstacle"];
        obstacle.ExpectObject();
        obstacle.AllowKeys({"position", "size"});
        t.obstaclePosition = obstacle["position"].Vector3(t.obstaclePosition);
        t.obstacleSize = obstacle["size"].Vector3(t.obstacleSize);
        if (t.obstacleSize.x <= 0 || t.obstacleSize.y <= 0 || t.obstacleSize.z <= 0)
            obstacle["size"].Fail("expected three positive sizes");
        t.disableObjects = n["disableObjects"].Strings();
        t.disableButtons = n["disableButtons"].Strings();
        bool purchaseFound = false, containerFound = false;
        for (const WagonData& w : level.train.wagons) {
            // Guide 1 has the player buy a carriage, so one owned from the start does not count.
            // Guide 2 looks for a platform instead. The flags add up over all wagons, and
            // containers are matched by name on carriages and platforms alike.
            purchaseFound |= t.guide == 1 && w.id == t.purchase && !w.purchase.defaultPurchased;
            for (const WeaponContainerData& c : w.containers) containerFound |= c.name == t.container;
            for (const PlatformData& p : w.platforms) {
                purchaseFound |= t.guide == 2 && p.id == t.purchase;
                for (const WeaponContainerData& c : p.containers) containerFound |= c.name == t.container;
            }
        }
        // The kind whose buy button the hand shows: one the container offers.
        bool weaponOffered = t.weapon.empty();
        for (const WagonData& w : level.train.wagons) {
            auto offers = [&](const WeaponContainerData& c) {
                if (c.name == t.container) weaponOffered |= std::find(c.weapons.begin(), c.weapons.end(), t.weapon) != c.weapons.end();
            };
            for (const WeaponContainerData& c : w.containers) offers(c);
            for (const PlatformData& p : w.platforms)
                for (const WeaponContainerData& c : p.containers) offers(c);
        }
        // Asked only when the container exists; otherwise the message about the missing container
        // is enough.
        if (containerFound && !weaponOffered)
            n["weapon"].Fail("expected a weapon kind the container " + Quoted(t.container) + " offers; it has no " + Quoted(t.weapon));
        if (!t.purchase.empty() && !purchaseFound)
            n["purchase"].Fail(std::string("expected ") + (t.guide == 2 ? "a platform" : "a carriage to buy") +
                               " of this level's train; there is no " + Quoted(t.purchase));
        if (!t.container.empty() && !containerFound)
            n["container"].Fail("expected a weapon container of this level's train; there is no " + Quoted(t.container));
    }

    // A barrel needs only its position. The rest defaults to health 1, damage 10 and range 3, and
    // written values may not be negative.
    void Props(const ContentNode& n) {
        n.ExpectObject();
        n.AllowKeys({"barrels"});
        for (const ContentNode& b : n["barrels"].Elements()) {
            BarrelData d;
            b.ExpectObject();
            b.AllowKeys({"position", "health", "damage", "range"});
            b["position"].Require("expected an array of 3 numbers");
            d.position = b["position"].Vector3(d.position);
            d.health = b["health"].Number(d.health, 0.f);
            d.damage = b["damage"].Number(d.damage, 0.f);
            d.range = b["range"].Number(d.range, 0.f);
            level.barrels.push_back(d);
        }
    }

    // Runs last, because a dependency may name a purchase that stands further down the file, such
    // as a platform of a later wagon, and only now are all save keys and zones known.
    void CrossChecks(const ContentNode& root) {
        for (auto& [key, at] : dependencyUses)
            if (!savedKeys.count(key)) at.Fail("expected a purchase of this level; nothing here saves " + Quoted(key));
        for (auto& [name, at] : zoneUses)
            if (!zones.count(name)) at.Fail("expected a purchase zone; there is no zone named " + Quoted(name) + " in " + zonesPath);
        // Fetches the wagon nodes again to have a place for the messages. Train adds one WagonData
        // per element in file order, so the same index fits both lists, and the loop stops at the
        // shorter one.
        const std::vector<ContentNode> wagons = root["train"]["wagons"].Elements();
        for (size_t i = 0; i < level.train.wagons.size() && i < wagons.size(); ++i) {
            const WagonData& w = level.train.wagons[i];
            // Points at the prefab entry if there is one, and at the wagon itself when the name
            // came from the default.
            ContentNode at = wagons[i]["prefab"].Exists() ? wagons[i]["prefab"] : wagons[i];
            ContentIssues prefabIssues;
            if (!PrefabFiles::Find(w.prefab, prefabIssues))
                at.Fail("expected a prefab for " + w.id + "; " + prefabIssues.All().front().ToString());
        }
        // Looks every level uses.
        for (const char* name : {"platform"}) {
            ContentIssues prefabIssues;
            if (!PrefabFiles::Find(name, prefabIssues))
                root.Fail("expected the prefab " + Quoted(name) + "; " + prefabIssues.All().front().ToString());
        }
        // The reward table is loaded here and stored with the level, next to the upgrade tables
        // that Player and Crew load.
        ContentIssues rewardIssues;
        if (auto table = ConfigFiles::LoadLevelRewards(ConfigFiles::PathOf(level.rewards), rewardIssues))
            level.rewardTable = std::move(*table);
        else
            (root["rewards"].Exists() ? root["rewards"] : root)
                .Fail("expected a valid level reward config; " + rewardIssues.All().front().ToString());
    }
};
}  // namespace

namespace LevelParser {
std::optional<LevelData> Parse(const nlohmann::json& json, const std::string& file, ContentIssues& issues) {
    // `issues` may already hold entries from elsewhere, so success is judged by whether the count
    // grows and not by the list being empty.
    const size_t before = issues.Count();
    Parser p(issues);
    p.level.file = file;
    ContentNode root(&json, file, "", &issues);
    // Without an object at the top there are no sections to read, so this is the one check that
    // ends parsing early.
    if (!root.ExpectObject()) return std::nullopt;
    root.AllowKeys({"name", "rewards", "route", "station", "train", "player", "crew", "spawner", "events", "levelGates", "purchaseSwitches", "props",
                    "camera", "holograms", "scenery", "tutorial", "moveHint"});
    p.level.name = root["name"].String(file);
    p.level.rewards = root["rewards"].String(p.level.rewards);
    // Keep this order: Station uses the route's base, Train and Player use the station's height,
    // Spawner uses preFinish, Tutorial searches the train, and CrossChecks needs everything before
    // it.
    p.Route(root["route"]);
    p.Station(root["station"]);
    p.Train(root["train"]);
    p.Player(root["player"]);
    p.Crew(root["crew"]);
    p.Spawner(root["spawner"]);
    p.Events(root["events"]);
    p.LevelGates(root["levelGates"]);
    p.PurchaseSwitches(root["purchaseSwitches"]);
    p.Props(root["props"]);
    p.Camera(root["camera"]);
    p.Holograms(root["holograms"]);
    p.Scenery(root["scenery"]);
    p.Tutorial(root["tutorial"]);
    p.MoveHint(root["moveHint"]);
    p.CrossChecks(root);
    if (issues.Count() != before) return std::nullopt;
    // The level is a member of a local, which is not moved on return by itself; std::move spares
    // copying all its lists.
    return std::move(p.level);
}

// A file that cannot be loaded gives no level, just like one with invalid content; the caller
// finds the reasons in `issues`.
std::optional<LevelData> Load(const std::string& file, ContentIssues& issues) {
    auto json = ContentFiles::Load(file, issues);
    if (!json) return std::nullopt;
    return Parse(*json, file, issues);
}
}  // namespace LevelParser
