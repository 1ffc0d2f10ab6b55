#include "core/GameStatesManager.h"

#include <algorithm>

void GameStatesManager::Initialize() { _current = std::make_unique<GameStatesManager>(); }

void GameStatesManager::Sub(IGameState* gameState) {
    if (!gameState) return;
    auto same = [gameState](const Subscriber& s) { return s.state == gameState; };
    if (std::any_of(_subs.begin(), _subs.end(), same)) return;
    ObjectRegistry::Id id{};
    if (auto* object = dynamic_cast<EngineObject*>(gameState)) id = object->ObjectId();
    _subs.push_back({gameState, id});
}

void GameStatesManager::UnSub(IGameState* gameState) {
    std::erase_if(_subs, [gameState](const Subscriber& s) { return s.state == gameState; });
}

template <class Fn>
void GameStatesManager::Broadcast(Fn&& fn) {
    // Walks a copy so that a callback that subscribes or unsubscribes cannot break the walk.
    const std::vector<Subscriber> subs = _subs;
    for (const Subscriber& s : subs) {
        // Components destroyed during the level are skipped rather than called through a freed pointer.
        if (s.object.generation != 0 && !ObjectRegistry::Resolve(s.object)) continue;
        fn(*s.state);
    }
}

void GameStatesManager::StartState(GameProgressionState progressionState) {
    _currentProgressionState = progressionState;
    Broadcast([this](IGameState& s) { s.OnStartState(_currentProgressionState); });
}

void GameStatesManager::StopState() {
    Broadcast([this](IGameState& s) { s.OnStopState(_currentProgressionState); });
    _currentProgressionState = GameProgressionState::Default;
}
