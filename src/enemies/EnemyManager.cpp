/*
 * Spawns enemies during the defence phase, keeps track of those that are out and limits how many
 * board the train at once. The phase start launches a routine whose ticks drop vanished enemies,
 * spawn at most one, check the pre-finish marker and grant at most one boarding. _alive and
 * _enemiesCount change together: Initialize adds to both, and OnEnemyDeath or ForgetGone takes
 * from both. Death comes in two steps: the kill, which is counted and reported, then the end of
 * dying, which returns the enemy to its pool.
 */
#include "enemies/EnemyManager.h"

#include <algorithm>

#include "core/CorePool.h"
#include "core/GameStatesManager.h"
#include "core/ServiceLocator.h"
#include "enemies/EnemyBehaviour.h"
#include "enemies/ITrainJump.h"
#include "platform/EventStream.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "props/SquareZone.h"
#include "train/ITrainController.h"
#include "train/PreFinishPoint.h"

namespace {
const std::string& TemplateName(const EnemyBehaviour& e) {
    static const std::string none = "enemy";
    return e.SourcePrefab ? e.SourcePrefab->name : none;
}
}  // namespace

void EnemyManager::Register() { ServiceLocator::Current()->Register<IEnemyManager>(this); }

void EnemyManager::Start() {
    _preFinishPoint = scene()->FindFirst<PreFinishPoint>();
    _trainController = ServiceLocator::Current()->Get<ITrainController>();
    GameStatesManager::Current()->Sub(this);
}

void EnemyManager::OnStartState(GameProgressionState progressionState) {
    if (progressionState != GameProgressionState::Defence || _isFinish) return;
    _spawnerIsActive = true;
    StartRoutine(Spawning());
}

void EnemyManager::OnStopState(GameProgressionState progressionState) {
    if (progressionState != GameProgressionState::Defence) return;
    _spawnerIsActive = false;
    // OnStartState checks this flag too, so a later defence phase starts no new routine.
    _isFinish = true;
    // Walks a copy, because an enemy that reacts by raising OnDeathEvent would erase its entry
    // from _alive during the loop.
    for (EnemyBehaviour* e : AliveEnemies())
        if (!e->IsDying()) e->OnFinish();
}

Routine EnemyManager::Spawning() {
    // The first tick runs at once, inside the phase's start notification. Every wait ends in a later
    // frame, so a delay of 0 ticks once per frame.
    while (_spawnerIsActive && !_isFinish) {
        Tick();
        co_await Wait::Seconds(_spawnerDelay);
    }
}

void EnemyManager::Tick() {
    ForgetGone();
    const LevelZoneZombiesData* zone = CurrentZone();
    if (zone && !_isPreFinish)
        if (const Prefab* chosen = ChooseTemplate(*zone)) Spawn(*chosen);
    // Comes after the spawn, so an enemy created in this same tick also gets OnPreFinish.
    PreFinishCheck();
    GrantBoarding();
}

// The comparison is strict: with zones at 0, 50 and 100, a train at 60 gets the zone at 50, and a
// train at exactly 50 still gets the one at 0. The result is null until the train has passed some
// zone.
const LevelZoneZombiesData* EnemyManager::CurrentZone() const {
    if (!_trainController) return nullptr;
    const float trainZ = _trainController->ZPosition();
    const LevelZoneZombiesData* found = nullptr;
    // The last qualifying entry in list order wins, whether or not the list is sorted.
    for (const LevelZoneZombiesData& zone : _presets)
        if (zone.Z() < trainZ) found = &zone;
    return found;
}

// Count caps how many of a template are out at once, not how many are spawned in total: at 5 of 5
// it is left out, and after one is returned it can be drawn again. The tally is per template, so
// zones that use the same one share it.
const Prefab* EnemyManager::ChooseTemplate(const LevelZoneZombiesData& zone) {
    _candidates.clear();
    for (const ZombiesPrefabData& entry : zone.ZombiesPrefabData)
        if (entry.Prefab && _enemiesCount[entry.Prefab] < entry.Count) _candidates.push_back(entry.Prefab);
    if (_candidates.empty()) return nullptr;
    return _candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(_candidates.size())))];
}

void EnemyManager::Spawn(const Prefab& prefab) {
    const Vec3 p = _spawnerZone ? _spawnerZone->GetRandomPositionInside() : transform().position();
    auto* enemy = CorePool::Current()->Get<EnemyBehaviour>(prefab);
    Transform& t = enemy->transform();
    // At the scene's root: a horde's every position read and collider update skips a parent.
    t.SetParent(nullptr, true);
    t.SetPosition(p);
    enemy->gameObject()->SetActive(true);
    Initialize(enemy);
    if (EventStream::Active())
        EventStream::Emit("spawn", {{"template", TemplateName(*enemy)}, {"position", {p.x, p.y, p.z}}});
}

// The tokens are kept so OnEnemyDeath can unsubscribe; otherwise a reused instance would gather
// listeners with each hand-out and count one kill several times.
void EnemyManager::Initialize(EnemyBehaviour* enemy) {
    Alive entry{Handle<EnemyBehaviour>(enemy), dynamic_cast<ITrainJump*>(enemy), enemy->SourcePrefab, 0, 0};
    entry.deathToken = enemy->OnDeathEvent.Add([this](EnemyBehaviour* e) { OnEnemyDeath(e); });
    entry.killToken = enemy->OnKilled.Add([this](EnemyBehaviour* e) { OnEnemyKilled(e); });
    enemy->CustomAwake();
    _alive.push_back(entry);
    ++_enemiesCount[enemy->SourcePrefab];
}

void EnemyManager::OnEnemyKilled(EnemyBehaviour* enemy) {
    ++_kills;
    if (!EventStream::Active()) return;
    auto* jump = dynamic_cast<ITrainJump*>(enemy);
    const bool boarding = jump && jump->AttackTrainState() == TrainAttackState::AttackTrain;
    EventStream::Emit("death", {{"kind", TemplateName(*enemy)}, {"side", "Enemy"}, {"boarding", boarding}});
}

void EnemyManager::OnEnemyDeath(EnemyBehaviour* enemy) {
    // Events walk a snapshot of their listeners, so unsubscribing from the one being raised is safe.
    const Handle<EnemyBehaviour> dead(enemy);
    auto it = std::find_if(_alive.begin(), _alive.end(), [&dead](const Alive& a) { return a.enemy == dead; });
    // An enemy already taken off the list is ignored, so its count cannot drop twice.
    if (it == _alive.end()) return;
    enemy->OnDeathEvent.Remove(it->deathToken);
    enemy->OnKilled.Remove(it->killToken);
    --_enemiesCount[it->prefab];
    _alive.erase(it);
    CorePool::Current()->Return(enemy);
}

// Handles enemies destroyed without raising OnDeathEvent. The template comes from the entry, since
// the enemy itself can no longer be read.
void EnemyManager::ForgetGone() {
    std::erase_if(_alive, [this](const Alive& a) {
        if (a.enemy.IsValid()) return false;
        --_enemiesCount[a.prefab];
        return true;
    });
}

void EnemyManager::PreFinishCheck() {
    if (_isPreFinish || !_preFinishPoint || !_trainController) return;
    if (_trainController->Position().z < _preFinishPoint->Position().z) return;
    // Makes this a one-time step. From here on Tick also stops spawning, while boarding goes on.
    _isPreFinish = true;
    if (EventStream::Active()) EventStream::Emit("pre_finish");
    for (EnemyBehaviour* e : AliveEnemies())
        if (!e->IsDying()) e->OnPreFinish(_preFinishSpeed, _preFinishDeaccelerationSpeed);
}

// With a limit of 3 and 2 boarding, one ready enemy is picked at random, and the next tick grants
// nothing unless a place has come free.
void EnemyManager::GrantBoarding() {
    if (AttackTrainCount() >= _attackTrainNumber) return;
    _waiting.clear();
    if (_waiting.capacity() < _alive.size()) _waiting.reserve(_alive.capacity());  // grows with the horde, not per frame
    // Tick dropped the gone entries just before: every jump here belongs to a live enemy.
    for (const Alive& a : _alive)
        if (a.jump && a.jump->AttackTrainState() == TrainAttackState::ReadyToAttack) _waiting.push_back(a.jump);
    if (_waiting.empty()) return;
    _waiting[static_cast<size_t>(Random::Range(0, static_cast<int>(_waiting.size())))]->SetAttackTrainState(
        TrainAttackState::AttackTrain);
    if (EventStream::Active()) EventStream::Emit("board");
}

int EnemyManager::AttackTrainCount() const {
    return static_cast<int>(std::count_if(_alive.begin(), _alive.end(), [](const Alive& a) {
        // Asked at any time: an entry may be gone until the next tick drops it.
        return a.jump && a.enemy.IsValid() && a.jump->AttackTrainState() == TrainAttackState::AttackTrain;
    }));
}

// Dying enemies are included until they are handed back, and destroyed ones until the next
// ForgetGone.
int EnemyManager::AliveCount(const Prefab& prefab) const {
    auto it = _enemiesCount.find(&prefab);
    return it == _enemiesCount.end() ? 0 : it->second;
}

std::vector<EnemyBehaviour*> EnemyManager::AliveEnemies() const {
    std::vector<EnemyBehaviour*> out;
    out.reserve(_alive.size());
    for (const Alive& a : _alive)
        if (EnemyBehaviour* e = a.enemy.Get()) out.push_back(e);
    return out;
}
