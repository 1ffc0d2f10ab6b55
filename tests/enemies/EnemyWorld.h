#pragma once
// A small defence drive for enemy tests: a train of one carriage (jump points on both sides, centre and
// rear markers) driven along +z at a set speed, a finder volume riding with it, the player standing
// on the deck, a pre-finish marker, and the spawner with its rectangle behind the train. Templates
// are the real enemy prefab files; `Zone` adds a route zone.
#include <string>

#include "combat/GlobalDamageableTrigger.h"
#include "combat/HealthManager.h"
#include "scenes/AnimatorBehaviours.h"
#include "core/GameBootstrapper.h"
#include "core/GameStatesManager.h"
#include "core/ServiceLocator.h"
#include "core/Updater.h"
#include "enemies/EnemyManager.h"
#include "enemies/ParticleEmitter.h"
#include "platform/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "props/SquareZone.h"
#include "scenes/EnemyPrefabs.h"
#include "support/TestWorld.h"
#include "train/ITrainController.h"
#include "train/PreFinishPoint.h"
#include "train/TrainCenterPoint.h"
#include "train/TrainJumpPoint.h"
#include "train/TrainJumpPoints.h"
#include "train/TrainLastPoint.h"

// Ticks the frame updater as the level's GameManager does.
class UpdaterTick : public Component {
public:
    int ExecutionOrder() const override { return -1000; }
    void Awake() override { Updater::Clear(); }
    void Update() override { Updater::Tick(); }
};

// Drives its object along +z at `speed` while moving.
class TestTrain : public Component, public ITrainController, public IGameService {
public:
    float speed = 0.f;
    void Register() override { ServiceLocator::Current()->Register<ITrainController>(this); }
    bool IsMove() const override { return speed > 0.f; }
    Vec3 Position() const override { return transform().position(); }
    float ZPosition() const override { return transform().position().z; }
    Vec3 FrameOffset() const override { return {0.f, 0.f, speed * Time::deltaTime()}; }
    Vec3 TrainPosition() const override { return Position(); }
    float Speed() const override { return speed; }
    Routine Moveto(float) override { co_return; }
    void StartTrain(float, std::function<void()>) override {}
    void StopTrain() override { speed = 0.f; }
    void Update() override { transform().Translate(FrameOffset()); }
};

struct EnemyWorld {
    TestWorld w;
    TestTrain* train = nullptr;
    TrainJumpPoints* points = nullptr;
    EnemyManager* manager = nullptr;
    HealthManager* player = nullptr;
    GameObject* route = nullptr;
    PreFinishPoint* preFinish = nullptr;

    explicit EnemyWorld(float preFinishZ = 10000.f, float dt = 1.f / 60.f) : w(dt) {
        RegisterAnimatorBehaviours();
        auto* boot = w.scene().CreateObject("Bootstrap")->AddComponent<GameBootstrapper>();
        w.scene().CreateObject("Ticker")->AddComponent<UpdaterTick>();
        route = w.scene().CreateObject("Route");
        GameObject* pre = w.scene().CreateObject("PreFinish", &route->transform());
        pre->transform().SetPosition({0.f, 0.f, preFinishZ});
        preFinish = pre->AddComponent<PreFinishPoint>();
        // The spawner subscribes to the phases before the train's markers do.
        GameObject* enemies = w.scene().CreateObject("Enemies");
        enemies->AddComponent<ParticleEmitter>();
        manager = enemies->AddComponent<EnemyManager>();
        manager->_spawnerDelay = 1.f;
        BuildTrain();
        manager->_spawnerZone = w.scene().Find("Train/SpawnerZone")->GetComponent<SquareZone>();
        boot->FindAllServices();
    }

    void BuildTrain() {
        GameObject* t = w.scene().CreateObject("Train");
        train = t->AddComponent<TestTrain>();
        points = t->AddComponent<TrainJumpPoints>();
        GameObject* finder = w.scene().CreateObject("Finder", &t->transform());
        auto* volume = finder->AddComponent<BoxCollider>();
        volume->SetSize({160.f, 40.f, 320.f});
        volume->SetTrigger(true);
        finder->AddComponent<GlobalDamageableTrigger>();
        GameObject* wagon = w.scene().CreateObject("Wagon", &t->transform());
        GameObject* jumps = w.scene().CreateObject("Jumps", &wagon->transform());
        for (float side : {-1.f, 1.f}) {
            GameObject* landing = w.scene().CreateObject("Jump", &jumps->transform());
            landing->transform().SetLocalPosition({side * 2.f, 1.5f, -2.f});
            GameObject* takeOff = w.scene().CreateObject("TakeOff", &landing->transform());
            takeOff->transform().SetLocalPosition({side * 1.5f, -1.5f, 0.f});
            landing->AddComponent<TrainJumpPoint>()->_startJumpPosition = &takeOff->transform();
        }
        GameObject* center = w.scene().CreateObject("Center", &wagon->transform());
        center->transform().SetLocalPosition({0.f, 1.5f, 0.f});
        center->AddComponent<TrainCenterPoint>();
        GameObject* last = w.scene().CreateObject("Last", &wagon->transform());
        last->transform().SetLocalPosition({0.f, 1.5f, -4.f});
        last->AddComponent<TrainLastPoint>();
        points->Fix();
        GameObject* zone = w.scene().CreateObject("SpawnerZone", &t->transform());
        zone->transform().SetLocalPosition({0.f, 0.f, -35.f});
        zone->AddComponent<SquareZone>()->_size = {20.f, 10.f};
        // The player on the deck, the zombies' favourite target.
        GameObject* p = w.scene().CreateObject("Player", &t->transform());
        p->transform().SetLocalPosition({0.f, 1.5f, 2.f});
        auto* capsule = p->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.35f);
        capsule->SetHeight(1.8f);
        capsule->SetCenter({0.f, 0.9f, 0.f});
        player = p->AddComponent<HealthManager>();
        player->_damageableType = DamageableType::Player;
        player->_priority = 10;
    }

    // A route zone from world z `z` on, allowing `count` of the template named `prefab`.
    LevelZoneZombiesData& Zone(float z, const std::string& prefab, int count) {
        GameObject* marker = w.scene().CreateObject("Zone", &route->transform());
        marker->transform().SetPosition({0.f, 0.f, z});
        LevelZoneZombiesData zone;
        zone.Position = &marker->transform();
        zone.ZombiesPrefabData.push_back({&Template(prefab), count});
        manager->_presets.push_back(zone);
        return manager->_presets.back();
    }
    static const Prefab& Template(const std::string& name) {
        ContentIssues issues;
        return EnemyPrefabs::Of(*PrefabFiles::Find(name, issues));
    }

    // Loads, lets every component start, then begins the defence drive.
    void Defence(float trainSpeed = 6.f) {
        w.Load();
        player->SetHealth(100.f);
        w.Frame();
        train->speed = trainSpeed;
        GameStatesManager::Current()->StartState(GameProgressionState::Defence);
    }
    void Finish() {
        GameStatesManager::Current()->StopState();
        GameStatesManager::Current()->StartState(GameProgressionState::Win);
    }
    template <class T>
    T* First() const {
        for (EnemyBehaviour* e : manager->AliveEnemies())
            if (auto* t = dynamic_cast<T*>(e)) return t;
        return nullptr;
    }
    float RearZ() { return points->GetLastPoint()->Position().z; }
};

// Steps frames until `done` holds or `seconds` of game time have passed; returns whether it held.
template <class Done>
bool RunUntil(EnemyWorld& e, Done done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / e.w.dt()); ++i) {
        if (done()) return true;
        e.w.Frame();
    }
    return done();
}
