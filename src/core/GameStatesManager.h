#pragma once
// Process-wide broadcaster of the level phase that has just started or stopped. The level state
// machine is its only caller of StartState/StopState; IGameState components subscribe at their first
// frame. Nothing is remembered for late subscribers: read CurrentProgressionState() instead.
#include <memory>
#include <vector>

#include "core/GameProgressionState.h"
#include "core/IGameState.h"
#include "platform/Handle.h"

class GameStatesManager {
public:
    // The broadcaster of the running level; null until the first Initialize.
    static GameStatesManager* Current() { return _current.get(); }
    // Replaces Current with a new instance: no subscribers, state Default.
    static void Initialize();

    GameProgressionState CurrentProgressionState() const { return _currentProgressionState; }

    // Adds a subscriber; one already subscribed stays where it is.
    void Sub(IGameState* gameState);
    // Removes a subscriber; nothing happens when it is not subscribed.
    void UnSub(IGameState* gameState);

    // Sets the state, then calls OnStartState on every subscriber in subscription order.
    void StartState(GameProgressionState progressionState);
    // Calls OnStopState(current state) on every subscriber in subscription order, then sets Default.
    // A subscriber that throws ends the broadcast and the state is not reset.
    void StopState();

    size_t SubscriberCount() const { return _subs.size(); }

private:
    struct Subscriber {
        IGameState* state;
        ObjectRegistry::Id object;  // generation 0 when the subscriber is no engine object
    };
    template <class Fn>
    void Broadcast(Fn&& fn);

    static inline std::unique_ptr<GameStatesManager> _current;
    GameProgressionState _currentProgressionState = GameProgressionState::Default;
    std::vector<Subscriber> _subs;
};
