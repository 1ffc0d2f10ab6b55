/*
 * Sets up a self-running siege, then keeps it going without a player's input. Build only places
 * objects and hands their pointers to HordeDirector; the fight itself is prepared in the
 * director's first Update, once the components it needs exist. From then on each frame ticks the
 * static Updater, while HordeTrain moves the train's transform and with it the crew, guns, spawn
 * area, ground and camera parented to it. Configs and prefabs are function statics, so a second
 * Build in the same process reuses what the first one loaded.
 */
#include "scenes/LevelData.h"
#include "scenes/HordeScene.h"

#include <algorithm>

#include "characters/mechanics/MechanicController.h"
#include "characters/soldiers/SoldierStateMachine.h"
#include "characters/soldiers/SoldierUpgradeConfig.h"
#include "combat/GlobalDamageableTrigger.h"
#include "combat/HealthManager.h"
#include "combat/HomingProjectile.h"
#include "combat/TrainWeapon.h"
#include "combat/TrainWeaponConfig.h"
#include "scenes/AnimatorBehaviours.h"
#include "core/GameBootstrapper.h"
#include "core/CorePool.h"
#include "core/GameStatesManager.h"
#include "core/ServiceLocator.h"
#include "core/Updater.h"
#include "enemies/EnemyManager.h"
#include "enemies/ParticleEmitter.h"
#include "platform/Time.h"
#include "platform/camera/Camera.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Light.h"
#include "props/SquareZone.h"
#include "scenes/ConfigData.h"
#include "scenes/CrewTemplates.h"
#include "scenes/EnemyPrefabs.h"
#include "scenes/ProjectilePrefabs.h"
#include "scenes/SceneParts.h"
#include "scenes/TurretBuilder.h"
#include "scenes/WeaponConfigFiles.h"
#include "train/ITrainController.h"
#include "train/TrainCenterPoint.h"
#include "train/TrainJumpPoint.h"
#include "train/TrainJumpPoints.h"
#include "train/TrainLastPoint.h"

using namespace SceneParts;

namespace {
constexpr float TrainSpeed = 6.f;
// The crew and the guns are made sturdy, so the fight keeps its shape over the measured frames.
constexpr float Sturdy = 1e9f;

// Drives its object along +z at a steady speed.
class HordeTrain : public Component, public ITrainController, public IGameService {
public:
    void Register() override { ServiceLocator::Current()->Register<ITrainController>(this); }
    bool IsMove() const override { return true; }
    Vec3 Position() const override { return transform().position(); }
    float ZPosition() const override { return transform().position().z; }
    // Update moves the train by this same value, so a caller that adds the offset to its own
    // position keeps pace with the deck. At 6 units a second, a 0.02 s frame gives 0.12 along z.
    Vec3 FrameOffset() const override { return {0.f, 0.f, TrainSpeed * Time::deltaTime()}; }
    Vec3 TrainPosition() const override { return Position(); }
    float Speed() const override { return TrainSpeed; }
    // Finishes at once without moving anything; being a coroutine, it still hands its caller a
    // valid Routine. StartTrain and StopTrain are likewise empty, so the speed stays constant and
    // StartTrain's callback is not called.
    Routine Moveto(float) override { co_return; }
    void StartTrain(float, std::function<void()>) override {}
    void StopTrain() override {}
    void Update() override { transform().Translate(FrameOffset()); }
};

// Ticks the frame updater; at the first frame starts the defence phase, arms the crew, seats a
// mechanic on every gun and fills the horde.
class HordeDirector : public Component {
public:
    int zombies = 0;
    HealthManager* player = nullptr;
    std::vector<SoldierStateMachine*> soldiers;
    std::vector<TrainWeapon*> guns;
    std::shared_ptr<const Prefab> mechanic;
    const SoldierUpgradeConfig* soldierTable = nullptr;
    EnemyManager* manager = nullptr;

    // One step after the bootstrap in execution order.
    int ExecutionOrder() const override { return GameBootstrapper::BootstrapExecutionOrder + 1; }
    void Awake() override { Updater::Clear(); }
    void Update() override {
        // Begin must come before the tick, so the first Updater::Tick already sees an armed crew
        // and a filled horde.
        if (!_started) Begin();
        Updater::Tick();
    }

private:
    void Begin() {
        _started = true;
        player->SetHealth(Sturdy);
        const SoldierUpgradeConfig& t = *soldierTable;
        // Everything but the first value is taken from index 0 of the upgrade table; that first
        // value is replaced by Sturdy.
        for (SoldierStateMachine* s : soldiers)
            s->UpdateData(Sturdy, t.FireDelay(0), t.FireDamage(0), t.MeleeDamage(0), t.RangedWeaponID(0), t.MeleeWeaponID(0));
        for (TrainWeapon* gun : guns) {
            gun->Initialize();
            // Written after Initialize, so the sturdy value is the last one set.
            gun->GetComponent<HealthManager>()->SetHealth(Sturdy);
            if (auto* m = scene()->Instantiate(*mechanic)->GetComponent<MechanicController>()) gun->OnStartBotInteract(*m);
        }
        GameStatesManager::Current()->StartState(GameProgressionState::Defence);
        PrewarmTracers();
        // Fills the horde within one frame. Starting `before` at -1 lets the first pass through
        // even with nobody alive; after that, a tick that leaves the count unchanged ends the
        // loop, so a spawner that can't reach `zombies` doesn't hang the frame. With `zombies` at
        // 0 no tick runs.
        for (int before = -1; manager->AliveEnemiesCount() < zombies && manager->AliveEnemiesCount() != before;) {
            before = manager->AliveEnemiesCount();
            manager->Tick();
        }
    }

    // As a level's loading would: the guns' and soldiers' tracers the fight can keep in flight at
    // once are made now, so no frame of the fight grows the pool.
    void PrewarmTracers() {
        constexpr int InFlight = 256;
        CorePool& pool = *CorePool::Current();
        std::vector<HomingProjectile*> made;
        // All 256 are taken before any goes back. Returning each one straight away would let the
        // pool hand out the same tracer again and stay small.
        for (int i = 0; i < InFlight; ++i) made.push_back(pool.Get<HomingProjectile>(ProjectilePrefabs::Tracer()));
        for (HomingProjectile* p : made) {
            p->gameObject()->SetActive(false);
            pool.Return(p);
        }
    }

    bool _started = false;
};

HealthManager* PlayerTarget(Scene& scene, GameObject* parent, Vec3 local) {
    GameObject* go = Object(scene, "Player", parent, local);
    auto* capsule = go->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.35f);
    capsule->SetHeight(1.8f);
    // Half the 1.8 height, which puts the capsule's foot at the object's origin, on the deck.
    capsule->SetCenter({0.f, 0.9f, 0.f});
    Mesh(go, MeshKind::Capsule, Vec4(0.2f, 0.35f, 0.65f, 1.f), {0.6f, 0.9f, 0.6f}, {0.f, 0.9f, 0.f});
    auto* health = go->AddComponent<HealthManager>();
    health->_damageableType = DamageableType::Player;
    health->_priority = 10;
    return health;
}

// One carriage at local z `z`: its body, two jump points a side at its rear, centre and last points.
void Carriage(Scene& scene, GameObject* train, const std::string& name, float z, const char* prefab) {
    GameObject* wagon = Object(scene, name, train, {0.f, 0.f, z});
    ContentIssues issues;
    if (const PrefabData* body = PrefabFiles::Find(prefab, issues)) AddPrefabParts(scene, *body, wagon);
    GameObject* jumps = Object(scene, "JumpPoints", wagon);
    for (float side : {-1.f, 1.f})
        for (float dz : {-1.5f, 1.5f}) {
            GameObject* landing = Object(scene, "JumpPoint", jumps, {side * 2.2f, 1.5f, dz});
            // Local to the landing point, so the offsets add up: on the right side x is 2.2 + 3.5
            // = 5.7 and y is 1.5 - 1.5 = 0, ground level beside the wagon.
            GameObject* takeOff = Object(scene, "TakeOff", landing, {side * 3.5f, -1.5f, 0.f});
            landing->AddComponent<TrainJumpPoint>()->_startJumpPosition = &takeOff->transform();
        }
    Object(scene, "CenterPoint", wagon, {0.f, 1.5f, 0.f})->AddComponent<TrainCenterPoint>();
    Object(scene, "LastPoint", wagon, {0.f, 1.5f, -4.f})->AddComponent<TrainLastPoint>();
}
}  // namespace

namespace HordeScene {
void Build(Scene& scene, int zombies) {
    RegisterAnimatorBehaviours();
    auto* bootstrap = Object(scene, "Bootstrap", nullptr)->AddComponent<GameBootstrapper>();
    auto* director = Object(scene, "Director", nullptr)->AddComponent<HordeDirector>();
    director->zombies = zombies;

    GameObject* train = Object(scene, "Train", nullptr);
    train->AddComponent<HordeTrain>();
    auto* points = train->AddComponent<TrainJumpPoints>();
    const char* bodies[] = {"locomotive", "carriage", "carriage"};
    // The train drives along +z, so the wagons trail the locomotive at z 0, -9 and -18.
    for (int i = 0; i < 3; ++i) Carriage(scene, train, "Wagon_" + std::to_string(i + 1), -9.f * i, bodies[i]);
    points->Fix();
    // The finder's volume rides with the train and reaches the whole horde.
    GameObject* finder = Object(scene, "DamageableFinder", train, {0.f, 0.f, -60.f});
    // The horde keeps one density at every size: beyond 1,000 its spawn area widens with it.
    const float width = 40.f * std::max(1.f, static_cast<float>(zombies) / 1000.f);
    // The 160 minimum holds up to 3,000 zombies (width 120); at 4,000 the spawn width is 160 and
    // the box grows to 200.
    Trigger(finder, {std::max(160.f, width + 40.f), 40.f, 240.f}, Vec3(0.f), "Default");
    finder->AddComponent<GlobalDamageableTrigger>();
    GameObject* spawnArea = Object(scene, "SpawnerZone", train, {0.f, 0.f, -60.f});
    // 1,000 zombies on 40 by 50 and 4,000 on 160 by 50 both come to 0.5 per square unit.
    spawnArea->AddComponent<SquareZone>()->_size = {width, 50.f};

    director->player = PlayerTarget(scene, train, {0.8f, 1.5f, 1.1f});
    ContentIssues content;
    static const std::optional<SoldierUpgradesData> table = ConfigFiles::LoadSoldierUpgrades(ConfigFiles::PathOf("soldier_upgrades"), content);
    static const std::shared_ptr<SoldierUpgradeConfig> config = ConfigFiles::ToAsset(*table);
    static const std::shared_ptr<const Prefab> soldier = CrewTemplates::Soldier(*table, &ProjectilePrefabs::Tracer(), CrewData{}.soldierPriority);
    // A raw pointer is enough here, because the static `config` outlives the scene.
    director->soldierTable = config.get();
    for (int i = 0; i < Crew; ++i) {
        // Integer division pairs the soldiers in rows 1.2 apart: soldier 0 stands at x -1.4, z 3,
        // and soldier 19, in row 9, at x 1.4, z -7.8.
        const Vec3 at = train->transform().position() + Vec3(i % 2 ? 1.4f : -1.4f, 1.5f, 3.f - 1.2f * static_cast<float>(i / 2));
        GameObject* go = scene.Instantiate(*soldier, at, Quat(1.f, 0.f, 0.f, 0.f), &train->transform());
        director->soldiers.push_back(go->GetComponent<SoldierStateMachine>());
    }
    static const std::shared_ptr<const TrainWeaponConfig> gatling = WeaponConfigFiles::Load(WeaponConfigFiles::PathOf(TrainWeaponID::Gatling), content);
    for (int i = 0; i < Guns; ++i) {
        // Four rows of two, at z 2, -3.5, -9 and -14.5.
        GameObject* place = Object(scene, "Container", train, {i % 2 ? 1.6f : -1.6f, 1.5f, 2.f - 5.5f * static_cast<float>(i / 2)});
        director->guns.push_back(TurretBuilder::Build(scene, place, TrainWeaponID::Gatling, gatling));
    }
    static const std::shared_ptr<const Prefab> mechanic = CrewTemplates::Mechanic();
    director->mechanic = mechanic;

    GameObject* enemies = Object(scene, "Enemies", nullptr);
    enemies->AddComponent<ParticleEmitter>();
    auto* manager = enemies->AddComponent<EnemyManager>();
    manager->_spawnerZone = spawnArea->GetComponent<SquareZone>();
    // HordeDirector::Begin ticks the manager repeatedly inside a single frame, where a delay
    // between spawns would have no time to run out.
    manager->_spawnerDelay = 0.f;
    // Far behind the start, so the train, driving along +z from 0, is past this zone from the
    // first frame.
    GameObject* marker = Object(scene, "HordeZone", nullptr, {0.f, 0.f, -1e6f});
    ContentIssues issues;
    LevelZoneZombiesData zone;
    zone.Position = &marker->transform();
    zone.ZombiesPrefabData.push_back({&EnemyPrefabs::Of(*PrefabFiles::Find("zombie", issues)), zombies});
    // Stores a copy, so the zone has to be filled in before this line.
    manager->_presets.push_back(zone);
    director->manager = manager;

    // Parented to the train, so the plane never runs out beneath a drive with no end.
    Mesh(Object(scene, "Ground", train, {0.f, 0.f, -60.f}), MeshKind::Plane, Ground, {400.f, 1.f, 400.f})->castShadows = false;
    GameObject* camera = Object(scene, "MainCamera", train, {0.f, 60.f, -120.f});
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>()->fieldOfView = 55.f;
    // Aims 40 behind the train's origin from 120 behind and 60 up, looking forward across the
    // spawn area to the rear wagons.
    camera->transform().LookAt(train->transform().position() + Vec3(0.f, 0.f, -40.f));
    GameObject* sun = Object(scene, "Sun", nullptr, {0.f, 30.f, 0.f});
    sun->transform().SetEulerAngles({50.f, 30.f, 0.f});
    sun->AddComponent<Light>();
    // Comes last, when every object and component of the scene has been added and can be found.
    bootstrap->FindAllServices();
}
}  // namespace HordeScene
