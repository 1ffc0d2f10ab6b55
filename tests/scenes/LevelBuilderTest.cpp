// The level builder lays out the scene the level file describes, and builds nothing from a
// broken file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/GameStatesManager.h"
#include "platform/Engine.h"
#include "platform/content/ContentFiles.h"
#include "platform/KeyValueStore.h"
#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/ui/Canvas.h"
#include "platform/render/HealthBarRenderer.h"
#include "props/Button3D.h"
#include "props/TriggerZone.h"
#include "save/SaveManager.h"
#include "platform/content/ContentFiles.h"
#include "scenes/BuildList.h"
#include "scenes/LevelBuilder.h"
#include "scenes/LevelParser.h"
#include "support/TestWorld.h"
#include "train/TrainController.h"
#include "train/TrainJumpPoints.h"
#include "train/TrainPlatform.h"
#include "train/TrainWagon.h"
#include "util/View.h"

namespace {
Vec3 WorldOf(Scene& s, const char* path) {
    GameObject* go = s.Find(path);
    EXPECT_NE(go, nullptr) << path;
    return go ? go->transform().position() : Vec3(NAN);
}
}  // namespace

TEST(LevelBuilder, LaysOutTrainStationAndRoute) {
    TestWorld w;
    BuildLevel(w.scene(), "levels/level_1.json");
    EXPECT_EQ(w.log().Count(LogLevel::Error), 0);
    Scene& s = w.scene();
    // The train starts at the intro marker; carriages follow the locomotive towards -z with a gap.
    EXPECT_FLOAT_EQ(WorldOf(s, "Train").z, WorldOf(s, "Route/IntroStart").z);
    EXPECT_FLOAT_EQ(WorldOf(s, "Train/Wagon_2").z - WorldOf(s, "Train/Wagon_1").z, -9.f);
    EXPECT_FLOAT_EQ(WorldOf(s, "Train/Wagon_3").z - WorldOf(s, "Train/Wagon_2").z, -9.f);
    // Platforms sit at their carriage's corners, outside the deck.
    const Vec3 fr = s.Find("Train/Wagon_2/Platforms/Wagon_2_FR")->transform().localPosition();
    const Vec3 bl = s.Find("Train/Wagon_2/Platforms/Wagon_2_BL")->transform().localPosition();
    EXPECT_GT(fr.x, 2.2f);
    EXPECT_GT(fr.z, 0.f);
    EXPECT_LT(bl.x, -2.2f);
    EXPECT_LT(bl.z, 0.f);
    // Navigation points ride below the carriage's view, so an unbought carriage offers none.
    EXPECT_NE(s.Find("Train/Wagon_2/View/JumpPoints/JumpPoint_1/TakeOff"), nullptr);
    EXPECT_NE(s.Find("Train/Wagon_2/View/LastPoint"), nullptr);
    // Purchase zones are on the station, each with its buy button, shut until their purchase opens them.
    GameObject* zone = s.Find("Station/PurchaseZones/Wagon_2");
    ASSERT_NE(zone, nullptr);
    EXPECT_FALSE(zone->activeSelf());
    EXPECT_NE(s.Find("Station/PurchaseZones/Wagon_2/Button/CanBuy"), nullptr);
    EXPECT_NE(s.Find("Station/UpgradeZones/PlayerUpgradeZone"), nullptr);
    EXPECT_NE(s.Find("Train/StartZone"), nullptr);
    // The default-purchased locomotive has no hologram; bought-later carriages do.
    EXPECT_EQ(s.Find("Train/Wagon_1/Hologram"), nullptr);
    EXPECT_NE(s.Find("Train/Wagon_2/Hologram/Preview"), nullptr);
    EXPECT_LT(WorldOf(s, "Route/BasePoint").z, WorldOf(s, "Route/PreFinishPoint").z);
    EXPECT_NE(s.Find("MainCamera"), nullptr);
    EXPECT_EQ(s.Find("MainCamera")->tag(), "MainCamera");
}

TEST(LevelBuilder, HealthBarsStartHiddenJustOverTheHead) {
    TestWorld w;
    BuildLevel(w.scene(), "levels/level_1.json");
    w.Frame();
    GameObject* bar = w.scene().Find("Player/HealthBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->activeSelf()) << "a full bar is not shown";
    const float above = bar->transform().position().y + bar->GetComponent<HealthBarRenderer>()->offset.y -
                        WorldOf(w.scene(), "Player").y;
    EXPECT_GT(above, 1.8f);
    EXPECT_LT(above, 2.6f);
}

TEST(LevelBuilder, EveryCameraShotBringsBackTheLevelsLens) {
    // A shot without its own lens would keep a turret camera's narrower one after the player gets off.
    TestWorld w;
    BuildLevel(w.scene(), "levels/level_1.json");
    const float lens = w.scene().Find("MainCamera")->GetComponent<Camera>()->fieldOfView;
    GameObject* shots = w.scene().Find("CameraShots");
    ASSERT_NE(shots, nullptr);
    int count = 0;
    for (VirtualCamera* shot : shots->GetComponentsInChildren<VirtualCamera>(true)) {
        // The drive's wider lens takes in the chase; the others are the level's.
        if (shot->gameObject()->name() == "Drive") EXPECT_GT(shot->fieldOfView, lens);
        else EXPECT_FLOAT_EQ(shot->fieldOfView, lens) << shot->gameObject()->name();
        ++count;
    }
    EXPECT_GE(count, 2);
}

TEST(LevelBuilder, EveryCanvasKnowsTheMainCamera) {
    // So a canvas switched to render through a camera (a joystick on it reads the camera) has one.
    TestWorld w;
    BuildLevel(w.scene(), "levels/level_1.json");
    w.Frame();
    auto* camera = w.scene().Find("MainCamera")->GetComponent<Camera>();
    const std::vector<Canvas*> canvases = w.scene().FindAll<Canvas>(true);
    EXPECT_GE(canvases.size(), 4u);
    for (Canvas* canvas : canvases) EXPECT_EQ(canvas->worldCamera.Get(), camera) << canvas->gameObject()->name();
    EXPECT_EQ(w.log().Count(LogLevel::Error), 0);
}

// The campaign's ten levels: each one builds without a problem and brings something of its own
// (its look, its barrels, its mix of enemies); the last one is the final assault.
TEST(LevelBuilder, TenLevelsEachBringSomethingNew) {
    std::vector<std::string> files;
    ContentIssues listIssues;
    const std::optional<nlohmann::json> list = ContentFiles::Load("build.json", listIssues);
    ASSERT_TRUE(list);
    for (const nlohmann::json& entry : list->at("scenes"))
        if (entry.contains("level")) files.push_back(entry.at("level").get<std::string>());
    ASSERT_EQ(files.size(), 10u);
    EXPECT_EQ(BuildList::Create().size(), files.size() + 1);  // the first scene, then the levels
    std::set<std::string> looks, barrels, mixes;
    std::set<std::string> lastWaveKinds;
    int lastWave = 0, largestEarlierWave = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string& file = files[i];
        ContentIssues issues;
        const std::optional<LevelData> level = LevelParser::Load(file, issues);
        ASSERT_TRUE(level) << file << ": " << (issues.Empty() ? "" : issues.All().front().ToString());
        const float length = level->route.finish - level->route.base;
        EXPECT_GE(length, 400.f) << file;
        EXPECT_LE(length, 900.f) << file;
        const SceneryTheme& t = level->scenery.theme;
        std::ostringstream look, barrel, mix;
        look << t.ground.x << ',' << t.ground.y << ',' << t.ground.z << ';' << t.skyColor.x << ',' << t.skyColor.y;
        for (const BarrelData& b : level->barrels) barrel << b.position.x << ',' << b.position.z << ',' << b.damage << ';';
        std::vector<int> waves;
        for (const SpawnPresetData& zone : level->spawner.presets) {
            mix << zone.z << ':';
            waves.push_back(0);
            for (const SpawnEnemyData& e : zone.enemies) {
                mix << e.prefab << e.count << ' ';
                waves.back() += e.count;
            }
        }
        if (i + 1 == files.size() && !waves.empty()) {
            lastWave = waves.back();
            largestEarlierWave = *std::max_element(waves.begin(), waves.end() - 1);
            for (const SpawnEnemyData& e : level->spawner.presets.back().enemies) lastWaveKinds.insert(e.prefab);
        }
        // The tutorials share the first look; from level 2 on each level has a look of its own.
        if (i >= 1) EXPECT_TRUE(looks.insert(look.str()).second) << file << " looks like an earlier level";
        if (i >= 2) EXPECT_TRUE(barrels.insert(barrel.str()).second) << file << " has an earlier level's barrels";
        EXPECT_TRUE(mixes.insert(mix.str()).second) << file << " has an earlier level's zombies";
    }
    // The final assault: the last level ends with its largest wave, every kind of enemy in it.
    EXPECT_GT(lastWave, largestEarlierWave);
    EXPECT_EQ(lastWaveKinds, (std::set<std::string>{"tank", "zombie_armoured", "zombie_brute", "zombie_sprinter", "zombie_tough"}));
}

TEST(LevelBuilder, BrokenLevelBuildsNothingAndSaysWhy) {
    TestWorld w;
    w.engine().SetBuildList({{"Broken", [](Scene& s) { BuildLevel(s, "levels/does_not_exist.json"); }}});
    ASSERT_TRUE(w.engine().LoadSceneNow(0));
    EXPECT_TRUE(w.engine().sceneBuildFailed());
    EXPECT_TRUE(w.log().Contains(LogLevel::Error, "LEVEL: levels/does_not_exist.json: cannot be read"));
    EXPECT_TRUE(w.log().Contains(LogLevel::Error, "the level is not started"));
    w.engine().Tick(w.dt());
    EXPECT_TRUE(w.engine().scene()->roots().empty());
}

// The purchase components carry the file's records and are wired to their zone, button and views.
TEST(LevelBuilder, PurchasesAreWiredToTheirZonesAndRecords) {
    TestWorld w;
    BuildLevel(w.scene(), "levels/level_1.json");
    Scene& s = w.scene();
    auto* wagon = s.Find("Train/Wagon_2")->GetComponent<TrainWagon>();
    ASSERT_NE(wagon, nullptr);
    EXPECT_EQ(wagon->_purchasableData.SavableStringID(), "Wagon_Bought_Wagon_2");
    EXPECT_EQ(wagon->_purchasableData.Price, 150);
    EXPECT_EQ(wagon->_purchasableData.SaveMode, SaveMode::Temporary);
    ASSERT_EQ(wagon->_purchasableData._dependencies._dependencies.size(), 1u);
    EXPECT_EQ(wagon->_purchasableData._dependencies._dependencies[0].SavableStringID(), "Wagon_Bought_Wagon_1");
    EXPECT_EQ(wagon->_triggerZone, s.Find("Station/PurchaseZones/Wagon_2")->GetComponent<TriggerZone>());
    EXPECT_EQ(wagon->_button3D, s.Find("Station/PurchaseZones/Wagon_2/Button")->GetComponent<Button3D>());
    EXPECT_EQ(wagon->_wagonView, s.Find("Train/Wagon_2/View")->GetComponent<View>());
    EXPECT_NE(wagon->_wagonHologram, nullptr);

    auto* platform = s.Find("Train/Wagon_2/Platforms/Wagon_2_BL")->GetComponent<TrainPlatform>();
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->_purchasableData.SavableStringID(), "Platform_Bought_Wagon_2_BL");
    EXPECT_EQ(platform->_purchasableData._dependencies._dependencies[0].SavableStringID(), "Wagon_Bought_Wagon_2");
    EXPECT_EQ(platform->_triggerZone, s.Find("Station/PurchaseZones/Wagon_2_BL")->GetComponent<TriggerZone>());

    // The locomotive is bought by default and sells nowhere.
    auto* locomotive = s.Find("Train/Wagon_1")->GetComponent<TrainWagon>();
    EXPECT_TRUE(locomotive->_purchasableData._isDefaultPurchased);
    EXPECT_EQ(locomotive->_triggerZone, nullptr);
    // The train keeps the file's speeds; the boarding markers are gathered, inactive ones included.
    auto* train = s.Find("Train")->GetComponent<TrainController>();
    EXPECT_FLOAT_EQ(train->_maxSpeed, 5.f);
    EXPECT_EQ(s.Find("Train")->GetComponent<TrainJumpPoints>()->_jumpPoints.size(), 3u * 4u);
}

// Bought on an earlier level (the flag is stored): the carriage shows from the first frame and
// opens no zone; a carriage not bought stays hidden.
TEST(LevelBuilder, StoredPurchasesShowFromTheFirstFrame) {
    InMemoryKeyValueStore* store = nullptr;
    {
        auto owned = std::make_unique<InMemoryKeyValueStore>();
        store = owned.get();
        owned->SetInt("Wagon_Bought_Wagon_2", 1);
        PlayerPrefs::Install(std::move(owned));
    }
    TestWorld w;
    BuildLevel(w.scene(), "levels/level_1.json");
    w.Frame();
    EXPECT_TRUE(w.scene().Find("Train/Wagon_2/View")->activeInHierarchy());
    EXPECT_FALSE(w.scene().Find("Train/Wagon_3/View")->activeInHierarchy());
    EXPECT_FALSE(w.scene().Find("Station/PurchaseZones/Wagon_2")->activeSelf());
    EXPECT_EQ(store->GetInt("Wagon_Bought_Wagon_2"), 1);
    PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
}

namespace {
nlohmann::json LevelOne() {
    std::ifstream in(ContentFiles::Resolve("levels/level_1.json"));
    return nlohmann::json::parse(in);
}
}  // namespace

// Authored actions name objects by path; a missing object or component is reported where it is named.
TEST(LevelBuilder, AuthoredActionsReportMissingTargets) {
    nlohmann::json level = LevelOne();
    level["events"] = nlohmann::json::parse(R"([{"phase": "Defence", "onStart": [
        {"deactivate": "Station/Nowhere"},
        {"call": "Station/Bridge", "component": "BaseGates", "operation": "Open"}]}])");
    level["levelGates"] = nlohmann::json::parse(R"([{"filters": [{"mode": "Sometimes", "level": 1}], "positive": [{"open": "X"}]}])");
    ContentIssues issues;
    auto data = LevelParser::Parse(level, "levels/level_1.json", issues);
    EXPECT_TRUE(issues.Contains("/levelGates/0/filters/0/mode: expected one of \"Before\", \"On\", \"After\""));
    EXPECT_TRUE(issues.Contains("/levelGates/0/positive/0/open: unknown key"));
    ASSERT_FALSE(data);
    level.erase("levelGates");
    issues = {};
    data = LevelParser::Parse(level, "levels/level_1.json", issues);
    ASSERT_TRUE(data) << issues.All().front().ToString();
    Scene scratch("scratch");
    EXPECT_FALSE(LevelBuilder::Build(scratch, *data, issues));
    EXPECT_TRUE(issues.Contains("levels/level_1.json: /events/0/onStart/0/deactivate: expected an object of the level; there is no \"Station/Nowhere\""));
    EXPECT_TRUE(issues.Contains("/events/0/onStart/1/component: expected a component of Station/Bridge; it has no \"BaseGates\""));
}

// A level gate runs at the first frame by the level number; a phase event when its phase starts.
TEST(LevelBuilder, LevelGatesAndPhaseEventsRunTheirActions) {
    PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());  // level number 1
    nlohmann::json level = LevelOne();
    level["levelGates"] = nlohmann::json::parse(R"([
        {"filters": [{"mode": "On", "level": 1}], "positive": [{"deactivate": "Station/UpgradeZones/UnitsShopUpgradeZone"}]},
        {"filters": [{"mode": "After", "level": 2}], "negative": [{"deactivate": "Station/UpgradeZones/SoldierUpgradeZone"}],
         "positive": [{"deactivate": "Station/UpgradeZones/PlayerUpgradeZone"}]}])");
    level["events"] = nlohmann::json::parse(R"([{"phase": "Upgrade", "onStart": [{"deactivate": "Route/PreFinishPoint"}]}])");
    ContentIssues issues;
    auto data = LevelParser::Parse(level, "levels/level_1.json", issues);
    ASSERT_TRUE(data);
    TestWorld w;
    ASSERT_TRUE(LevelBuilder::Build(w.scene(), *data, issues));
    Scene& s = w.scene();
    w.Frames(2);
    EXPECT_FALSE(s.Find("Station/UpgradeZones/UnitsShopUpgradeZone")->activeSelf());
    EXPECT_FALSE(s.Find("Station/UpgradeZones/SoldierUpgradeZone")->activeSelf());
    EXPECT_TRUE(s.Find("Station/UpgradeZones/PlayerUpgradeZone")->activeSelf());
    EXPECT_TRUE(s.Find("Route/PreFinishPoint")->activeSelf());
    w.Seconds(10);  // the intro drive ends at the base and the upgrade phase starts
    EXPECT_FALSE(s.Find("Route/PreFinishPoint")->activeSelf());
}

// A purchase switch checks its bought flags when its phase starts: a missing purchase runs the negative
// actions, and (when it waits) the positive ones as soon as the purchase is made.
TEST(LevelBuilder, PurchaseSwitchesFollowThePurchasesOfTheLevel) {
    PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
    nlohmann::json level = LevelOne();
    level["purchaseSwitches"] = nlohmann::json::parse(R"([
        {"phase": "Upgrade", "dependencies": ["Wagon_Bought_Wagon_2"],
         "positive": [{"activate": "Route/PreFinishPoint"}], "negative": [{"deactivate": "Route/PreFinishPoint"}]},
        {"phase": "Upgrade", "dependencies": ["Wagon_Bought_Wagon_2"], "waitForPurchase": false,
         "positive": [{"deactivate": "Station/UpgradeZones/SoldierUpgradeZone"}]}])");
    ContentIssues issues;
    auto data = LevelParser::Parse(level, "levels/level_1.json", issues);
    ASSERT_TRUE(data) << issues.All()[0].ToString();
    TestWorld w;
    ASSERT_TRUE(LevelBuilder::Build(w.scene(), *data, issues));
    Scene& s = w.scene();
    w.Frames(2);
    EXPECT_TRUE(s.Find("Route/PreFinishPoint")->activeSelf()) << "nothing runs before the phase";
    w.Seconds(10);  // the intro drive ends at the base and the upgrade phase starts
    EXPECT_FALSE(s.Find("Route/PreFinishPoint")->activeSelf());
    SaveManager::Current().SetValue("Wagon_Bought_Wagon_2", 1, SaveMode::Temporary);
    EXPECT_TRUE(s.Find("Route/PreFinishPoint")->activeSelf());
    EXPECT_TRUE(s.Find("Station/UpgradeZones/SoldierUpgradeZone")->activeSelf()) << "this one did not wait";

    // A switch may only wait for a purchase the level has.
    level["purchaseSwitches"] = nlohmann::json::parse(R"([{"phase": "Upgrade", "dependencies": ["Wagon_Bought_Wagon_4"]}])");
    ContentIssues missing;
    EXPECT_FALSE(LevelParser::Parse(level, "levels/level_1.json", missing));
    ASSERT_FALSE(missing.Empty());
    EXPECT_NE(missing.All()[0].ToString().find("/purchaseSwitches/0/dependencies/0"), std::string::npos)
        << missing.All()[0].ToString();
}

// A problem found only while building (an authored action naming no object) still refuses the
// level: nothing of it awakens, and it is gone after the frame.
TEST(LevelBuilder, LevelBrokenWhileBuildingDoesNotStart) {
    nlohmann::json level = LevelOne();
    level["events"] = nlohmann::json::parse(R"([{"phase": "Intro", "onStart": [{"activate": "Nowhere"}]}])");
    const std::string file = (std::filesystem::temp_directory_path() / "ironhaul_bad_action_level.json").string();
    std::ofstream(file) << level.dump();
    TestWorld w;
    w.engine().SetBuildList({{"Broken", [file](Scene& s) { BuildLevel(s, file); }}});
    ASSERT_TRUE(w.engine().LoadSceneNow(0));
    EXPECT_TRUE(w.engine().sceneBuildFailed());
    EXPECT_TRUE(w.log().Contains(LogLevel::Error, "/events/0/onStart/0/activate: expected an object of the level; there is no \"Nowhere\""));
    Scene& scene = *w.engine().scene();
    for (GameObject* root : scene.roots()) EXPECT_FALSE(root->activeSelf()) << root->name();
    View* body = scene.Find("Train/Wagon_1/View")->GetComponent<View>();
    EXPECT_FALSE(body->IsActive());  // never awakened
    w.engine().Tick(w.dt());
    EXPECT_TRUE(w.engine().scene()->roots().empty());
    std::filesystem::remove(file);
}

// Authored operations are bound when the level is built: one naming what the level does not have is
// refused there, at its JSON path, before anything runs.
TEST(LevelBuilder, AuthoredOperationsNameWhatTheLevelHas) {
    const struct {
        const char* operation;
        const char* expected;
    } cases[] = {
        {R"({"call": "Station/Bridge", "component": "BaseBridge", "operation": "Opn"})",
         "levels/level_1.json: /events/0/onStart/0/operation: expected an operation of BaseBridge; it has no \"Opn\""},
        {R"({"call": "Station/Bridge", "component": "BaseBridge", "operation": "open"})", "/events/0/onStart/0/operation"},
        {R"({"call": "Station/Bridge", "component": "Bridge", "operation": "Open"})",
         "/events/0/onStart/0/component: expected a component of Station/Bridge; it has no \"Bridge\""},
        {R"({"deactivate": "Station/Nowhere"})", "/events/0/onStart/0/deactivate: expected an object of the level"},
    };
    for (const auto& c : cases) {
        nlohmann::json level = LevelOne();
        level["events"] = nlohmann::json::array({{{"phase", "Upgrade"}, {"onStart", {nlohmann::json::parse(c.operation)}}}});
        ContentIssues issues;
        std::optional<LevelData> data = LevelParser::Parse(level, "levels/level_1.json", issues);
        ASSERT_TRUE(data) << issues.All()[0].ToString();
        Scene scratch("check");
        LevelBuilder::Build(scratch, *data, issues);
        EXPECT_TRUE(issues.Contains(c.expected)) << c.operation << " -> " << (issues.Empty() ? "accepted" : issues.All()[0].ToString());
    }
}

// During the drive a player who steps off the deck is put back aboard at the start zone; before it
// the station around the train is free to walk.
TEST(LevelBuilder, APlayerOffTheDeckDuringTheDriveIsPutBackAboard) {
    PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
    PlayerPrefs::SetInt("TotalFinishedScenes", 3);  // past the tutorials
    PlayerPrefs::SetInt("Platform_Bought_Wagon_1_FR", 1);  // a platform on the station's side
    TestWorld w;
    BuildLevel(w.scene(), "levels/level_3.json");
    Scene& s = w.scene();
    w.Seconds(10);  // the intro ends; the upgrade phase runs
    ASSERT_EQ(GameStatesManager::Current()->CurrentProgressionState(), GameProgressionState::Upgrade);
    Transform& player = s.Find("Player")->transform();
    const Vec3 station = WorldOf(s, "Station/Platform") + Vec3(0.f, 1.f, 0.f);
    player.SetPosition(station);
    w.Seconds(0.5f);
    EXPECT_LT(glm::distance(player.position(), station), 1.f) << "the catches are off before the drive";

    GameStatesManager::Current()->StopState();
    GameStatesManager::Current()->StartState(GameProgressionState::Defence);
    w.Frame();
    // Riding on the platform that hangs over the station's edge is not stepping off.
    const Vec3 platform = WorldOf(s, "Train/Wagon_1/Platforms/Wagon_1_FR") + Vec3(0.3f, 0.1f, 0.f);
    player.SetPosition(platform);
    w.Seconds(0.5f);
    EXPECT_LT(glm::distance(player.position(), platform), 0.5f);
    // Stepped off onto the ground beside a carriage, or onto the station's platform.
    for (Vec3 off : {WorldOf(s, "Train/Wagon_2") + Vec3(-5.f, 0.f, 0.f), station}) {
        player.SetPosition(off);
        w.Seconds(0.5f);
        EXPECT_LT(glm::distance(player.position(), WorldOf(s, "Train/StartZone")), 1.f) << off.x << " " << off.z;
    }
}
