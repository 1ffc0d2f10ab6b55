#pragma once
// A level as its content file describes it (content/levels/*.json), in the game's terms.
// LevelParser fills it (applying the defaults where the file is silent) and LevelBuilder turns
// it into scene objects and components. Positions are world units; the route runs along +z.
// Train-borne positions are local to the train (the locomotive's centre at z 0); station and
// route positions are world positions.
#include <string>
#include <vector>

#include "platform/Math.h"
#include "scenes/ConfigData.h"
#include "save/SaveKeys.h"
#include "scenes/SceneryTheme.h"

// A purchase record: the saved bought flag with its price, icon and prerequisites.
struct PurchaseData {
    std::string save;                       // storage key, "Wagon_Bought_Wagon_2"
    std::string mode = "Temporary";         // save mode of every read and write
    int price = 0;
    std::string icon;                       // sprite name shown on the purchase zone
    std::vector<std::string> dependencies;  // bought-flag keys that must all be set
    bool defaultPurchased = false;
};

// A box-shaped trigger volume on the ground (position is the centre of its floor).
struct ZoneData {
    std::string name;
    Vec3 position{0.f};
    Vec3 size{3.f, 2.f, 3.f};
};

struct WeaponContainerData {
    std::string name;                // object name, "Container_Wagon_2"
    std::string place = "Wagon";     // "Wagon" or "Platform"
    std::string placeId;             // WagonID or PlatformID name: the key is TrainWrapon_Installed_<placeId>
    std::string mode = "Temporary";
    int price = 150;
    std::string icon = "weapon";
    std::vector<std::string> dependencies;
    std::vector<std::string> weapons{"Gatling", "Mortar", "Tesla"};  // candidate turrets
    Vec3 position{0.f};              // local to the carriage or platform
    std::string zone;                // station zone name
};

struct SoldierPlaceData {
    Vec3 position{0.f};  // local to the carriage (or platform) it stands on
    float yaw = 0.f;     // degrees
    std::vector<std::string> dependencies;
};

struct PlatformData {
    std::string id;  // PlatformID name, "Wagon_2_FR"
    PurchaseData purchase;
    Vec3 position{0.f};  // local to its carriage; defaults to the carriage's corner
    std::string zone;    // station zone name; defaults to the id
    std::vector<WeaponContainerData> containers;
    std::vector<SoldierPlaceData> soldierPlaces;
};

struct JumpPointData {
    Vec3 landing{0.f};  // on the deck edge, local to the carriage
    Vec3 takeoff{0.f};  // on the ground beside the train, local to the carriage
};

struct WagonData {
    std::string id;  // WagonID name, "Wagon_1"
    PurchaseData purchase;
    float z = 0.f;          // local z of its centre; defaults to one carriage length and gap behind the one before
    float length = 8.f;
    std::string prefab;     // body look ("locomotive", "carriage")
    std::string zone;       // station zone name; defaults to the id (none for a default-purchased one)
    std::vector<PlatformData> platforms;
    std::vector<WeaponContainerData> containers;
    std::vector<SoldierPlaceData> soldierPlaces;
    std::vector<JumpPointData> jumpPoints;
    Vec3 centerPoint{0.f, 1.5f, 0.f};
    Vec3 lastPoint{0.f, 1.5f, -4.f};
};

struct TrainData {
    float maxSpeed = 2.f;           // construction defaults of the train controller
    float accelerationSpeed = 5.f;
    float deckHeight = 1.5f;
    float deckHalfWidth = 2.2f;
    float gap = 1.f;
    std::vector<WagonData> wagons;
    ZoneData startZone{"StartZone", {1.2f, 1.5f, 2.f}, {2.f, 2.f, 2.f}};  // local to the train
};

struct RouteData {
    float introStart = 0.f;  // world z where the train appears
    float base = 40.f;
    float preFinish = 440.f;
    float finish = 480.f;
};

struct BridgeData {
    Vec3 position{2.6f, 1.35f, 2.f};                   // world position of the shut bridge
    Vec3 size{1.4f, 0.15f, 2.f};
    Vec3 finalLocalPosition{-1.84f, 1.35f, 4.59f};    // construction default
};

struct GatesData {
    float z = 60.f;  // world z of the gate line
    float delay = 0.5f;
    float time = 1.5f;
    Vec3 targetLeftRotation{0.f, -100.f, 0.f};
    Vec3 targetRightRotation{0.f, 100.f, 0.f};
};

struct StationData {
    Vec3 position{9.f, 0.75f, 40.f};  // centre of the platform slab
    Vec3 size{12.f, 1.5f, 40.f};
    BridgeData bridge;
    GatesData gates;
    std::vector<ZoneData> zones;  // purchase zones, by name
    ZoneData playerUpgradeZone{"PlayerUpgradeZone"};
    ZoneData soldierUpgradeZone{"SoldierUpgradeZone"};
    ZoneData trainWeaponUpgradeZone{"TrainWeaponUpgradeZone"};
    ZoneData unitsShopZone{"UnitsShopUpgradeZone"};
};

struct SpawnEnemyData {
    std::string prefab;
    int count = 0;
};

struct SpawnPresetData {
    float z = 0.f;  // world z where the zone starts
    std::vector<SpawnEnemyData> enemies;
};

struct SpawnerData {
    float delay = 1.f;
    int attackTrainNumber = 10;
    float preFinishSpeed = 5.f;
    float preFinishDeaccelerationSpeed = 2.f;
    Vec2 zoneSize{20.f, 10.f};  // extent along x and z
    float zoneBehind = 35.f;    // distance of the zone's centre behind the rear carriage's end
    std::vector<SpawnPresetData> presets;
};

// The player's capsule, feet to head (m).
constexpr float PlayerHeight = 1.8f;

struct PlayerData {
    Vec3 position{6.f, 1.5f, 40.f};  // world spawn point on the station
    float speed = 5.f;
    float detectorRadius = 1.6f;     // melee reach: enemies this near are swung at
    float healthBarHideAfter = 2.f;  // seconds the bar stays after the last change
    std::string upgradeConfig = "player_upgrades";  // config/<name>.json
    std::string healthLevelSave = SaveKeys::Key(SavableName::Unit_Health, UnitID::Player);
    std::string damageLevelSave = SaveKeys::Key(SavableName::Unit_Damage, UnitID::Player);
};

// Camera shots: offsets from their target (world axes) and the lens.
struct CameraData {
    float fieldOfView = 55.f;
    Vec3 intro{9.f, 13.f, -20.f};    // follows the train into the base
    Vec3 station{0.f, 11.f, -9.f};   // behind and above the player, about 50 degrees down the route
    // On foot on the drive: pulled back and up, looking at a point behind the player, so the chase
    // behind the train and the ground at its sides read.
    Vec3 drive{0.f, 16.f, -22.f};
    Vec3 driveLook{0.f, 0.f, -9.f};
    float driveBlend = 1.2f;         // seconds of the pull-back
    float driveFieldOfView = 64.f;   // the drive's own lens, wider to take in the chase; 0: fieldOfView
};

// Scenery along the route (SceneryBuilder); the seed defaults to one made from the level's name.
struct SceneryData {
    bool hasSeed = false;
    uint32_t seed = 0;
    float density = 1.f;
    SceneryTheme theme;
};

struct HologramData {
    Vec2 minMaxAlpha{0.25f, 0.65f};
    float speed = 2.5f;  // radians per second
};

struct CrewData {
    Vec2 soldierHirePrice{100.f, 1.5f};   // MultiplierValue: InitialValue, LevelMultiplier
    Vec2 mechanicHirePrice{100.f, 1.5f};
    std::string soldierUpgradeConfig = "soldier_upgrades";  // config/<name>.json
    // How much boarding zombies want a soldier (they go for the highest, the nearest of equals; the
    // player is 10, a turret 12): a soldier as wanted as a turret is attacked and can fall.
    int soldierPriority = 12;
    std::string soldierHealthSave = SaveKeys::Key(SavableName::Unit_Health, UnitID::Soldier);
    std::string soldierDamageSave = SaveKeys::Key(SavableName::Unit_Damage, UnitID::Soldier);
};

// One operation of a scene-authored action, bound by object path:
// {"activate": PATH}, {"deactivate": PATH} or {"call": PATH, "component": TYPE, "operation": NAME}.
struct SceneActionData {
    std::string kind;  // "activate", "deactivate", "call"
    std::string object;
    std::string component;
    std::string operation;
    std::string at;  // JSON path of the operation, for messages when the object is missing
};

// Actions run when a phase starts or stops (GameStateEvent).
struct PhaseEventData {
    std::string phase;  // Intro, Upgrade, Defence, Win, Lose
    std::vector<SceneActionData> onStart, onEnd;
};

// Actions chosen by the player-facing level number (LevelEnabler).
struct LevelFilterData {
    std::string mode;  // Before, On, After
    int level = 0;
};

struct LevelGateData {
    std::vector<LevelFilterData> filters;
    std::vector<SceneActionData> positive, negative;
};

// Actions chosen by purchases when a phase starts (DependenciesInteractable).
struct PurchaseSwitchData {
    std::string phase;  // Intro, Upgrade, Defence, Win, Lose
    std::vector<std::string> dependencies;  // bought flags that must all be set
    bool waitForPurchase = true;  // a failed check runs `positive` once the flags are set
    std::vector<SceneActionData> positive, negative;
};

struct BarrelData {
    Vec3 position{0.f};
    float health = 1.f;
    float damage = 10.f;
    float range = 3.f;
};

// A level's scripted tutorial. `guide` 1 teaches carriage, gun, start and turret; 2 teaches platform,
// gun, mechanic and start. It runs only when the player's level number equals `guide`.
struct TutorialData {
    int guide = 0;  // 0: no tutorial
    int money = 300;
    std::string purchase;   // the WagonID (guide 1) or PlatformID (guide 2) to buy
    std::string container;  // the weapon container (by name) to fill
    std::string weapon;     // the kind whose buy button the hand shows; empty: the container's first
    Vec3 obstaclePosition{8.5f, 2.f, 45.5f};  // world centre of the barrier kept up during the tutorial
    Vec3 obstacleSize{12.5f, 1.f, 0.4f};
    std::vector<std::string> disableObjects;  // object paths kept inactive while it runs
    std::vector<std::string> disableButtons;  // paths of on-screen buttons kept non-interactable
};

struct LevelData {
    std::string file;  // content path, "levels/01.json"
    std::string name;
    RouteData route;
    StationData station;
    TrainData train;
    PlayerData player;
    SpawnerData spawner;
    CrewData crew;
    CameraData camera;
    HologramData holograms;
    SceneryData scenery;
    std::vector<PhaseEventData> events;
    std::vector<LevelGateData> levelGates;
    std::vector<PurchaseSwitchData> purchaseSwitches;
    std::vector<BarrelData> barrels;
    TutorialData tutorial;
    std::vector<LevelFilterData> moveHint;  // levels (build indices) that show the move hint
    std::string rewards = "level_rewards";  // config/<name>.json
    // The configuration tables the level names, as loaded and validated with it.
    PlayerUpgradesData playerUpgrades;
    SoldierUpgradesData soldierUpgrades;
    LevelRewardsData rewardTable;
};
