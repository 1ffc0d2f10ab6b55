#pragma once
// A component that reacts to the level's phases. Subscribe once, at the first frame:
//   GameStatesManager::Current()->Sub(this);
// Every subscriber receives every start and stop and filters by the value it is given.
#include "core/GameProgressionState.h"

class IGameState {
public:
    virtual ~IGameState() = default;
    // The phase `progressionState` has just started.
    virtual void OnStartState(GameProgressionState progressionState) = 0;
    // The phase `progressionState` has just stopped.
    virtual void OnStopState(GameProgressionState progressionState) = 0;
};
