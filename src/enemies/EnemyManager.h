#pragma once
// Brings the enemies into a level. During the defence phase a timed routine finds the route zone the
// train is in, spawns one allowed template below its zone's cap from the pool, grants boarding
// permission to one waiting zombie at a time under the boarding cap, and tells every living enemy
// when the train passes the pre-finish marker. When the phase ends it freezes every living enemy.
#include <unordered_map>
#include <vector>

#include "core/IGameService.h"
#include "core/IGameState.h"
#include "enemies/IEnemyManager.h"
#include "enemies/LevelZoneZombiesData.h"
#include "platform/Component.h"
#include "platform/Event.h"

class EnemyBehaviour;
class ITrainController;
class ITrainJump;
class PreFinishPoint;
class SquareZone;

class EnemyManager : public Component, public IEnemyManager, public IGameService, public IGameState {
public:
    // Scene data.
    int _attackTrainNumber = 10;
    float _preFinishSpeed = 5.f;
    float _preFinishDeaccelerationSpeed = 2.f;
    SquareZone* _spawnerZone = nullptr;
    float _spawnerDelay = 1.f;  // at least 0; a tick happens at most once per frame
    std::vector<LevelZoneZombiesData> _presets;

    int AliveEnemiesCount() const override { return static_cast<int>(_alive.size()); }
    int AliveCount(const Prefab& prefab) const override;
    int KillsCount() const override { return _kills; }
    int AttackTrainCount() const override;
    bool IsPreFinish() const { return _isPreFinish; }
    // The living enemies in spawn order.
    std::vector<EnemyBehaviour*> AliveEnemies() const;

    void Register() override;
    void OnStartState(GameProgressionState progressionState) override;
    void OnStopState(GameProgressionState progressionState) override;
    void Start() override;

    // One step of the spawning routine: spawn, pre-finish check, boarding permission.
    void Tick();

private:
    struct Alive {
        Handle<EnemyBehaviour> enemy;  // pooled bodies come back; one destroyed outright reads as gone
        ITrainJump* jump;              // the same object as `enemy` (null when it needs no boarding permission)
        const Prefab* prefab;          // the template it counts against
        EventToken deathToken;
        EventToken killToken;
    };
    Routine Spawning();
    const LevelZoneZombiesData* CurrentZone() const;
    const Prefab* ChooseTemplate(const LevelZoneZombiesData& zone);
    void Spawn(const Prefab& prefab);
    void Initialize(EnemyBehaviour* enemy);
    void OnEnemyDeath(EnemyBehaviour* enemy);
    void OnEnemyKilled(EnemyBehaviour* enemy);
    void PreFinishCheck();
    void GrantBoarding();
    // Drops the entries of enemies destroyed without dying (their template's count with them).
    void ForgetGone();

    ITrainController* _trainController = nullptr;
    PreFinishPoint* _preFinishPoint = nullptr;
    std::vector<Alive> _alive;  // in spawn order, so runs repeat exactly
    std::unordered_map<const Prefab*, int> _enemiesCount;
    std::vector<const Prefab*> _candidates;  // reused by every tick
    std::vector<ITrainJump*> _waiting;       // reused by every tick
    int _kills = 0;
    bool _spawnerIsActive = false;
    bool _isFinish = false;
    bool _isPreFinish = false;
};
